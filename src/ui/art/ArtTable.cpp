// The felt with its printed arc, the rail around it and the "21" decoration of the bottom row.

#include "ui/art/ArtCommon.h"
#include "ui/art/Artwork.h"

#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

namespace {

// The printed arcs curve around the dealer, whose place is far above the felt's top edge.
constexpr QPointF kArcCentre(280.0, -380.0);
// Centre of the bet circle. paintBetCircle draws every one of its rings and its shading around
// this point.
constexpr QPointF kBetCircle(272.5, 239.5);

// Draws the shoe in a fixed order: first a shadow, then the wood body and its outline, then the
// face plate with a card in its mouth, two screws and the label. Each layer covers the ones
// painted before it, so the order must stay as it is.
void paintShoe(QPainter& p) {
    // A dealing shoe of dark wood, its mouth towards the dealer's hand.
    QPainterPath body;
    body.moveTo(488, 10);
    body.lineTo(548, 10);
    body.quadTo(553, 10, 553, 15);
    body.lineTo(553, 72);
    body.quadTo(553, 77, 548, 77);
    body.lineTo(496, 77);
    body.lineTo(478, 62);
    body.lineTo(478, 20);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the body path moved 2 right and 3 down. It is drawn before the body, so the
    // body hides all of it except the offset strip along the right and bottom edges.
    p.drawPath(body.translated(2, 3));
    // The rectangle is the body's bounds grown by two on each side. The body runs over x 478..553
    // and y 10..77, and the rectangle runs over 476..556 and 8..80.
    art::FillWood(p, body, QRectF(476, 8, 80, 72), 31, QColor(0x4a, 0x22, 0x10));
    p.setPen(QPen(QColor(0x24, 0x10, 0x06), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // The face plate and the next card waiting in the mouth.
    QRectF plate(481, 20, 14, 42);
    QLinearGradient g(plate.topLeft(), plate.topRight());
    g.setColorAt(0, QColor(0x20, 0x20, 0x22));
    g.setColorAt(1, QColor(0x55, 0x55, 0x5c));
    p.setBrush(g);
    p.setPen(QPen(QColor(0xd4, 0xaf, 0x37), 0.8));
    p.drawRoundedRect(plate, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xf1, 0xe6));
    // The white rectangle is the card's face. The red one drawn next sits inside it with a margin
    // of 1.2 at the sides (485.2+3.6 = 488.8, against 490) and 1.5 at the top and bottom (26.5+29
    // = 55.5, against 57).
    p.drawRoundedRect(QRectF(484, 25, 6, 32), 1.5, 1.5);
    p.setBrush(QColor(0x9b, 0x12, 0x20));
    p.drawRect(QRectF(485.2, 26.5, 3.6, 29));
    art::Screw(p, QPointF(545, 17), 2.0);
    art::Screw(p, QPointF(545, 70), 2.0);
    art::EngravedText(p, QRectF(500, 34, 46, 14), Qt::AlignCenter, QStringLiteral("SHOE"),
                      art::SerifFont(9, true), art::GoldGradient(QRectF(500, 34, 46, 14)));
}

// Saves and restores the painter, so its pen and brush do not carry over to the shoe and the text
// that felt() paints next. The layers are the darkened inside (radius 31), a dark ring nudged down
// and right as a shadow, the gold ring over it, and a thin inner ring at 27.5.
void paintBetCircle(QPainter& p) {
    p.save();
    QRadialGradient inside(kBetCircle, 31);
    inside.setColorAt(0, QColor(0, 0, 0, 10));
    inside.setColorAt(1, QColor(0, 0, 0, 45));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawEllipse(kBetCircle, 31, 31);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 90), 2.2));
    p.drawEllipse(kBetCircle + QPointF(0.6, 0.8), 31.5, 31.5);
    // The gradient's rectangle spans the ring. 272.5 − 32.5 = 240 and 239.5 − 32.5 = 207, and 66
    // is twice 33, which covers radius 31.5 plus half the 1.8 pen.
    p.setPen(QPen(QBrush(art::GoldGradient(QRectF(240, 207, 66, 66))), 1.8));
    p.drawEllipse(kBetCircle, 31.5, 31.5);
    p.setPen(QPen(QColor(0xe8, 0xc9, 0x6a, 170), 0.7));
    p.drawEllipse(kBetCircle, 27.5, 27.5);
    p.restore();
}

} // namespace

// The cache key names the dealer rule, so each rule keeps its own picture, and cached() appends
// the pixel ratio. The painting lambda reads hitsSoft17_ only on a cache miss. Because the key was
// picked from the same flag, the painted text always matches the key.
QPixmap Artwork::felt(qreal dpr) {
    return cached(
        hitsSoft17_ ? QStringLiteral("felt-h17") : QStringLiteral("felt-s17"), dpr, [this](qreal r) {
            return art::Paint(kFeltSize, r, [this](QPainter& p) {
                const QRectF all(QPointF(0, 0), QSizeF(kFeltSize));
                // Printed on clear film: the cloth is the frame's, so felt and frame are one baize.
                // A lamp over the middle of the table; fades out before the edges so the felt meets its
                // frame.
                p.save();
                // The x scale of 1.75 stretches the radius‑150 gradient into an ellipse 262.5 wide
                // and 150 tall around (280,150). The fill's x range of ±160 then maps to 0..560,
                // the full width.
                p.translate(280, 150);
                p.scale(1.75, 1.0);
                QRadialGradient lamp(QPointF(0, 0), 150);
                lamp.setColorAt(0, QColor(255, 255, 230, 30));
                lamp.setColorAt(1, QColor(255, 255, 230, 0));
                p.fillRect(QRectF(-160, -152, 320, 304), lamp);
                p.restore();

                // One gold gradient spanning the felt's whole width, used for the largest line of
                // text.
                const QBrush gold(art::GoldGradient(QRectF(0, 100, 560, 80)));
                p.setBrush(Qt::NoBrush);
                // The printed lines fade out towards the felt's sides, where the cloth carries on.
                QLinearGradient fade(QPointF(0, 0), QPointF(560, 0));
                fade.setColorAt(0.0, QColor(0xe0, 0xbf, 0x62, 0));
                fade.setColorAt(0.12, QColor(0xe0, 0xbf, 0x62, 255));
                fade.setColorAt(0.88, QColor(0xe0, 0xbf, 0x62, 255));
                fade.setColorAt(1.0, QColor(0xe0, 0xbf, 0x62, 0));
                p.setPen(QPen(QBrush(fade), 1.3));
                // The centre lies at y −380, so these circles bottom out at y 104 and y 127. Only
                // their lowest stretch falls on the felt, where it reads as two arcs.
                p.drawEllipse(kArcCentre, 484.0, 484.0);
                p.drawEllipse(kArcCentre, 507.0, 507.0);
                // Radius 496 sits between the two printed lines at 484 and 507, so this text runs
                // inside the band they form.
                art::TextOnArc(p, kArcCentre, 496, QStringLiteral("INSURANCE PAYS 2 TO 1"),
                               art::SerifFont(11, true), QColor(0xf1, 0xd7, 0x8a), 1.6);
                // At radius 531 this text crosses the middle at y 151, and the rule text below at
                // radius 553 crosses it at y 173.
                art::TextOnArc(p, kArcCentre, 531, QStringLiteral("BLACKJACK PAYS 3 TO 2"),
                               art::SerifFont(18, true), gold, 2.2);
                // The wording follows the same flag that chose the cache key in the cached() call
                // above.
                art::TextOnArc(p, kArcCentre, 553,
                               hitsSoft17_ ? QStringLiteral("Dealer must draw to 16 and hit soft 17")
                                           : QStringLiteral("Dealer must draw to 16 and stand on all 17's"),
                               art::SerifFont(12, false, true), QColor(0xf6, 0xec, 0xcc), 0.6);
                // The circle and the shoe come after the arcs and text, so they lie on top of any
                // printing they overlap.
                paintBetCircle(p);
                paintShoe(p);
                // The rectangle runs from x 180 to x 380, so it is centred on x 280, the same x as
                // the arc centre.
                art::EngravedText(p, QRectF(180, 281, 200, 18), Qt::AlignCenter,
                                  QStringLiteral("F E L T M O R E"), art::SerifFont(11, true),
                                  QColor(0xe8, 0xd3, 0x8e, 150), QColor(0, 0, 0, 70));
            });
        });
}

// The rail is the ring left between a rounded rectangle inset 1 from the frame (corner radius 12)
// and one a further 9 inside (corner radius 7). Everything is drawn between save and restore, so
// callers get their painter back unchanged.
void Artwork::PaintRail(QPainter& p, const QRect& frame) {
    // A padded leather rail just inside the frame, with a thin brass bead on its inner side.
    const QRectF outer = QRectF(frame).adjusted(1, 1, -1, -1);
    const qreal t = 9;
    const QRectF inner = outer.adjusted(t, t, -t, -t);
    QPainterPath rail;
    rail.addRoundedRect(outer, 12, 12);
    QPainterPath hole;
    hole.addRoundedRect(inner, 7, 7);
    rail = rail.subtracted(hole);
    p.save();
    // The rail's shadow falls on the cloth along its inner edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 70), 3));
    // The 3‑wide shadow is stroked before the rail fill. Its outer half lies under the rail and is
    // covered by the fill that follows, so only the inner half shows on the cloth. The larger
    // insets on the top and left put more of it along those edges.
    p.drawRoundedRect(inner.adjusted(1.5, 2, -0.5, -0.5), 7, 7);
    p.setPen(Qt::NoPen);
    QLinearGradient g(outer.topLeft(), outer.bottomLeft());
    g.setColorAt(0, QColor(0x5a, 0x2a, 0x14));
    g.setColorAt(1, QColor(0x2c, 0x12, 0x08));
    p.setBrush(g);
    p.drawPath(rail);
    // The tube's sheen along each side.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 210, 170, 60), 2.0));
    // The sheen is inset 9 × 0.35 = 3.15, which places it about a third of the way across the
    // rail.
    p.drawRoundedRect(outer.adjusted(t * 0.35, t * 0.35, -t * 0.35, -t * 0.35), 10, 10);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
    // The outer line and the brass bead are drawn last, so they sit over the gradient fill.
    p.drawRoundedRect(outer, 12, 12);
    p.setPen(QPen(QColor(0xd8, 0xb2, 0x5e), 1.2));
    p.drawRoundedRect(inner, 7, 7);
    p.restore();
}

// Splits a painted frame into four cached strips: top and bottom across the full width, and left
// and right between them. Taking the smaller of kFrameBand and half of each side keeps the strips
// from overlapping. For a frame 100×40, a kFrameBand above 20 becomes 20, and the side strips are
// 0 high.
Artwork::FrameBands Artwork::frameBands(const QString& name, QSize frame, qreal dpr,
                                        const std::function<void(QPainter&)>& paint) {
    FrameBands bands;
    bands.band = std::min({kFrameBand, frame.width() / 2, frame.height() / 2});
    const int b = bands.band;
    const QRect parts[] = {QRect(0, 0, frame.width(), b), QRect(0, frame.height() - b, frame.width(), b),
                           QRect(0, b, b, frame.height() - 2 * b),
                           QRect(frame.width() - b, b, b, frame.height() - 2 * b)};
    QPixmap* into[] = {&bands.top, &bands.bottom, &bands.left, &bands.right};
    const char* side[] = {"top", "bottom", "left", "right"};
    for (int i = 0; i < 4; ++i) {
        const QString key = QStringLiteral("%1-%2x%3-%4")
                                .arg(name)
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(QLatin1String(side[i]));
        const QRect part = parts[i];
        *into[i] = cached(key, dpr, [&](qreal r) {
            const QPixmap whole = art::Paint(frame, r, paint);
            // Logical coordinates are scaled to device pixels, and toAlignedRect rounds outward.
            // At r = 1.5 a band of 7 gives a height of 10.5, which becomes 11 pixels.
            const QRectF pixels(part.x() * r, part.y() * r, part.width() * r, part.height() * r);
            QPixmap piece = whole.copy(pixels.toAlignedRect());
            // Setting the ratio back makes the strip draw at its logical size.
            piece.setDevicePixelRatio(r);
            return piece;
        });
    }
    return bands;
}

// The frame size is captured by value because the painter may run after this call has returned,
// each time a strip misses the cache.
Artwork::FrameBands Artwork::rail(QSize frame, qreal dpr) {
    return frameBands(QStringLiteral("rail"), frame, dpr,
                      [frame](QPainter& p) { PaintRail(p, QRect(QPoint(0, 0), frame)); });
}

// One 1‑wide line inset by 1.5. At ratio 1 it is centred on a pixel column and fills exactly one
// pixel.
Artwork::FrameBands Artwork::adviceFrame(QSize frame, qreal dpr) {
    return frameBands(QStringLiteral("adviceframe"), frame, dpr, [frame](QPainter& p) {
        p.setPen(QPen(QColor(0xd8, 0xb2, 0x5e, 140), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(frame)).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    });
}

// The key depends on nothing but the pixel ratio, so one picture is kept per ratio.
QPixmap Artwork::decoration(qreal dpr) {
    return cached(QStringLiteral("decoration"), dpr, [](qreal r) {
        return art::Paint(kDecorationSize, r, [](QPainter& p) {
            // Two cards fanned, a blackjack, and chips at their feet.
            auto card = [&](QPointF at, qreal angle, const QString& rank, const QString& suit,
                            const QColor& ink) {
                p.save();
                p.translate(at);
                p.rotate(angle);
                const QRectF c(-24, -33, 48, 66);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0, 0, 0, 90));
                p.drawRoundedRect(c.translated(2, 2), 4, 4);
                p.setBrush(QColor(0xfc, 0xfb, 0xf5));
                p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.6));
                p.drawRoundedRect(c, 4, 4);
                p.setPen(ink);
                p.setFont(art::SerifFont(13, true));
                p.drawText(QRectF(c.left() + 3, c.top() + 1, 16, 14), Qt::AlignCenter, rank);
                p.setFont(art::SerifFont(11));
                p.drawText(QRectF(c.left() + 3, c.top() + 13, 16, 12), Qt::AlignCenter, suit);
                p.setFont(art::SerifFont(30));
                p.drawText(c.adjusted(0, 6, 0, 0), Qt::AlignCenter, suit);
                p.restore();
            };
            card(QPointF(40, 50), -14, QStringLiteral("A"), QString(QChar(0x2660)), QColor(0x15, 0x15, 0x15));
            // The king is drawn second, so it lies over the ace where the two overlap.
            card(QPointF(66, 52), 9, QStringLiteral("K"), QString(QChar(0x2665)), QColor(0xc0, 0x10, 0x20));
            const QRectF title(96, 10, 120, 52);
            art::EngravedText(p, title, Qt::AlignCenter, QStringLiteral("21"), art::SerifFont(50, true, true),
                              art::GoldGradient(title), QColor(0, 0, 0, 200));
            const QRectF word(94, 62, 124, 18);
            art::EngravedText(p, word, Qt::AlignCenter, QStringLiteral("B L A C K J A C K"),
                              art::SerifFont(12, true), QColor(0xf3, 0xe2, 0xa8));
            // Three stacks of chips, at x 120, 150 and 180 on y 90.
            const int denominations[] = {100, 25, 5};
            for (int i = 0; i < 3; ++i) {
                const QPointF c(120 + i * 30, 90);
                // The edges are drawn from k = 2 down to 0, so higher edges cover lower ones. k =
                // 0 spans y 84..92 and k = 2 spans y 87..95.
                for (int k = 2; k >= 0; --k) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(art::ColorsOf(denominations[i]).body.darker(160));
                    p.drawEllipse(QRectF(c.x() - 11, c.y() - 4 + k * 1.5 - 2, 22, 8));
                }
                p.save();
                // Squashing y by 0.38 turns the chip face of radius 11 into an ellipse about 4.2
                // high, centred at y 86 on the top edge of the stack.
                p.translate(c.x(), c.y() - 4);
                p.scale(1.0, 0.38);
                art::PaintChipFace(p, QPointF(0, 0), 11, denominations[i]);
                p.restore();
            }
        });
    });
}
