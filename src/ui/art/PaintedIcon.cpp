/*
 * Wraps a painting function in a QIcon engine that draws the icon only when a size is asked for,
 * and keeps one pixmap per size and mode. paint() turns the target rectangle into device pixels
 * and asks pixmap() for that size. pixmap() scales the design canvas onto the requested size, runs
 * the function, and passes the greyed and selected modes through the application's style. Clones
 * share one painting function but copy the cache.
 */
#include "ui/art/PaintedIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <memory>

namespace {

class PaintedIconEngine : public QIconEngine {
public:
    // The function sits behind a shared_ptr so that clone() copies a pointer, not the callable.
    PaintedIconEngine(std::function<void(QPainter&)> paint, QSize design)
        : paint_(std::make_shared<std::function<void(QPainter&)>>(std::move(paint))), design_(design) {}

    QIconEngine* clone() const override { return new PaintedIconEngine(*this); }
    QString key() const override { return QStringLiteral("FeltmorePainted"); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        if (size.isEmpty()) return {};
        // The key packs width, height and mode into one number. For example, 32 × 32 Disabled
        // (mode 1) gives (32 << 32) | (32 << 8) | 1.
        const quint64 key = (quint64(size.width()) << 32) | (quint64(size.height()) << 8) | quint64(mode);
        auto it = cache_.constFind(key);
        if (it != cache_.constEnd()) return *it;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // The scale maps the design canvas onto the requested pixels. For example, a 16 × 16
            // design asked for at 32 × 32 is scaled by 2; a request of another shape is stretched
            // to fit.
            p.scale(qreal(size.width()) / design_.width(), qreal(size.height()) / design_.height());
            (*paint_)(p);
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        // Greyed (disabled) and selected looks come from the style, as for any other icon.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        // The cached pixmap is the one after the style's treatment, so each mode gets its own
        // entry.
        cache_.insert(key, pixmap);
        return pixmap;
    }

private:
    std::shared_ptr<std::function<void(QPainter&)>> paint_;
    QSize design_;
    QHash<quint64, QPixmap> cache_;
};

} // namespace

QIcon PaintedIcon(std::function<void(QPainter&)> paint, QSize design) {
    return QIcon(new PaintedIconEngine(std::move(paint), design));
}
