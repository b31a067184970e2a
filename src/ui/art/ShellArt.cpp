/*
 * Paints the program picture and the splash from vector shapes: a felt gradient with a weave,
 * cards from PaintCard (which draws its pips with PaintSuit), chip stacks and text. Each picture
 * starts as a transparent pixmap at the given ratio. Its painting runs inside err::Guarded, and
 * the pixmap is returned after it.
 */
#include "ui/art/ShellArt.h"

#include "common/ErrorReport.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace shellart {

namespace {

const QColor kGold(222, 188, 96);
const QColor kCream(250, 240, 210);
const QColor kCardRed(196, 22, 36);
const QColor kCardBlack(24, 24, 28);

// Starts at the bottom point, rises through the left lobe to a notch at 22% of the height, and
// comes back down the mirrored right lobe. Some control points lie slightly outside `b` (x at
// -0.02w and 1.02w, y at -0.04h), so the lobes bulge to the box's edges.
QPainterPath heartPath(const QRectF& b) {
    const qreal w = b.width(), h = b.height(), x = b.left(), y = b.top();
    QPainterPath p;
    p.moveTo(x + w / 2, y + h);
    p.cubicTo(x + w * 0.05, y + h * 0.62, x - w * 0.02, y + h * 0.25, x + w * 0.24, y + h * 0.06);
    p.cubicTo(x + w * 0.40, y - h * 0.04, x + w * 0.50, y + h * 0.12, x + w / 2, y + h * 0.22);
    p.cubicTo(x + w * 0.50, y + h * 0.12, x + w * 0.60, y - h * 0.04, x + w * 0.76, y + h * 0.06);
    p.cubicTo(x + w * 1.02, y + h * 0.25, x + w * 0.95, y + h * 0.62, x + w / 2, y + h);
    p.closeSubpath();
    return p;
}

// A thin neck, from 0.47 to 0.53 of the width at 62% of the height, flares to 0.26 to 0.74 at the
// bottom; spades and clubs both use it.
QPainterPath stemPath(const QRectF& b) {
    const qreal w = b.width(), h = b.height(), x = b.left(), y = b.top();
    QPainterPath p;
    p.moveTo(x + w * 0.47, y + h * 0.62);
    p.cubicTo(x + w * 0.46, y + h * 0.82, x + w * 0.38, y + h * 0.94, x + w * 0.26, y + h);
    p.lineTo(x + w * 0.74, y + h);
    p.cubicTo(x + w * 0.62, y + h * 0.94, x + w * 0.54, y + h * 0.82, x + w * 0.53, y + h * 0.62);
    p.closeSubpath();
    return p;
}

// The pixel size is rounded and kept at least 1, so a very small request still gives a usable
// font. For example, 0.4 gives 1.
QFont serifFont(qreal pixelSize, bool bold = true) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    return f;
}

// The pixmap has size × dpr device pixels and reports `size` as its logical size, so callers paint
// in logical coordinates.
QPixmap blank(QSize size, qreal dpr) {
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void paintFelt(QPainter& p, const QRectF& r, const QColor& centre, const QColor& edge) {
    // The radius is 0.7 of the longer side, so the corners come close to the edge colour.
    QRadialGradient g(r.center(), qMax(r.width(), r.height()) * 0.7);
    g.setColorAt(0.0, centre);
    g.setColorAt(1.0, edge);
    p.fillRect(r, g);
    // A faint weave so the baize does not look like flat paint.
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 9), 1));
    // Each weave line rises at 45° from the bottom edge, 4 px apart. They start one height left of
    // the rectangle so the lower-left corner is covered too.
    for (qreal x = r.left() - r.height(); x < r.right(); x += 4)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
}

} // namespace

void PaintSuit(QPainter& p, Suit suit, const QRectF& b) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
    p.setBrush(red ? kCardRed : kCardBlack);
    const qreal w = b.width(), h = b.height(), x = b.left(), y = b.top();
    switch (suit) {
    case Suit::Hearts:
        p.drawPath(heartPath(b));
        break;
    // Four quadratic curves pass through top, right (0.92w), bottom and left (0.08w), so the
    // diamond's sides bow inward.
    case Suit::Diamonds: {
        QPainterPath d;
        d.moveTo(x + w / 2, y);
        d.quadTo(x + w * 0.72, y + h * 0.30, x + w * 0.92, y + h / 2);
        d.quadTo(x + w * 0.72, y + h * 0.70, x + w / 2, y + h);
        d.quadTo(x + w * 0.28, y + h * 0.70, x + w * 0.08, y + h / 2);
        d.quadTo(x + w * 0.28, y + h * 0.30, x + w / 2, y);
        p.drawPath(d);
        break;
    }
    case Suit::Spades: {
        // An upside-down heart over a flared stem.
        QTransform flip;
        // The flip maps y' to 2y + 0.78h - y', which turns the heart's box over in place. For
        // example, with y = 0 and h = 10, the heart's tip at 7.8 moves to 0 and its top at 0 moves
        // to 7.8.
        flip.translate(0, y * 2 + h * 0.78);
        flip.scale(1, -1);
        p.drawPath(flip.map(heartPath(QRectF(x, y, w, h * 0.78))));
        p.drawPath(stemPath(b));
        break;
    }
    case Suit::Clubs: {
        // There are three lobes of radius w/4. The two side lobes sit 1.05r either side of the
        // middle, so their centres are 2.1r apart, and a small rectangle bridges the gap above the
        // stem.
        const qreal r = w * 0.25;
        p.drawEllipse(QPointF(x + w / 2, y + r + h * 0.01), r, r);
        p.drawEllipse(QPointF(x + w / 2 - r * 1.05, y + h * 0.50), r, r);
        p.drawEllipse(QPointF(x + w / 2 + r * 1.05, y + h * 0.50), r, r);
        p.drawRect(QRectF(x + w / 2 - r * 0.5, y + h * 0.35, r, h * 0.2));
        p.drawPath(stemPath(b));
        break;
    }
    }
    p.restore();
}

// The sizes follow the card's width. For the 44-wide card of the program picture, the corner
// radius is 3.52, the index is 8.8 px high and the centre pip is 20.24 wide.
void PaintCard(QPainter& p, const QRectF& rect, const QString& rank, Suit suit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal radius = rect.width() * 0.08;
    // Soft shadow first, then the card.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the card's own shape offset (2, 3) in translucent black, drawn first so the
    // card covers most of it.
    p.drawRoundedRect(rect.translated(2, 3), radius, radius);
    QLinearGradient face(rect.topLeft(), rect.bottomRight());
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(238, 236, 228));
    p.setBrush(face);
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.drawRoundedRect(rect, radius, radius);

    const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
    const qreal index = rect.width() * 0.2;
    QFont f = serifFont(index);
    p.setFont(f);
    p.setPen(red ? kCardRed : kCardBlack);
    const QRectF rankBox(rect.left() + rect.width() * 0.04, rect.top() + rect.height() * 0.03, index * 1.3,
                         index * 1.1);
    p.drawText(rankBox, Qt::AlignHCenter | Qt::AlignVCenter, rank);
    PaintSuit(p, suit,
              QRectF(rankBox.center().x() - index * 0.4, rankBox.bottom(), index * 0.8, index * 0.8));
    // The same index upside down in the far corner.
    p.save();
    // Turning 180° about the card's centre puts the same rank box and suit in the bottom-right
    // corner, upside down.
    p.translate(rect.center());
    p.rotate(180);
    p.translate(-rect.center());
    p.drawText(rankBox, Qt::AlignHCenter | Qt::AlignVCenter, rank);
    PaintSuit(p, suit,
              QRectF(rankBox.center().x() - index * 0.4, rankBox.bottom(), index * 0.8, index * 0.8));
    p.restore();

    const qreal pip = rect.width() * 0.46;
    // The centre pip is 10% taller than wide and centred on the card.
    PaintSuit(p, suit, QRectF(rect.center().x() - pip / 2, rect.center().y() - pip * 0.55, pip, pip * 1.1));
    p.restore();
}

void PaintChipStack(QPainter& p, const QPointF& base, qreal width, int chips, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = width * 0.32; // the ellipse of a chip seen from the side
    const qreal step = width * 0.11;
    // Chips are drawn from the bottom up, each raised by `step`, so each chip's top covers all but
    // the edge band of the chip below. For example, width 30 gives an ellipse 9.6 tall and a step
    // of 3.3, so five chips put the top chip 13.2 above `base`.
    for (int i = 0; i < chips; ++i) {
        const QPointF c(base.x(), base.y() - i * step);
        const QRectF top(c.x() - width / 2, c.y() - h / 2, width, h);
        // Edge: the chip's colour with cream spots.
        p.setPen(Qt::NoPen);
        p.setBrush(colour.darker(135));
        p.drawRect(QRectF(top.left(), c.y(), width, step));
        p.drawEllipse(top.translated(0, step));
        p.setBrush(kCream);
        for (int s = -2; s <= 2; ++s) {
            const qreal sx = c.x() + s * width * 0.2;
            p.drawRect(QRectF(sx - width * 0.04, c.y() + step * 0.15, width * 0.08, step * 0.75));
        }
        QRadialGradient g(c, width / 2);
        g.setColorAt(0, colour.lighter(125));
        g.setColorAt(1, colour);
        p.setBrush(g);
        p.setPen(QPen(colour.darker(160), 0.6));
        p.drawEllipse(top);
    }
    // Inlay of the top chip.
    const QPointF c(base.x(), base.y() - (chips - 1) * step);
    p.setPen(QPen(kCream, 0.8, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, width * 0.32, h * 0.32);
    p.restore();
}

QPixmap ProgramPicture(qreal dpr) {
    QPixmap pixmap = blank(kProgramPictureSize, dpr);
    err::Guarded(QStringLiteral("ShellArt.ProgramPicture"), 0, [&] {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRectF r(0, 0, kProgramPictureSize.width(), kProgramPictureSize.height());
        paintFelt(p, r, QColor(18, 120, 48), QColor(4, 52, 20));
        // Two cards fanned: a blackjack.
        p.save();
        // Each card is drawn centred on the origin, so the translate and rotate turn it about its
        // own centre.
        p.translate(30, 52);
        p.rotate(-12);
        PaintCard(p, QRectF(-22, -31, 44, 62), QStringLiteral("K"), Suit::Hearts);
        p.restore();
        p.save();
        p.translate(50, 58);
        p.rotate(10);
        PaintCard(p, QRectF(-22, -31, 44, 62), QStringLiteral("A"), Suit::Spades);
        p.restore();
        PaintChipStack(p, QPointF(24, 142), 30, 5, QColor(170, 20, 30));
        PaintChipStack(p, QPointF(57, 146), 30, 3, QColor(35, 35, 40));
        p.setPen(kGold);
        p.setFont(serifFont(11));
        p.drawText(QRectF(0, 100, r.width(), 14), Qt::AlignCenter, QStringLiteral("21"));
    });
    return pixmap;
}

QPixmap SplashPicture(qreal dpr) {
    QPixmap pixmap = blank(kSplashSize, dpr);
    err::Guarded(QStringLiteral("ShellArt.SplashPicture"), 0, [&] {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRectF r(0, 0, kSplashSize.width(), kSplashSize.height());
        paintFelt(p, r, QColor(20, 150, 56), QColor(0, 64, 16));

        // Gold frame like the rail of a table.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGold, 2));
        p.drawRoundedRect(r.adjusted(7, 7, -7, -7), 10, 10);
        p.setPen(QPen(QColor(222, 188, 96, 110), 1));
        p.drawRoundedRect(r.adjusted(12, 12, -12, -12), 7, 7);

        // Title and line under it.
        p.setFont(serifFont(50));
        // The title is drawn twice: first in translucent black, offset (2, 3), as a shadow, then
        // in gold over it.
        p.setPen(QColor(0, 0, 0, 110));
        const QRectF title(0, 28, r.width(), 64);
        p.drawText(title.translated(2, 3), Qt::AlignCenter, err::ProgramTitle());
        p.setPen(kGold);
        p.drawText(title, Qt::AlignCenter, err::ProgramTitle());
        p.setFont(serifFont(16, false));
        p.setPen(kCream);
        p.drawText(QRectF(0, 92, r.width(), 24), Qt::AlignCenter, QStringLiteral("Blackjack Game & Trainer"));

        // A fanned blackjack in the middle, chips at each side.
        const struct {
            qreal angle;
            qreal dx;
            const char* rank;
            Suit suit;
        } fan[] = {{-16, -44, "10", Suit::Diamonds}, {0, 0, "K", Suit::Hearts}, {16, 44, "A", Suit::Spades}};
        for (const auto& card : fan) {
            p.save();
            // The outer cards lie 44 px either side of the centre and are lowered by 44 × 0.12 =
            // 5.28 px, so with their ±16° tilt the three cards follow an arc.
            p.translate(r.center().x() + card.dx, 198 + qAbs(card.dx) * 0.12);
            p.rotate(card.angle);
            PaintCard(p, QRectF(-33, -46, 66, 92), QString::fromLatin1(card.rank), card.suit);
            p.restore();
        }
        PaintChipStack(p, QPointF(78, 246), 46, 6, QColor(170, 20, 30));
        PaintChipStack(p, QPointF(128, 252), 46, 3, QColor(30, 30, 34));
        PaintChipStack(p, QPointF(330, 252), 46, 4, QColor(20, 110, 50));
        PaintChipStack(p, QPointF(380, 246), 46, 7, QColor(110, 40, 150));

        p.setFont(serifFont(11, false));
        p.setPen(kCream);
        p.drawText(QRectF(20, 256, r.width() - 40, 18), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Version ") + err::VersionText());
    });
    return pixmap;
}

} // namespace shellart
