#pragma once
// Small painting tools shared by the artwork: canvases at a device pixel ratio, gold and wood, engraved
// lettering, brass screws and text set along an arc.

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace art {

// Paints a picture of the given logical size at the device pixel ratio; the painter works in logical pixels.
QPixmap Paint(QSize size, qreal dpr, const std::function<void(QPainter&)>& paint);

QFont SerifFont(qreal pixelSize, bool bold = false, bool italic = false);
QFont SansFont(qreal pixelSize, bool bold = false);

QLinearGradient GoldGradient(const QRectF& r);
QLinearGradient BrassGradient(const QRectF& r);

// Wood grain over a shape; the same seed gives the same grain.
void FillWood(QPainter& p, const QPainterPath& shape, const QRectF& bounds, unsigned seed,
              const QColor& base);
// Fine speckle of a cloth, for when no cloth tile is available.
void Speckle(QPainter& p, const QRectF& r, unsigned seed, int count, const QColor& light, const QColor& dark);

// Text with a dark line under it and a highlight over it, as if stamped into the surface.
void EngravedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& font,
                  const QBrush& face, const QColor& shadow = QColor(0, 0, 0, 160));
void Screw(QPainter& p, const QPointF& c, qreal r = 2.6);
// Letters centred on the lowest point of a circle around centre, reading left to right.
void TextOnArc(QPainter& p, const QPointF& centre, qreal radius, const QString& text, const QFont& font,
               const QBrush& brush, qreal letterSpacing = 0);
// An inset window: dark glass with a bevelled edge.
void InsetWindow(QPainter& p, const QRectF& r, qreal radius = 3);

} // namespace art
