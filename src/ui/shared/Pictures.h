#pragma once

#include <QIcon>
#include <QPixmap>

namespace an1x::ui {

// The pictures in resources/pictures/, painted by make_pictures.cpp.
QIcon WindowIcon();
QPixmap GeneratePicture();
QPixmap AboutPicture();

} // namespace an1x::ui
