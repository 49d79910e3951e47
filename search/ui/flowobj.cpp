#include "search/ui/flowobj.h"

#include <QEvent>

#include <QPainter>

namespace pk {

TFlowObj::TFlowObj(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);  // the window's key table leafs and opens
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFlowObj::setGraphic(const QImage& picture) {
    picture_ = picture;
    update();
}

void TFlowObj::setPlaceholder(const QPixmap& picture, const QString& name, const QString& count) {
    picture_ = QImage();
    placeholder_ = picture;
    name_ = name;
    count_ = count;
    update();
}

void TFlowObj::setBackground(const QPixmap& picture) {
    setPlaceholder(picture, {}, {});
}

void TFlowObj::setHint(const QString& hint) {
    setToolTip(hint);
    setAccessibleName(hint);
}

// A finger on a tile is the browser's gesture, not a click on the tile: the touch is taken here,
// so no click is made of it, and the browser's recognizers see it all the same.
bool TFlowObj::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            event->accept();
            return true;
        default:
            return QAbstractButton::event(event);
    }
}

void TFlowObj::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull()) {
        painter.drawImage(rect(), picture_);
        return;
    }
    painter.drawPixmap(rect(), placeholder_);
    if (name_.isEmpty() && count_.isEmpty())
        return;
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const int ascent = painter.fontMetrics().ascent();  // the texts' tops stand at 20 and 50
    painter.drawText(10, 20 + ascent, name_);
    painter.drawText(10, 50 + ascent, count_);
}

THalfButton::THalfButton(const QPixmap& picture, bool rightHalf, QWidget* parent)
    : QAbstractButton(parent), picture_(picture), rightHalf_(rightHalf) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Without a size of its own a layout would give the half no height, and no click could reach it.
QSize THalfButton::sizeHint() const {
    return {picture_.width() - picture_.width() / 2, picture_.height()};
}

void THalfButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = picture_.width() / 2;
    const QRect source(rightHalf_ ? half : 0, 0, picture_.width() - half, picture_.height());
    painter.drawPixmap(rect(), picture_, source);
    if (isDown())
        painter.fillRect(rect(), QColor(255, 255, 255, 60));
}

}  // namespace pk
