/*
 * Implements two one-finger recognizers on a shared base that follows a single touch from
 * `TouchBegin` to `TouchEnd`. The base stores the start point as a dynamic property on the gesture
 * and passes start and end to the subclass's `finish`. The swipe stores its direction as an int
 * property, and the tap stores its start point as hot spot. Each gesture type is registered once
 * through a function-local static. `flowSwipe` and `flowTap` read results back, and `flowSwipe`
 * also translates Qt's `QSwipeGesture`.
 */
#include "search/ui/flowtouch.h"

#include <QGestureRecognizer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QSwipeGesture>
#include <QTouchEvent>
#include <cmath>

namespace pk {

namespace {

constexpr int kSwipeDistance = 60;  // pixels along the swipe's main direction
// `kStart` is written at `TouchBegin` and read at `TouchEnd`; `kSwipe` is written by `finish` and
// read by `flowSwipe`.
const char* const kStart = "pk_touchstart";
const char* const kSwipe = "pk_swipe";

// One finger from press to release; a second finger ends it.
class TFlowTouchRecognizer : public QGestureRecognizer {
  public:
    Result recognize(QGesture* gesture, QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                break;
            case QEvent::TouchCancel:
                return CancelGesture;
            default:
                return Ignore;
        }
        const auto* touch = static_cast<const QTouchEvent*>(event);
        // A second finger at any stage, including the release, cancels the gesture.
        if (touch->pointCount() != 1)
            return CancelGesture;
        const QPointF at = touch->points().first().globalPosition();
        if (event->type() == QEvent::TouchBegin) {
            gesture->setProperty(kStart, at);
            return MayBeGesture;
        }
        // Only the start and end points count; the path between them is not checked.
        if (event->type() == QEvent::TouchUpdate)
            return Ignore;
        return finish(gesture, gesture->property(kStart).toPointF(), at);
    }

  protected:
    virtual Result finish(QGesture* gesture, QPointF from, QPointF to) = 0;
};

class TFlowSwipeRecognizer : public TFlowTouchRecognizer {
  public:
    QGesture* create(QObject*) override { return new QGesture; }

  protected:
    // The main direction decides; a short or upward move is no swipe of ours.
    Result finish(QGesture* gesture, QPointF from, QPointF to) override {
        const qreal dx = to.x() - from.x();
        const qreal dy = to.y() - from.y();
        std::optional<TFlowSwipe> swipe;
        // dx -80, dy 30 gives left; dx 70, dy 70 gives right, because ties go horizontal; dx 40,
        // dy 70 gives down; dy -90 (upward) gives none.
        if (std::abs(dx) >= std::abs(dy) && std::abs(dx) >= kSwipeDistance)
            swipe = dx < 0 ? TFlowSwipe::left : TFlowSwipe::right;
        else if (std::abs(dy) > std::abs(dx) && dy >= kSwipeDistance)
            swipe = TFlowSwipe::down;
        if (!swipe)
            return CancelGesture;
        gesture->setProperty(kSwipe, static_cast<int>(*swipe));
        return FinishGesture;
    }
};

class TFlowTapRecognizer : public TFlowTouchRecognizer {
  public:
    QGesture* create(QObject*) override { return new QGesture; }

  protected:
    // A finger that stays within the drag distance taps.
    Result finish(QGesture* gesture, QPointF from, QPointF to) override {
        // The distance between start and end is the Manhattan distance, |dx| + |dy|, measured
        // against the platform's drag threshold.
        if ((to - from).manhattanLength() > QGuiApplication::styleHints()->startDragDistance())
            return CancelGesture;
        // The hot spot is the point where the finger went down.
        gesture->setHotSpot(from);
        return FinishGesture;
    }
};

}  // namespace

Qt::GestureType flowSwipeGesture() {
    // The static registers the recognizer once on first call; Qt takes ownership of it.
    static const Qt::GestureType type =
        QGestureRecognizer::registerRecognizer(new TFlowSwipeRecognizer);
    return type;
}

Qt::GestureType flowTapGesture() {
    static const Qt::GestureType type =
        QGestureRecognizer::registerRecognizer(new TFlowTapRecognizer);
    return type;
}

std::optional<TFlowSwipe> flowSwipe(const QGesture& gesture) {
    // Our own swipe carries its direction as the int written by `finish`.
    if (gesture.gestureType() == flowSwipeGesture())
        return static_cast<TFlowSwipe>(gesture.property(kSwipe).toInt());
    const auto* swipe = qobject_cast<const QSwipeGesture*>(&gesture);
    if (swipe == nullptr)
        return std::nullopt;
    // Horizontal directions are checked before vertical ones; an upward swipe gives none.
    if (swipe->horizontalDirection() == QSwipeGesture::Left)
        return TFlowSwipe::left;
    if (swipe->horizontalDirection() == QSwipeGesture::Right)
        return TFlowSwipe::right;
    if (swipe->verticalDirection() == QSwipeGesture::Down)
        return TFlowSwipe::down;
    return std::nullopt;
}

std::optional<QPointF> flowTap(const QGesture& gesture) {
    if (gesture.gestureType() != flowTapGesture() || !gesture.hasHotSpot())
        return std::nullopt;
    return gesture.hotSpot();
}

}  // namespace pk
