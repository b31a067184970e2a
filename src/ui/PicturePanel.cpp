#include "ui/PicturePanel.h"

#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <cmath>

PicturePanel::PicturePanel(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void PicturePanel::setPicture(const QPixmap& picture, bool resizeToPicture) {
    picture_ = picture;
    base_ = QPixmap();
    if (resizeToPicture && !picture.isNull()) resize(picture.deviceIndependentSize().toSize());
    update();
}

void PicturePanel::setTile(const QPixmap& tile) {
    tile_ = tile;
    base_ = QPixmap();
    update();
}

void PicturePanel::setBackgroundColor(const QColor& color) {
    background_ = color;
    base_ = QPixmap();
    update();
}

void PicturePanel::setUnderlay(std::function<void(QPainter&, const QRect&)> painter) {
    underlay_ = std::move(painter);
    base_ = QPixmap();
    update();
}

int PicturePanel::drawPixmap(const QPointF& pos, const QPixmap& pixmap, bool shadow) {
    // A picture drawn again at the same place covers the older one: keep only the newer, so redrawing
    // the table over and over never piles up.
    const QSizeF size = pixmap.deviceIndependentSize();
    drawing_.removeIf([&](const Item& old) {
        return old.kind == Item::Pixmap && old.source.isEmpty() && old.pos == pos &&
               old.pixmap.deviceIndependentSize() == size;
    });
    Item item;
    item.kind = Item::Pixmap;
    item.pos = pos;
    item.pixmap = pixmap;
    item.shadow = shadow;
    drawing_.append(item);
    update(QRectF(pos, pixmap.deviceIndependentSize()).toAlignedRect().adjusted(-2, -2, 4, 4));
    return int(drawing_.size()) - 1;
}

int PicturePanel::drawPixmapPart(const QPointF& pos, const QPixmap& pixmap, const QRectF& source) {
    Item item;
    item.kind = Item::Pixmap;
    item.pos = pos;
    item.pixmap = pixmap;
    item.source = source;
    drawing_.append(item);
    update(QRectF(pos, source.size()).toAlignedRect().adjusted(-1, -1, 1, 1));
    return int(drawing_.size()) - 1;
}

void PicturePanel::fillRect(const QRectF& rect, const QColor& color) {
    Item item;
    item.kind = Item::FillRect;
    item.rect = rect;
    item.color = color;
    drawing_.append(item);
    update();
}

void PicturePanel::drawText(const QRectF& rect, const QString& text, const QFont& font, const QColor& color) {
    Item item;
    item.kind = Item::Text;
    item.rect = rect;
    item.text = text;
    item.font = font;
    item.color = color;
    drawing_.append(item);
    update();
}

void PicturePanel::moveItem(int index, const QPointF& pos) {
    if (index < 0 || index >= drawing_.size()) return;
    Item& item = drawing_[index];
    const QSizeF size = item.source.isEmpty() ? item.pixmap.deviceIndependentSize() : item.source.size();
    const QRect before = QRectF(item.pos, size).toAlignedRect();
    item.pos = pos;
    update(before.united(QRectF(pos, size).toAlignedRect()).adjusted(-3, -3, 5, 5));
}

void PicturePanel::clearDrawing() {
    if (drawing_.isEmpty()) return;
    drawing_.clear();
    update();
}

void PicturePanel::setLayer(const QString& name, const QList<Item>& items) {
    if (items.isEmpty())
        layers_.remove(name);
    else
        layers_.insert(name, items);
    update();
}

namespace {

// A point on whole device pixels: a picture drawn there is a plain copy, not a resampling.
QPointF Snapped(const QPointF& pos, qreal ratio) {
    return QPointF(std::round(pos.x() * ratio) / ratio, std::round(pos.y() * ratio) / ratio);
}

// The soft shadow under a card of the given size, painted once per size and ratio.
const QPixmap& CardShadow(const QSizeF& size, qreal ratio) {
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1x%2@%3").arg(size.width()).arg(size.height()).arg(ratio);
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QImage image((QSizeF(size.width() + 4, size.height() + 5) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 3; i >= 1; --i) {
            p.setBrush(QColor(0, 0, 0, 28));
            p.drawRoundedRect(QRectF(QPointF(i * 0.7, i * 0.9), size), 4 + i, 4 + i);
        }
    }
    return *cache.insert(key, QPixmap::fromImage(image));
}

} // namespace

void PicturePanel::paintItem(QPainter& painter, const Item& item, qreal ratio) {
    switch (item.kind) {
    case Item::Pixmap: {
        const QPointF at = Snapped(item.pos, ratio);
        // A card lies on cloth: a soft, slightly offset shadow gives it thickness.
        if (item.shadow) painter.drawPixmap(at, CardShadow(item.pixmap.deviceIndependentSize(), ratio));
        if (item.source.isEmpty())
            painter.drawPixmap(at, item.pixmap);
        else
            painter.drawPixmap(QRectF(at, item.source.size()), item.pixmap,
                               QRectF(item.source.topLeft() * item.pixmap.devicePixelRatio(),
                                      item.source.size() * item.pixmap.devicePixelRatio()));
        break;
    }
    case Item::FillRect:
        painter.fillRect(item.rect, item.color);
        break;
    case Item::RoundRect:
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(item.color);
        painter.drawRoundedRect(item.rect, 5, 5);
        painter.restore();
        break;
    case Item::Text:
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(item.font);
        painter.setPen(item.color);
        painter.drawText(item.rect, Qt::AlignCenter, item.text);
        painter.restore();
        break;
    }
}

void PicturePanel::paintLayers(QPainter& painter, qreal ratio, bool filled) {
    // Smoothing only where a picture is resampled: a picture of the panel's own pixel ratio lands on
    // whole pixels, and the hint would only keep the raster engine off its plain copies (it then blends
    // span by span and hands the spans to Qt's thread pool, on the way to the first paint).
    const auto smoothFor = [&](const QPixmap& pixmap) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, pixmap.devicePixelRatio() != ratio);
    };
    if (background_.isValid() && !filled) painter.fillRect(rect(), background_);
    if (!tile_.isNull()) {
        // Column by column from the top-left corner, each tile at its natural size.
        smoothFor(tile_);
        const QSizeF t = tile_.deviceIndependentSize();
        if (t.width() >= 1 && t.height() >= 1)
            for (qreal x = 0; x <= width(); x += t.width())
                for (qreal y = 0; y <= height(); y += t.height())
                    painter.drawPixmap(QPointF(x, y), tile_);
    }
    if (underlay_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        underlay_(painter, rect());
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (!picture_.isNull()) {
        smoothFor(picture_);
        painter.drawPixmap(QPointF(0, 0), picture_);
    }
}

bool PicturePanel::hasBackground() const {
    return background_.isValid() || !tile_.isNull() || underlay_ || !picture_.isNull();
}

const QPixmap& PicturePanel::base(qreal ratio) {
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!base_.isNull() && base_.size() == pixels && base_.devicePixelRatio() == ratio) return base_;
    base_ = QPixmap();
    if (!hasBackground() || pixels.isEmpty()) return base_;
    // A panel that shows nothing but a picture of its own size and pixel ratio has that picture as its
    // background: composing a copy of it would cost a new block of memory and a pass over it, most of all
    // for the felt, on the way to the first paint.
    if (!background_.isValid() && tile_.isNull() && !underlay_ && picture_.size() == pixels &&
        picture_.devicePixelRatio() == ratio) {
        base_ = picture_;
        return base_;
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // An opaque colour fills the picture in one pass, instead of clearing it first and painting over.
    const bool opaque = background_.isValid() && background_.alpha() == 255;
    image.fill(opaque ? background_ : QColor(Qt::transparent));
    {
        QPainter painter(&image);
        paintLayers(painter, ratio, opaque);
    }
    // Kept in the premultiplied format even when every pixel is opaque: converted to the screen's opaque
    // format it would no longer be copied plainly onto the window's surface but blended span by span.
    base_ = QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
    return base_;
}

void PicturePanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Drawn larger than laid out (a scaled table), pictures are resampled: smoothly, as they were painted.
    // At the laid-out size every picture lands on whole device pixels and smoothing changes no pixel, but
    // the hint (which the table's view passes down to us) keeps the raster engine off its plain copies:
    // it blends every picture span by span and hands the spans to Qt's thread pool, several wake-ups of
    // other threads per card in each frame of a glide.
    const bool unscaled = painter.deviceTransform().type() <= QTransform::TxTranslate;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !unscaled);
    const qreal ratio = renderRatio();
    // A panel of one colour is filled straight away: a picture of it would cost its memory and a pass
    // over it before the first paint, and is copied no faster than the colour is filled.
    const bool plain = background_.isValid() && background_.alpha() == 255 && tile_.isNull() && !underlay_ &&
                       picture_.isNull() && unscaled;
    // The panel's first paint, on the way to the window's first appearance, draws the background's layers
    // straight onto the window: composing them into one picture first would cost fresh memory and a pass
    // more. The picture the later paints (the frames of a glide) copy is composed on the next turn of the
    // event loop, once the window is up.
    const bool direct = !plain && unscaled && !painted_ && base_.isNull() && hasBackground();
    if (!painted_) {
        painted_ = true;
        if (direct) QTimer::singleShot(0, this, [this] { base(renderRatio()); });
    }
    static const QPixmap none;
    const QPixmap& background = plain || direct ? none : base(ratio);
    const auto paintAll = [&] {
        if (plain) painter.fillRect(rect(), background_);
        if (direct) {
            painter.save();
            paintLayers(painter, ratio, false);
            painter.restore();
        }
        if (!background.isNull()) painter.drawPixmap(QPointF(0, 0), background);
        for (const Item& item : drawing_)
            paintItem(painter, item, ratio);
        for (const auto& items : layers_)
            for (const Item& item : items)
                paintItem(painter, item, ratio);
    };
    // A region of several rectangles (a panel around an opaque child, or two labels changed at once) is
    // painted one rectangle at a time: the raster engine copies pictures plainly only inside a
    // rectangular clip, and otherwise falls back to the span blending that wakes the thread pool.
    const QRegion& region = event->region();
    if (region.rectCount() <= 1 || !unscaled) {
        paintAll();
        return;
    }
    for (const QRect& part : region) {
        painter.setClipRect(part);
        paintAll();
    }
}

void PicturePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    base_ = QPixmap();
}

void PicturePanel::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event);
}
void PicturePanel::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event);
}
void PicturePanel::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event);
}
void PicturePanel::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit mouseLeft();
}
void PicturePanel::mouseDoubleClickEvent(QMouseEvent* event) {
    emit mouseDoubleClicked(event);
}

void PicturePanel::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event);
    if (!event->isAccepted()) QWidget::keyPressEvent(event);
}

void PicturePanel::keyReleaseEvent(QKeyEvent* event) {
    emit keyReleased(event);
    if (!event->isAccepted()) QWidget::keyReleaseEvent(event);
}
