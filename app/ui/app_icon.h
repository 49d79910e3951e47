#pragma once
// The program's icon, drawn rather than loaded: a crate of records. Tray and windows use it.
#include <QIcon>
#include <QPixmap>

namespace pk {

QPixmap crateIconPixmap(int size);
QIcon plattenkisteIcon();

}  // namespace pk
