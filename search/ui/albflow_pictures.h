#pragma once
// The cover browser's decorative pictures, drawn rather than shipped: the background, the back
// tile, the front placeholder, the player, the continuous play and the leafing picture.
#include <QPixmap>

namespace pk::albflowpictures {

QPixmap background(QSize size);
QPixmap backTile(int side);
QPixmap frontPlaceholder(int side);
// Left half stop, right half play/pause.
QPixmap player(int height);
QPixmap repeat(int side);
// Left half back, right half forward.
QPixmap leafing(int height);

}  // namespace pk::albflowpictures
