/*
 * Draws the cover browser's pictures with QPainter at run time instead of loading files. The
 * full-surface pictures (background, back tile, placeholder) paint every pixel with a gradient.
 * The button pictures start from a transparent canvas and are built from round faces with white
 * glyphs. The two-part pictures are twice as wide as high, one face per half, and every glyph is
 * measured in eighths of the height so it scales with any size.
 */
#include "search/ui/albflow_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pk::albflowpictures {

namespace {

// A new pixmap's contents are undefined, so the button pictures clear to transparent first; this
// keeps the corners outside the round faces see-through.
QPixmap blank(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A round button face with a light rim.
void face(QPainter& painter, const QRectF& box) {
    painter.setPen(QPen(QColor(200, 200, 210), 2));
    painter.setBrush(QColor(40, 40, 55));
    // Inset by 2 so the 2-pixel rim stays inside the box instead of being clipped at its edge.
    painter.drawEllipse(box.adjusted(2, 2, -2, -2));
}

void triangle(QPainter& painter, QPointF tip, double size, bool right) {
    // The base sits opposite the direction of travel. With right set, the base lies `size` to the
    // left of the tip, so the arrow points right: tip (10,5) with size 4 gives base corners
    // (6,2.2) and (6,7.8).
    const double back = right ? -size : size;
    painter.drawPolygon(QPolygonF{
        tip, {tip.x() + back, tip.y() - size * 0.7}, {tip.x() + back, tip.y() + size * 0.7}});
}

}  // namespace

QPixmap background(QSize size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(20, 20, 28));
    gradient.setColorAt(1, QColor(0, 0, 0));
    painter.fillRect(pixmap.rect(), gradient);
    return pixmap;
}

QPixmap backTile(int side) {
    QPixmap pixmap(side, side);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, side, side);
    gradient.setColorAt(0, QColor(70, 70, 85));
    gradient.setColorAt(1, QColor(30, 30, 40));
    painter.fillRect(pixmap.rect(), gradient);
    return pixmap;
}

// A record on a dark sleeve.
QPixmap frontPlaceholder(int side) {
    QPixmap pixmap(side, side);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sleeve(0, 0, 0, side);
    sleeve.setColorAt(0, QColor(35, 45, 80));
    sleeve.setColorAt(1, QColor(10, 12, 25));
    painter.fillRect(pixmap.rect(), sleeve);
    // The record is centred sideways and set below the middle. For side 200 its centre is
    // (100,120) and its radius 60, so it reaches down to y 180 and stays inside the sleeve.
    const QPointF centre(side / 2.0, side * 0.6);
    QRadialGradient record(centre, side * 0.3);
    record.setColorAt(0, QColor(60, 60, 60));
    record.setColorAt(1, QColor(5, 5, 5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(record);
    painter.drawEllipse(centre, side * 0.3, side * 0.3);
    painter.setBrush(QColor(180, 40, 40));
    painter.drawEllipse(centre, side * 0.08, side * 0.08);
    return pixmap;
}

QPixmap player(int height) {
    QPixmap pixmap = blank({height * 2, height});
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    face(painter, QRectF(0, 0, height, height));
    face(painter, QRectF(height, 0, height, height));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const double unit = height / 8.0;
    // With height 40 a unit is 5, so the stop square spans 12.5 to 27.5 on both axes and sits
    // centred in the left face.
    painter.drawRect(QRectF(unit * 2.5, unit * 2.5, unit * 3, unit * 3));
    triangle(painter, {height + unit * 4.5, height / 2.0}, unit * 2, true);
    painter.drawRect(QRectF(height + unit * 5, unit * 2.6, unit * 0.7, unit * 2.8));
    painter.drawRect(QRectF(height + unit * 6, unit * 2.6, unit * 0.7, unit * 2.8));
    return pixmap;
}

QPixmap repeat(int side) {
    QPixmap pixmap = blank({side, side});
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    face(painter, QRectF(0, 0, side, side));
    const double unit = side / 8.0;
    painter.setPen(QPen(Qt::white, unit * 0.7));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring(unit * 2.2, unit * 2.2, unit * 3.6, unit * 3.6);
    // Qt arc angles are in sixteenths of a degree. The arc starts at 30 degrees and runs 300,
    // which leaves a gap around the right-hand side near the arrowhead.
    painter.drawArc(ring, 30 * 16, 300 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    triangle(painter, {unit * 6.2, unit * 3.2}, unit, false);
    return pixmap;
}

QPixmap leafing(int height) {
    QPixmap pixmap = blank({height * 2, height});
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    face(painter, QRectF(0, 0, height, height));
    face(painter, QRectF(height, 0, height, height));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const double unit = height / 8.0;
    triangle(painter, {unit * 2.5, height / 2.0}, unit * 2, false);
    triangle(painter, {height + unit * 5.5, height / 2.0}, unit * 2, true);
    return pixmap;
}

}  // namespace pk::albflowpictures
