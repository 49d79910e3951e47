#pragma once
// One-finger touch gestures for the cover browser: a swipe (left, right, down) and a tap. Qt's
// own swipe wants three fingers on a touch screen, which nobody leafs covers with. Both
// recognizers follow the touch in screen coordinates, because the touch begins on a tile and
// goes on at the window that accepted it.
#include <Qt>

namespace pk {

// The gesture types, registered with Qt on first use. The swipe arrives as a QSwipeGesture
// whose angle is 0 (right), 90 (up), 180 (left) or 270 (down); the tap as a QTapGesture whose
// position is the touch point on the screen.
Qt::GestureType flowSwipeGesture();
Qt::GestureType flowTapGesture();

}  // namespace pk
