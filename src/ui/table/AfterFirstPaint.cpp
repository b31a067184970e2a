#include "ui/table/AfterFirstPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* widget, QObject* context, std::function<void()> then)
        : QObject(widget), context_(context), then_(std::move(then)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            if (context_) QTimer::singleShot(0, context_.data(), std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> context_;
    std::function<void()> then_;
};

} // namespace

void AfterFirstPaint(QWidget* widget, QObject* context, std::function<void()> then) {
    if (widget) new FirstPaintWatch(widget, context, std::move(then));
}
