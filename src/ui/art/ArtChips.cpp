// Casino chips: the 13-pixel stack chips of the felt, seen from the side, and large chips seen from
// above for the chip rack. The colours are the usual ones: 1 white, 5 red, 25 green, 100 black,
// 1000 purple with yellow spots, 10000 orange with grey spots.

#include "ui/art/ArtCommon.h"
#include "ui/art/Artwork.h"

#include <QtMath>

namespace art {

ChipColors ColorsOf(int denomination) {
    switch (denomination) {
    case 1:
        return {QColor(0xf3, 0xf1, 0xea), QColor(0x1e, 0x4f, 0xc8), QColor(0x1e, 0x4f, 0xc8),
                QColor(0x14, 0x2e, 0x78)};
    case 5:
        return {QColor(0xc4, 0x1a, 0x26), QColor(0xfa, 0xfa, 0xfa), QColor(0xfa, 0xfa, 0xfa),
                QColor(0x9a, 0x10, 0x1a)};
    case 25:
        return {QColor(0x17, 0x86, 0x3a), QColor(0xfa, 0xfa, 0xfa), QColor(0xfa, 0xfa, 0xfa),
                QColor(0x0e, 0x5c, 0x26)};
    case 100:
        return {QColor(0x1b, 0x1b, 0x1d), QColor(0xf5, 0xf5, 0xf5), QColor(0xd9, 0xb8, 0x50),
                QColor(0x1b, 0x1b, 0x1d)};
    case 1000:
        return {QColor(0x64, 0x28, 0x8e), QColor(0xf6, 0xcd, 0x1c), QColor(0xf6, 0xcd, 0x1c),
                QColor(0x4a, 0x1a, 0x6c)};
    default:
        return {QColor(0xea, 0x78, 0x1a), QColor(0x9c, 0x9c, 0xa0), QColor(0x8a, 0x8a, 0x90),
                QColor(0x8a, 0x40, 0x08)};
    }
}

QString ChipLabel(int denomination) {
    if (denomination >= 10000) return QStringLiteral("10K");
    if (denomination >= 1000) return QStringLiteral("1000");
    return QString::number(denomination);
}

void PaintChipFace(QPainter& p, const QPointF& c, qreal radius, int denomination) {
    const ChipColors col = ColorsOf(denomination);
    p.save();
    // Body with a faint dome of light.
    QRadialGradient body(c - QPointF(radius * 0.35, radius * 0.45), radius * 1.5);
    body.setColorAt(0, col.body.lighter(135));
    body.setColorAt(0.55, col.body);
    body.setColorAt(1, col.body.darker(150));
    p.setPen(QPen(col.body.darker(220), qMax(0.5, radius * 0.04)));
    p.setBrush(body);
    p.drawEllipse(c, radius, radius);
    // Six edge spots, the mark of a real clay chip.
    p.setPen(Qt::NoPen);
    p.setBrush(col.spots);
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 60.0 + 15.0);
        p.drawRect(QRectF(-radius * 0.17, -radius, radius * 0.34, radius * 0.27));
        p.restore();
    }
    // The inlay: a dashed ring and a cream centre with the value.
    p.setBrush(Qt::NoBrush);
    QPen ring(col.inlay, qMax(0.5, radius * 0.06), Qt::DashLine);
    ring.setDashPattern({2.0, 1.4});
    p.setPen(ring);
    p.drawEllipse(c, radius * 0.68, radius * 0.68);
    QRadialGradient inlay(c - QPointF(radius * 0.2, radius * 0.25), radius * 0.7);
    inlay.setColorAt(0, QColor(0xff, 0xfd, 0xf4));
    inlay.setColorAt(1, QColor(0xe6, 0xdf, 0xcc));
    p.setPen(QPen(col.body.darker(130), qMax(0.4, radius * 0.03)));
    p.setBrush(inlay);
    p.drawEllipse(c, radius * 0.56, radius * 0.56);
    if (radius >= 8) {
        const QString label = ChipLabel(denomination);
        QFont f = SansFont(radius * (label.size() >= 4 ? 0.40 : label.size() == 3 ? 0.48 : 0.62), true);
        p.setFont(f);
        p.setPen(col.text);
        p.drawText(QRectF(c.x() - radius, c.y() - radius, radius * 2, radius * 2), Qt::AlignCenter, label);
    }
    p.restore();
}

} // namespace art

QPixmap Artwork::chip(int denomination, qreal dpr) {
    return cached(QStringLiteral("chip%1").arg(denomination), dpr, [denomination](qreal r) {
        return art::Paint(kChipDrawnSize, r, [denomination](QPainter& p) {
            p.scale(qreal(kChipDrawnSize.width()) / kChipSize.width(),
                    qreal(kChipDrawnSize.height()) / kChipSize.height());
            const art::ChipColors col = art::ColorsOf(denomination);
            // Seen from the side: a 10-pixel top and a 3-pixel edge, which is what shows of each chip
            // under the next one in a stack.
            const QRectF top(0.5, 0.5, 12, 9.4);
            const QRectF bottom = top.translated(0, 2.8);
            QPainterPath edge;
            edge.moveTo(top.left(), top.center().y());
            edge.arcTo(bottom, 180, 180);
            edge.lineTo(top.right(), top.center().y());
            edge.arcTo(top, 0, -180);
            edge.closeSubpath();
            p.setPen(QPen(col.body.darker(260), 0.5));
            p.setBrush(col.body.darker(125));
            p.drawPath(edge);
            p.setPen(Qt::NoPen);
            p.setBrush(col.spots);
            p.save();
            p.setClipPath(edge);
            for (qreal x : {2.2, 5.7, 9.2})
                p.drawRect(QRectF(x, top.center().y() + 1.5, 1.6, 6));
            p.restore();
            QRadialGradient face(top.center() - QPointF(2, 2), 8);
            face.setColorAt(0, col.body.lighter(130));
            face.setColorAt(1, col.body);
            p.setPen(QPen(col.body.darker(230), 0.5));
            p.setBrush(face);
            p.drawEllipse(top);
            // Spots on the rim of the top face, and the inlay.
            p.setPen(QPen(col.spots, 1.3, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 6; ++i)
                p.drawArc(top.adjusted(0.7, 0.6, -0.7, -0.6), int((i * 60 + 10) * 16), 18 * 16);
            p.setPen(QPen(col.body.darker(140), 0.4));
            p.setBrush(QColor(0xf4, 0xef, 0xe0));
            p.drawEllipse(top.center(), 3.2, 2.4);
            p.setPen(Qt::NoPen);
            p.setBrush(col.inlay.alpha() ? col.text : col.text);
            p.drawEllipse(top.center(), 1.0, 0.75);
        });
    });
}
