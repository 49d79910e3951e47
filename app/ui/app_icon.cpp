/*
 * Paints the program icon with QPainter at any pixel size. All coordinates are fractions of the
 * size s, so the picture scales. crateIconPixmap starts from a transparent square and draws the
 * records before the crate, so the crate front covers the records' lower part. plattenkisteIcon
 * collects pixmaps at six fixed sizes into one QIcon.
 */
#include "app/ui/app_icon.h"

#include <QPainter>
#include <array>

namespace pk {

namespace {

// Three records standing in the crate, each with its own label colour.
void drawRecords(QPainter& p, qreal s) {
    const std::array<QColor, 3> labels{QColor(200, 40, 40), QColor(240, 190, 40),
                                       QColor(40, 120, 200)};
    for (int i = 0; i < 3; ++i) {
        // Each record steps right by 0.18 s and up by 0.04 s. At size 32 the centres are (10.24,
        // 13.44), (16, 12.16) and (21.76, 10.88).
        QPointF centre(s * (0.32 + 0.18 * i), s * (0.42 - 0.04 * i));
        qreal r = s * 0.26;
        p.setPen(QPen(QColor(70, 70, 70), s / 48.0));
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(centre, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(labels[i]);
        p.drawEllipse(centre, r * 0.36, r * 0.36);
    }
}

void drawCrate(QPainter& p, qreal s) {
    QRectF front(s * 0.06, s * 0.52, s * 0.88, s * 0.42);
    p.setPen(QPen(QColor(90, 55, 20), s / 24.0));
    p.setBrush(QColor(190, 130, 60));
    p.drawRoundedRect(front, s * 0.04, s * 0.04);
    // The crate's boards and its handle hole.
    p.drawLine(QPointF(front.left(), front.center().y()),
               QPointF(front.right(), front.center().y()));
    p.setBrush(QColor(90, 55, 20));
    p.drawRoundedRect(QRectF(s * 0.38, s * 0.6, s * 0.24, s * 0.08), s * 0.04, s * 0.04);
}

}  // namespace

QPixmap crateIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawRecords(p, size);
    drawCrate(p, size);
    return pixmap;
}

QIcon plattenkisteIcon() {
    QIcon icon;
    for (int size : {16, 22, 32, 48, 64, 128})
        icon.addPixmap(crateIconPixmap(size));
    return icon;
}

}  // namespace pk
