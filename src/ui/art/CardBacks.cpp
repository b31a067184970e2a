// The six card backs, painted at any device pixel ratio: 1 Dots, 2 Blue, 3 Red, 4 Mountain, 5 Checks,
// 6 Piano. Each has a white margin and a rounded outline like a printed card.

#include "ui/CardImages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// The card's outline rectangle is inset by half a pixel so the 0.8-wide outline stroked on it at
// the end stays inside the image; kField leaves a 4-pixel white margin, and every back paints only
// inside it.
constexpr qreal kW = CardImages::kCardWidth;
constexpr qreal kH = CardImages::kCardHeight;
const QRectF kCard(0.5, 0.5, kW - 1, kH - 1);
const QRectF kField(4, 4, kW - 8, kH - 8);

// Draws two families of 45° diagonals, `step` apart along the top edge, which cross into a diamond
// lattice. `d` starts at -kH so that lines starting left of the card still cover its lower-left
// corner. The lines run past the card, so callers clip them.
void lattice(QPainter& p, const QColor& line, qreal step, qreal width) {
    p.setPen(QPen(line, width));
    for (qreal d = -kH; d < kW + kH; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + kH, kH));
        p.drawLine(QPointF(d, kH), QPointF(d + kH, 0));
    }
}

// Strokes a rounded rectangle `inset` pixels inside the field; it is used for the thin borders
// that every back except Dots draws in pairs.
void frame(QPainter& p, const QColor& color, qreal inset, qreal width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, width));
    p.drawRoundedRect(kField.adjusted(inset, inset, -inset, -inset), 2, 2);
}

// Fills the field with a teal radial gradient, then draws 14 rows of 10 dots. Odd rows are shifted
// half a column (3.5 px) so the dots stagger. For example, row 0, col 0 is at (7, 7) and row 1,
// col 0 at (10.5, 13.4). Every dot where (row + col) is a multiple of 3 is brighter (alpha 235
// against 170), which breaks up the grid.
void paintDots(QPainter& p) {
    QRadialGradient g(kField.center(), kH * 0.7);
    g.setColorAt(0, QColor(0x1f, 0x8a, 0x8a));
    g.setColorAt(1, QColor(0x0c, 0x4a, 0x55));
    p.fillRect(kField, g);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 10; ++col) {
            const qreal x = kField.left() + 3 + col * 7.0 + ((row % 2) ? 3.5 : 0.0);
            const qreal y = kField.top() + 3 + row * 6.4;
            p.setBrush(QColor(255, 255, 255, (row + col) % 3 == 0 ? 235 : 170));
            p.drawEllipse(QPointF(x, y), 1.55, 1.55);
        }
    frame(p, QColor(255, 255, 255, 200), 2.5, 0.8);
}

// Shared by the Blue and Red backs: a diagonal light-to-dark gradient, a lattice clipped 3 px
// inside the field so a plain band frames it, and two borders. `medallion` adds an oval rose in
// the middle.
void paintLatticeBack(QPainter& p, const QColor& dark, const QColor& light, const QColor& line,
                      bool medallion) {
    QLinearGradient g(kField.topLeft(), kField.bottomRight());
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.fillRect(kField, g);
    // The clip is saved and restored so that the borders drawn next are not cut by it.
    p.save();
    p.setClipRect(kField.adjusted(3, 3, -3, -3));
    lattice(p, line, 6.0, 0.7);
    p.restore();
    frame(p, line, 1.2, 0.9);
    frame(p, line, 3.0, 0.5);
    if (medallion) {
        const QPointF c = kField.center();
        p.setPen(QPen(QColor(255, 240, 220), 1.0));
        p.setBrush(dark);
        p.drawEllipse(c, 14, 19);
        p.setPen(QPen(line, 0.7));
        p.drawEllipse(c, 11.5, 16.5);
        // A rose of eight petals.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 214));
        for (int i = 0; i < 8; ++i) {
            // Each petal is drawn in its own saved state, so the rotations do not pile up. The
            // petal rectangle spans 10.5 to 1.5 px above the centre, so eight turns of 45° make a
            // ring around the dark dot drawn over their roots.
            p.save();
            p.translate(c);
            p.rotate(i * 45.0);
            p.drawEllipse(QRectF(-2.2, -10.5, 4.4, 9.0));
            p.restore();
        }
        p.setBrush(dark);
        p.drawEllipse(c, 2.6, 2.6);
    }
}

// Draws a sunset. The sky gradient stops at 0.62, and below that the last colour fills down to the
// lake. The far range's highest vertex, (x0 + 33, base - 34), is also where the snowcap starts, so
// the cap sits on the peak. The clip keeps the paths, which run to the field's right edge, inside
// the field.
void paintMountain(QPainter& p) {
    QLinearGradient sky(kField.topLeft(), kField.bottomLeft());
    sky.setColorAt(0.0, QColor(0x1b, 0x2f, 0x6b));
    sky.setColorAt(0.45, QColor(0xe8, 0x8a, 0x4f));
    sky.setColorAt(0.62, QColor(0xf6, 0xc8, 0x7a));
    p.fillRect(kField, sky);
    p.save();
    p.setClipRect(kField);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 244, 214));
    p.drawEllipse(QPointF(kField.center().x() + 10, kField.top() + 44), 7, 7);
    const qreal x0 = kField.left(), x1 = kField.right(), base = kField.top() + 64;
    QPainterPath far;
    far.moveTo(x0, base);
    far.lineTo(x0 + 8, base - 20);
    far.lineTo(x0 + 18, base - 12);
    far.lineTo(x0 + 33, base - 34);
    far.lineTo(x0 + 47, base - 16);
    far.lineTo(x0 + 56, base - 24);
    far.lineTo(x1, base - 8);
    far.lineTo(x1, base);
    far.closeSubpath();
    p.setBrush(QColor(0x5b, 0x4a, 0x7a));
    p.drawPath(far);
    QPainterPath snow;
    snow.moveTo(x0 + 33, base - 34);
    snow.lineTo(x0 + 27, base - 25.5);
    snow.lineTo(x0 + 31, base - 27);
    snow.lineTo(x0 + 34, base - 24);
    snow.lineTo(x0 + 38, base - 27.5);
    snow.closeSubpath();
    p.setBrush(QColor(250, 250, 255));
    p.drawPath(snow);
    QPainterPath near;
    near.moveTo(x0, base + 2);
    near.lineTo(x0 + 14, base - 8);
    near.lineTo(x0 + 26, base - 2);
    near.lineTo(x0 + 44, base - 14);
    near.lineTo(x1, base - 1);
    near.lineTo(x1, base + 2);
    near.closeSubpath();
    p.setBrush(QColor(0x2c, 0x3d, 0x4f));
    p.drawPath(near);
    // The lake mirrors the sky.
    QLinearGradient lake(QPointF(0, base), QPointF(0, kField.bottom()));
    lake.setColorAt(0, QColor(0xd9, 0x8c, 0x5c));
    lake.setColorAt(1, QColor(0x1b, 0x2f, 0x6b));
    p.fillRect(QRectF(x0, base + 2, x1 - x0, kField.bottom() - base - 2), lake);
    p.setPen(QPen(QColor(255, 235, 200, 150), 0.6));
    // The reflection lines step 4 px lower and grow shorter on both sides. For example, i = 0 runs
    // from x0 + 10 to x1 - 12 at base + 7, and i = 4 from x0 + 22 to x1 - 28 at base + 23.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(x0 + 10 + i * 3, base + 7 + i * 4), QPointF(x1 - 12 - i * 4, base + 7 + i * 4));
    p.restore();
    frame(p, QColor(255, 255, 255, 210), 2.0, 0.8);
}

// Draws 7-pixel dark squares on every cell where (row + col) is even, over a red ground. The loops
// run on the card's full size, so the squares over-cover the field, and the clip 3 px inside it
// trims them. The squares also start at that clip edge.
void paintChecks(QPainter& p) {
    p.fillRect(kField, QColor(0x7a, 0x12, 0x1c));
    p.save();
    p.setClipRect(kField.adjusted(3, 3, -3, -3));
    const qreal s = 7.0;
    p.setPen(Qt::NoPen);
    for (int row = 0; row * s < kH; ++row)
        for (int col = 0; col * s < kW; ++col)
            if ((row + col) % 2 == 0)
                p.fillRect(QRectF(kField.left() + 3 + col * s, kField.top() + 3 + row * s, s, s),
                           QColor(0x1d, 0x1d, 0x1d));
    p.restore();
    frame(p, QColor(0xe8, 0xc8, 0x6a), 1.2, 1.0);
    frame(p, QColor(0xe8, 0xc8, 0x6a), 3.0, 0.5);
}

// Nine white keys share the keyboard's width equally. Each black key is centred on the boundary
// after white key i and is 0.64 of a key wide and 60% as tall.
void paintPiano(QPainter& p) {
    QLinearGradient g(kField.topLeft(), kField.bottomLeft());
    g.setColorAt(0, QColor(0x22, 0x22, 0x2a));
    g.setColorAt(1, QColor(0x08, 0x08, 0x0c));
    p.fillRect(kField, g);
    frame(p, QColor(0xd8, 0xb0, 0x4c), 1.5, 1.0);
    // A keyboard across the middle, an octave and a half.
    const QRectF keys(kField.left() + 5, kField.center().y() - 14, kField.width() - 10, 28);
    const int whites = 9;
    const qreal kw = keys.width() / whites;
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.5));
    for (int i = 0; i < whites; ++i) {
        QLinearGradient kg(QPointF(0, keys.top()), QPointF(0, keys.bottom()));
        kg.setColorAt(0, QColor(0xf4, 0xf1, 0xe8));
        kg.setColorAt(1, QColor(0xd6, 0xd0, 0xc0));
        p.setBrush(kg);
        p.drawRect(QRectF(keys.left() + i * kw, keys.top(), kw, keys.height()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x10, 0x10));
    // The two false entries leave the gaps a keyboard has between its groups of two and three
    // black keys.
    const bool hasBlack[] = {true, true, false, true, true, true, false, true};
    for (int i = 0; i < whites - 1; ++i)
        if (hasBlack[i])
            p.drawRect(
                QRectF(keys.left() + (i + 1) * kw - kw * 0.32, keys.top(), kw * 0.64, keys.height() * 0.6));
    // Notes above and below.
    p.setBrush(QColor(0xd8, 0xb0, 0x4c));
    p.setPen(QPen(QColor(0xd8, 0xb0, 0x4c), 0.9));
    // A note is an oval head, a stem rising 8 px from its right side, and a short flag slanting
    // down and right, all in gold.
    auto note = [&](QPointF c) {
        p.drawEllipse(c, 2.3, 1.7);
        p.drawLine(c + QPointF(2.1, 0), c + QPointF(2.1, -8));
        p.drawLine(c + QPointF(2.1, -8), c + QPointF(4.6, -5.5));
    };
    note(QPointF(kField.left() + 16, kField.top() + 22));
    note(QPointF(kField.left() + 38, kField.top() + 17));
    note(QPointF(kField.right() - 22, kField.bottom() - 12));
    note(QPointF(kField.left() + 20, kField.bottom() - 9));
}

} // namespace

// Paints a back at kW × kH logical pixels. The image has dpr times as many pixels, and the painter
// is scaled by dpr so that all the drawing above uses logical coordinates. Values 1 to 5 choose a
// back; any other value, 0 included, gives Piano.
QPixmap PaintCardBack(int back, qreal dpr) {
    QImage image(QSize(int(kW), int(kH)) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(dpr, dpr);
    QPainterPath outline;
    outline.addRoundedRect(kCard, 4, 4);
    p.fillPath(outline, QColor(0xfb, 0xfb, 0xf7));
    p.save();
    QPainterPath inner;
    inner.addRoundedRect(kField, 2, 2);
    // Each back is clipped to the rounded field, so its fills keep the cream margin clear.
    p.setClipPath(inner);
    switch (back) {
    case 1:
        paintDots(p);
        break;
    case 2:
        paintLatticeBack(p, QColor(0x0d, 0x1f, 0x5c), QColor(0x23, 0x45, 0xa8), QColor(0xc9, 0xd6, 0xff),
                         false);
        break;
    case 3:
        paintLatticeBack(p, QColor(0x6e, 0x08, 0x12), QColor(0xc4, 0x1e, 0x2c), QColor(0xff, 0xd9, 0xd0),
                         true);
        break;
    case 4:
        paintMountain(p);
        break;
    case 5:
        paintChecks(p);
        break;
    default:
        paintPiano(p);
        break;
    }
    // The outline is drawn after the clip is restored, so it lies over the margin and the back's
    // edge alike.
    p.restore();
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    // With the ratio set, the pixmap reports its logical size, kW × kH, to whoever draws it.
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}
