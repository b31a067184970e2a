#include "ui/art/ArtCommon.h"

#include <QImage>
#include <QLinearGradient>
#include <QtMath>
#include <random>

namespace art {

QPixmap Paint(QSize size, qreal dpr, const std::function<void(QPainter&)>& paint) {
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(dpr, dpr);
        paint(p);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QFont SerifFont(qreal pixelSize, bool bold, bool italic) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleHint(QFont::Serif);
    return f;
}

QFont SansFont(qreal pixelSize, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QLinearGradient GoldGradient(const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(0xff, 0xf1, 0xb8));
    g.setColorAt(0.45, QColor(0xe4, 0xbb, 0x52));
    g.setColorAt(0.55, QColor(0xc8, 0x96, 0x2e));
    g.setColorAt(1.0, QColor(0xf2, 0xd2, 0x7a));
    return g;
}

QLinearGradient BrassGradient(const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(0xf3, 0xdc, 0x98));
    g.setColorAt(0.35, QColor(0xc9, 0x9a, 0x3c));
    g.setColorAt(0.7, QColor(0x8a, 0x62, 0x1c));
    g.setColorAt(1.0, QColor(0xd8, 0xb2, 0x5e));
    return g;
}

void FillWood(QPainter& p, const QPainterPath& shape, const QRectF& bounds, unsigned seed,
              const QColor& base) {
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    QLinearGradient g(bounds.topLeft(), bounds.bottomLeft());
    g.setColorAt(0, base.lighter(125));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(135));
    p.fillRect(bounds, g);
    std::minstd_rand rng(seed);
    std::uniform_real_distribution<qreal> u(0, 1);
    for (int i = 0; i < int(bounds.height() * 1.2) + 8; ++i) {
        const qreal y = bounds.top() + u(rng) * bounds.height();
        const qreal amp = 0.6 + u(rng) * 1.8, phase = u(rng) * 6.28, freq = 0.01 + u(rng) * 0.03;
        QPainterPath grain;
        grain.moveTo(bounds.left(), y);
        for (qreal x = bounds.left(); x <= bounds.right() + 4; x += 4)
            grain.lineTo(x, y + amp * qSin(phase + (x - bounds.left()) * freq));
        const bool dark = u(rng) < 0.6;
        p.setPen(
            QPen(dark ? QColor(0, 0, 0, 18 + int(u(rng) * 30)) : QColor(255, 220, 170, 14 + int(u(rng) * 20)),
                 0.4 + u(rng) * 0.9));
        p.drawPath(grain);
    }
    p.restore();
}

void Speckle(QPainter& p, const QRectF& r, unsigned seed, int count, const QColor& light,
             const QColor& dark) {
    std::minstd_rand rng(seed);
    std::uniform_real_distribution<qreal> u(0, 1);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        p.setBrush(u(rng) < 0.5 ? light : dark);
        p.drawRect(QRectF(r.left() + u(rng) * r.width(), r.top() + u(rng) * r.height(), 1, 1));
    }
    p.restore();
}

void EngravedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& font,
                  const QBrush& face, const QColor& shadow) {
    p.save();
    p.setFont(font);
    p.setPen(shadow);
    p.drawText(r.translated(0.8, 1.0), flags, text);
    QPainterPath path;
    // Text drawn through a path takes a gradient brush; position it as drawText would.
    const QFontMetricsF fm(font);
    const QRectF box = fm.boundingRect(r, flags, text);
    path.addText(QPointF(box.left(), box.top() + fm.ascent()), font, text);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(path);
    p.restore();
}

void Screw(QPainter& p, const QPointF& c, qreal r) {
    p.save();
    QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
    g.setColorAt(0, QColor(0xff, 0xf3, 0xc4));
    g.setColorAt(0.6, QColor(0xb8, 0x8a, 0x34));
    g.setColorAt(1, QColor(0x5c, 0x40, 0x10));
    p.setPen(QPen(QColor(0x3a, 0x28, 0x08), 0.5));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0x4a, 0x32, 0x0a), 0.7));
    p.drawLine(c + QPointF(-r * 0.6, r * 0.35), c + QPointF(r * 0.6, -r * 0.35));
    p.restore();
}

void TextOnArc(QPainter& p, const QPointF& centre, qreal radius, const QString& text, const QFont& font,
               const QBrush& brush, qreal letterSpacing) {
    const QFontMetricsF fm(font);
    qreal total = 0;
    for (const QChar ch : text)
        total += fm.horizontalAdvance(ch) + letterSpacing;
    total -= letterSpacing;
    // Angles measured from straight down; text runs from left (positive angle) to right.
    qreal angle = (total / 2) / radius;
    p.save();
    p.setFont(font);
    for (const QChar ch : text) {
        const qreal w = fm.horizontalAdvance(ch);
        const qreal mid = angle - (w / 2) / radius;
        const QPointF at(centre.x() - radius * qSin(mid), centre.y() + radius * qCos(mid));
        p.save();
        p.translate(at);
        p.rotate(-qRadiansToDegrees(mid));
        QPainterPath path;
        path.addText(QPointF(-w / 2, fm.ascent() / 2 - 1), font, QString(ch));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawPath(path.translated(0.7, 0.9));
        p.setBrush(brush);
        p.drawPath(path);
        p.restore();
        angle -= (w + letterSpacing) / radius;
    }
    p.restore();
}

void InsetWindow(QPainter& p, const QRectF& r, qreal radius) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 200, 70));
    p.drawRoundedRect(r.adjusted(0, 0, 1, 1), radius, radius);
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawRoundedRect(r.adjusted(-1, -1, 0, 0), radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x0a, 0x14, 0x0c));
    g.setColorAt(1, QColor(0x12, 0x26, 0x16));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

} // namespace art
