// The panels of the bottom row and the status plate.

#include "ui/art/ArtCommon.h"
#include "ui/art/Artwork.h"

namespace {

const QColor kCream(0xf6, 0xea, 0xc4);

void woodPanel(QPainter& p, const QSize& size, unsigned seed) {
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QPainterPath shape;
    shape.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    art::FillWood(p, shape, r, seed, QColor(0x5a, 0x2c, 0x16));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x1c, 0x0c, 0x04), 1));
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 220, 170, 50), 1));
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
}

void feltRecess(QPainter& p, const QRectF& r, qreal radius) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 170, 60));
    p.drawRoundedRect(r.translated(0.6, 0.8), radius, radius);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRoundedRect(r.translated(-0.6, -0.6), radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x06, 0x3a, 0x1c));
    g.setColorAt(1, QColor(0x0c, 0x5a, 0x2c));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

// A leather button with gold lettering; the hot key's letter is underlined.
void button(QPainter& p, const QRectF& r, const QString& caption, int hotIndex, bool lit) {
    const QRectF b = r.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(b.translated(1, 1.4), 6, 6);
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    if (lit) {
        g.setColorAt(0, QColor(0xf2, 0x5a, 0x48));
        g.setColorAt(0.5, QColor(0xc0, 0x1c, 0x22));
        g.setColorAt(1, QColor(0x86, 0x0c, 0x12));
    } else {
        g.setColorAt(0, QColor(0xa8, 0x2a, 0x2a));
        g.setColorAt(0.5, QColor(0x76, 0x10, 0x16));
        g.setColorAt(1, QColor(0x48, 0x06, 0x0a));
    }
    p.setBrush(g);
    p.setPen(QPen(QBrush(art::GoldGradient(b)), lit ? 1.8 : 1.3));
    p.drawRoundedRect(b, 6, 6);
    // Glass sheen on the upper half.
    QLinearGradient sheen(b.topLeft(), QPointF(b.left(), b.center().y()));
    sheen.setColorAt(0, QColor(255, 255, 255, lit ? 90 : 55));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRoundedRect(b.adjusted(2.5, 2, -2.5, -b.height() / 2), 4, 4);
    if (lit) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 230, 140, 120), 3));
        p.drawRoundedRect(b.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    }
    const QFont font = art::SerifFont(15, true);
    const QColor ink = lit ? QColor(0xff, 0xfb, 0xe8) : QColor(0xf4, 0xd9, 0x8a);
    art::EngravedText(p, b, Qt::AlignCenter, caption, font, ink, QColor(0, 0, 0, 200));
    const QFontMetricsF fm(font);
    const qreal textLeft = b.center().x() - fm.horizontalAdvance(caption) / 2;
    const qreal x0 = textLeft + fm.horizontalAdvance(caption.left(hotIndex));
    const qreal x1 = x0 + fm.horizontalAdvance(caption.mid(hotIndex, 1));
    const qreal y = b.center().y() + fm.ascent() / 2 + 2.5;
    p.setPen(QPen(ink, 1.1));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
}

void chipSlot(QPainter& p, const QRectF& r, const QList<int>& fan, int denomination, bool lit) {
    feltRecess(p, r.adjusted(1, 1, -1, -1), 7);
    if (lit) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xff, 0xdc, 0x6a), 2));
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 7, 7);
        p.setPen(QPen(QColor(0xff, 0xdc, 0x6a, 90), 4));
        p.drawRoundedRect(r.adjusted(3.5, 3.5, -3.5, -3.5), 6, 6);
    }
    const qreal radius = qMin(r.height(), r.width()) / 2 - 3.5;
    for (const int dx : fan) {
        const QPointF c = r.center() + QPointF(dx, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawEllipse(c + QPointF(1.2, 1.8), radius, radius);
        art::PaintChipFace(p, c, radius, denomination);
        if (lit) {
            p.setBrush(QColor(255, 255, 220, 40));
            p.drawEllipse(c, radius, radius);
        }
    }
}

} // namespace

QPixmap Artwork::statusPlate(qreal dpr) {
    return cached(QStringLiteral("status"), dpr, [](qreal r) {
        return art::Paint(kStatusSize, r, [](QPainter& p) {
            const QRectF all(0, 0, kStatusSize.width(), kStatusSize.height());
            QPainterPath shape;
            shape.addRoundedRect(all.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
            QLinearGradient leather(all.topLeft(), all.bottomRight());
            leather.setColorAt(0, QColor(0x17, 0x52, 0x2e));
            leather.setColorAt(1, QColor(0x0a, 0x2e, 0x18));
            p.fillPath(shape, leather);
            art::Speckle(p, all, 3, 2600, QColor(255, 255, 255, 12), QColor(0, 0, 0, 30));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QBrush(art::BrassGradient(all)), 2.2));
            p.drawPath(shape);
            p.setPen(QPen(QColor(0xd8, 0xb2, 0x5e, 150), 0.6));
            p.drawRoundedRect(all.adjusted(3.5, 3.5, -3.5, -3.5), 5, 5);
            art::InsetWindow(p, QRectF(6, 4, 149, 22), 4);
            // Thin rules between the lines of the game's facts.
            p.setPen(QPen(QColor(0xd8, 0xb2, 0x5e, 60), 0.6));
            for (qreal y : {41.0, 57.5, 74.5, 93.5})
                p.drawLine(QPointF(10, y), QPointF(151, y));
            art::InsetWindow(p, QRectF(10, 114, 144, 23), 2);
            art::InsetWindow(p, QRectF(8, 140, 145, 44), 4);
        });
    });
}

QPixmap Artwork::actionPanel(qreal dpr, bool lit) {
    return cached(lit ? QStringLiteral("action-lit") : QStringLiteral("action"), dpr, [lit](qreal r) {
        return art::Paint(kPanelSize, r, [lit](QPainter& p) {
            woodPanel(p, kPanelSize, 11);
            button(p, QRectF(3, 2, 112, 31), QStringLiteral("Hit"), 0, lit);
            button(p, QRectF(118, 2, 97, 31), QStringLiteral("Stand"), 0, lit);
            button(p, QRectF(3, 36, 112, 31), QStringLiteral("Double"), 0, lit);
            button(p, QRectF(118, 36, 97, 31), QStringLiteral("Split"), 1, lit);
            button(p, QRectF(3, 70, 112, 31), QStringLiteral("Surrender"), 2, lit);
            // The free corner carries the house's brass plaque.
            const QRectF plaque(121, 72, 91, 27);
            p.setPen(QPen(QColor(0x3a, 0x24, 0x08), 0.8));
            p.setBrush(art::BrassGradient(plaque));
            p.drawRoundedRect(plaque, 3, 3);
            art::Screw(p, plaque.topLeft() + QPointF(5, 13.5), 1.8);
            art::Screw(p, plaque.topRight() + QPointF(-5, 13.5), 1.8);
            art::EngravedText(p, plaque, Qt::AlignCenter, QStringLiteral("Feltmore"),
                              art::SerifFont(14, true, true), QColor(0x3a, 0x22, 0x06),
                              QColor(255, 240, 200, 140));
        });
    });
}

QPixmap Artwork::chipRack(qreal dpr, bool lit) {
    return cached(lit ? QStringLiteral("rack-lit") : QStringLiteral("rack"), dpr, [lit](qreal r) {
        return art::Paint(kPanelSize, r, [lit](QPainter& p) {
            woodPanel(p, kPanelSize, 23);
            chipSlot(p, QRectF(6, 5, 68, 41), {0}, 1, lit);
            chipSlot(p, QRectF(76, 5, 68, 41), {0}, 5, lit);
            chipSlot(p, QRectF(146, 5, 68, 41), {0}, 25, lit);
            chipSlot(p, QRectF(6, 58, 102, 40), {-20, 0, 20}, 100, lit);
            chipSlot(p, QRectF(111, 58, 102, 40), {-20, 0, 20}, 1000, lit);
            const QRectF hint(8, 46.5, 202, 11);
            art::EngravedText(p, hint, Qt::AlignCenter,
                              QStringLiteral("LEFT CLICK  +      RIGHT CLICK  \u2212"),
                              art::SansFont(8, true), QColor(0xf0, 0xd4, 0x86), QColor(0, 0, 0, 180));
        });
    });
}

QPixmap Artwork::superSevens(qreal dpr) {
    return cached(QStringLiteral("s7"), dpr, [](qreal r) {
        return art::Paint(kSideBetSize, r, [](QPainter& p) {
            woodPanel(p, kSideBetSize, 37);
            const QRectF title(3, 2, 113, 18);
            art::EngravedText(p, title, Qt::AlignCenter, QStringLiteral("SUPER 7's"),
                              art::SerifFont(14, true), art::GoldGradient(title));
            art::InsetWindow(p, QRectF(5, 21, 45, 17), 3);
            art::InsetWindow(p, QRectF(9, 68, 45, 16), 3);
            // The stake spot.
            const QPointF c(80, 50);
            feltRecess(p, QRectF(c.x() - 27, c.y() - 24, 54, 48), 24);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QBrush(art::GoldGradient(QRectF(53, 26, 54, 48))), 1.6));
            p.drawEllipse(c, 26, 23);
            art::EngravedText(p, QRectF(54, 28, 52, 16), Qt::AlignCenter, QStringLiteral("7 7 7"),
                              art::SerifFont(12, true), QColor(0xe8, 0x3a, 0x3a), QColor(0, 0, 0, 200));
            // The pay table at a size that can be read without leaning in, a little narrowed to fit.
            QFont pays = art::SansFont(10);
            pays.setStretch(90);
            art::EngravedText(p, QRectF(1, 84, 117, 11), Qt::AlignCenter,
                              QStringLiteral("7 pays 3 \u00b7 77 pays 50/100"), pays, kCream);
            art::EngravedText(p, QRectF(1, 94.5, 117, 11), Qt::AlignCenter,
                              QStringLiteral("777 pays 500/5000"), pays, kCream);
        });
    });
}

QPixmap Artwork::overUnder(qreal dpr) {
    return cached(QStringLiteral("ou"), dpr, [](qreal r) {
        return art::Paint(kSideBetSize, r, [](QPainter& p) {
            woodPanel(p, kSideBetSize, 41);
            const QRectF title(2, 3, 66, 18);
            art::EngravedText(p, title, Qt::AlignCenter, QStringLiteral("O/U 13"), art::SerifFont(14, true),
                              art::GoldGradient(title));
            art::InsetWindow(p, QRectF(4, 23, 46, 16), 3);
            art::InsetWindow(p, QRectF(3, 44, 40, 16), 3);
            art::InsetWindow(p, QRectF(10, 69, 46, 16), 3);
            art::EngravedText(p, QRectF(1, 88, 68, 13), Qt::AlignCenter, QStringLiteral("pays 1 to 1"),
                              art::SansFont(10, true), kCream);
            auto box = [&](const QRectF& b, const QString& word) {
                feltRecess(p, b, 5);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QBrush(art::GoldGradient(b)), 1.3));
                p.drawRoundedRect(b, 5, 5);
                art::EngravedText(p, QRectF(b.left(), b.bottom() - 13, b.width(), 12), Qt::AlignCenter, word,
                                  art::SansFont(8, true), kCream);
            };
            box(QRectF(71, 10, 41, 41), QStringLiteral("OVER"));
            box(QRectF(71, 57, 41, 41), QStringLiteral("UNDER"));
        });
    });
}

QPixmap Artwork::betPlate(qreal dpr) {
    return cached(QStringLiteral("betplate"), dpr, [](qreal r) {
        return art::Paint(kBetPlateSize, r, [](QPainter& p) {
            const QRectF all(0, 0, kBetPlateSize.width(), kBetPlateSize.height());
            p.setPen(QPen(QColor(0x3a, 0x24, 0x08), 1));
            p.setBrush(art::BrassGradient(all));
            p.drawRoundedRect(all.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 245, 210, 120), 0.8));
            p.drawRoundedRect(all.adjusted(3, 3, -3, -3), 5, 5);
            for (QPointF s : {QPointF(8, 8), QPointF(132, 8), QPointF(8, 95), QPointF(132, 95)})
                art::Screw(p, s, 2.4);
            const QColor ink(0x3a, 0x22, 0x06);
            const QColor light(255, 240, 200, 150);
            art::EngravedText(p, QRectF(14, 4, 112, 16), Qt::AlignCenter, QStringLiteral("BET"),
                              art::SerifFont(13, true), ink, light);
            art::InsetWindow(p, QRectF(13, 21, 114, 22), 4);
            art::EngravedText(p, QRectF(14, 55, 112, 18), Qt::AlignCenter, QStringLiteral("BALANCE"),
                              art::SerifFont(13, true), ink, light);
            art::InsetWindow(p, QRectF(10, 74, 120, 26), 4);
        });
    });
}
