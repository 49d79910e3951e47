/*
 * Draws the wait panel and places it over its owner. Geometry and timing come from
 * TWaitPanelFrames: showPanel restarts the frames and centres the panel, tick asks the frames
 * whether the picture changed, and paintEvent draws the steam for the current frame below a fixed
 * cup. All drawing uses fixed coordinates inside the kSize square.
 */
#include "app/ui/waitpanel.h"

#include <QPainter>
#include <QPainterPath>

#include "app/windows_messages.h"
#include "platform/ui/qt_text.h"

namespace pk {

namespace {

// The panel is fixed at 96 by 96 pixels; every coordinate in drawCup and drawSteam assumes this
// square.
constexpr int kSize = 96;

void drawCup(QPainter& p) {
    const QColor ink(80, 50, 30);
    p.setPen(QPen(ink, 3));
    p.setBrush(QColor(245, 240, 230));
    p.drawRoundedRect(QRectF(24, 44, 40, 34), 6, 6);  // the cup
    p.setBrush(Qt::NoBrush);
    // The handle spans x 58 to 74, so it overlaps the cup's right edge at x 64 and looks attached.
    p.drawEllipse(QRectF(58, 50, 16, 16));  // its handle
    p.setBrush(QColor(110, 70, 40));
    p.drawRect(QRectF(26, 46, 36, 5));  // the coffee
    p.setBrush(QColor(230, 225, 215));
    p.drawEllipse(QRectF(14, 76, 60, 10));  // the saucer
}

// Steam above the cup, curling to the left in one picture and to the right in the other.
void drawSteam(QPainter& p, int frame) {
    p.setPen(QPen(QColor(150, 150, 150), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Frame 0 bends the first control point left and frame 1 right, so the two pictures mirror
    // each other.
    qreal bend = frame == 0 ? -7 : 7;
    for (qreal x : {34.0, 44.0, 54.0}) {
        QPainterPath steam(QPointF(x, 40));
        // Each wisp rises from y 40, just above the coffee, to y 12, swinging one way, then back,
        // then the same way again.
        steam.cubicTo(QPointF(x + bend, 32), QPointF(x - bend, 22), QPointF(x + bend, 12));
        p.drawPath(steam);
    }
}

}  // namespace

TWaitPanel::TWaitPanel(QWidget* owner, TWaitPanelFrames::Clock clock)
    : QFrame(owner), frames_(std::move(clock)) {
    setObjectName(QStringLiteral("TWaitPanel"));
    setAccessibleName(qtText(msg::kWaitPanelName));
    setFrameShape(QFrame::Box);
    setFixedSize(kSize, kSize);
    setAutoFillBackground(true);
    // The panel stays hidden until showPanel.
    hide();
}

void TWaitPanel::showPanel() {
    // Restarting first gives the first picture and a full second before the steam changes.
    frames_.restart();
    if (QWidget* owner = parentWidget()) {
        // Example: an 800 by 600 owner with the 96-pixel panel gives x = 352 and y = 252 + 25 =
        // 277.
        RPanelPlace place = waitPanelPlace(owner->width(), owner->height(), width(), height());
        move(place.x, place.y);
    }
    show();
    raise();
    // repaint paints right away instead of waiting for the event loop to handle an update.
    repaint();
}

void TWaitPanel::hidePanel() {
    hide();
}

void TWaitPanel::tick() {
    // Paints only when the frame actually changed and the panel is shown; the other ticks cost
    // only a clock read.
    if (frames_.tick() && isVisible())
        repaint();
}

void TWaitPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The steam is drawn before the cup, so the cup covers the wisps' lower ends.
    drawSteam(p, frames_.frame());
    drawCup(p);
}

}  // namespace pk
