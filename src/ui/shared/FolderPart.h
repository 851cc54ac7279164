#pragma once

#include "bank/FolderPart.h"

#include <QString>

namespace an1x::ui {

using an1x::kNativePathStyle;
using an1x::PathStyle;

// The folder part (see bank/FolderPart.h) of a path as the window holds it.
inline QString FolderPart(const QString& path, PathStyle style = kNativePathStyle) {
    return QString::fromStdU16String(an1x::FolderPart(path.toStdU16String(), style));
}

} // namespace an1x::ui
