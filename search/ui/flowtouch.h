#pragma once
// One-finger touch gestures for the cover browser: a swipe (left, right, down) and a tap. Qt's
// own swipe wants three fingers on a touch screen, which nobody leafs covers with. Both
// recognizers follow the touch in screen coordinates, because the touch begins on a tile and
// goes on at the window that accepted it.
#include <QGesture>
#include <optional>

namespace pk {

enum class TFlowSwipe { left, right, down };

// The gesture types, registered with Qt on first use. They are types of their own: a recognizer
// whose gestures are Qt's standard ones would join Qt's recognizer for that type, and Qt's tap
// takes a finger that moved 40 pixels.
Qt::GestureType flowSwipeGesture();
Qt::GestureType flowTapGesture();

// The direction of a finished swipe, ours or Qt's three-finger one; none for other gestures.
std::optional<TFlowSwipe> flowSwipe(const QGesture& gesture);
// A finished tap's touch point on the screen; none for other gestures.
std::optional<QPointF> flowTap(const QGesture& gesture);

}  // namespace pk
