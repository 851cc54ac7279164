#include "cli/BreedTool.h"

#include "BankFixtures.h"

#include <gtest/gtest.h>

#include <sstream>

namespace an1x::cli {
namespace {
TEST(BreedTool, placeholder) { SUCCEED(); }
} // namespace
} // namespace an1x::cli
