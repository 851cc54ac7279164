#pragma once

#include "bank/CAN1xEditDoc.h"
#include "match/MatchSearch.h"

#include <memory>
#include <vector>

namespace an1x::match {

// The nearest sounds a search found as a bank: a copy of `like` (the bank
// the search started from) holding them from its first position on, nearest
// first, and the positions after them empty.
std::unique_ptr<CAN1xEditDoc> NearestBank(const CAN1xEditDoc& like, const std::vector<Found>& best);

} // namespace an1x::match
