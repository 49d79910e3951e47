#include "search/ui/flowtouch.h"

#include <QGestureRecognizer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QSwipeGesture>
#include <QTapGesture>
#include <QTouchEvent>
#include <cmath>

namespace pk {

namespace {

constexpr int kSwipeDistance = 60;  // pixels along the swipe's main direction
const char* const kStart = "pk_touchstart";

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
        if (touch->pointCount() != 1)
            return CancelGesture;
        const QPointF at = touch->points().first().globalPosition();
        if (event->type() == QEvent::TouchBegin) {
            gesture->setProperty(kStart, at);
            return MayBeGesture;
        }
        if (event->type() == QEvent::TouchUpdate)
            return Ignore;
        return finish(gesture, gesture->property(kStart).toPointF(), at);
    }

  protected:
    virtual Result finish(QGesture* gesture, QPointF from, QPointF to) = 0;
};

class TFlowSwipeRecognizer : public TFlowTouchRecognizer {
  public:
    QGesture* create(QObject*) override { return new QSwipeGesture; }

  protected:
    // The main direction decides; a short or upward move is no swipe of ours.
    Result finish(QGesture* gesture, QPointF from, QPointF to) override {
        const qreal dx = to.x() - from.x();
        const qreal dy = to.y() - from.y();
        qreal angle = -1;
        if (std::abs(dx) >= std::abs(dy) && std::abs(dx) >= kSwipeDistance)
            angle = dx < 0 ? 180 : 0;
        else if (std::abs(dy) > std::abs(dx) && dy >= kSwipeDistance)
            angle = 270;
        if (angle < 0)
            return CancelGesture;
        static_cast<QSwipeGesture*>(gesture)->setSwipeAngle(angle);
        return FinishGesture;
    }
};

class TFlowTapRecognizer : public TFlowTouchRecognizer {
  public:
    QGesture* create(QObject*) override { return new QTapGesture; }

  protected:
    // A finger that stays within the drag distance taps.
    Result finish(QGesture* gesture, QPointF from, QPointF to) override {
        if ((to - from).manhattanLength() > QGuiApplication::styleHints()->startDragDistance())
            return CancelGesture;
        static_cast<QTapGesture*>(gesture)->setPosition(from);
        return FinishGesture;
    }
};

}  // namespace

Qt::GestureType flowSwipeGesture() {
    static const Qt::GestureType type =
        QGestureRecognizer::registerRecognizer(new TFlowSwipeRecognizer);
    return type;
}

Qt::GestureType flowTapGesture() {
    static const Qt::GestureType type =
        QGestureRecognizer::registerRecognizer(new TFlowTapRecognizer);
    return type;
}

}  // namespace pk
