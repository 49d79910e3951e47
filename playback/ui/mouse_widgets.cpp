#include "playback/ui/mouse_widgets.h"

#include <QMouseEvent>

namespace pk {

void TPressButton::mousePressEvent(QMouseEvent* event) {
    QPushButton::mousePressEvent(event);
    if (onPress) {
        onPress(event->button());
    }
}

void TPressButton::mouseReleaseEvent(QMouseEvent* event) {
    QPushButton::mouseReleaseEvent(event);
    if (onRelease) {
        const QPoint at = event->position().toPoint();
        onRelease(event->button(), rect().contains(at), at.x() < width() / 2);
    }
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (onRelease && rect().contains(event->position().toPoint())) {
        onRelease(event->button());
    }
}

void TSeekBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        seek(event);
    }
}

void TSeekBar::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        seek(event);
    }
}

void TSeekBar::seek(QMouseEvent* event) {
    if (onSeek) {
        onSeek(event->position().toPoint().x(), width());
    }
}

}  // namespace pk
