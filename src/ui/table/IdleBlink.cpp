#include "ui/table/IdleBlink.h"

#include <QEvent>

IdleBlink::IdleBlink(QWidget* window, std::function<void(bool)> light, std::chrono::milliseconds interval,
                     std::chrono::milliseconds limit)
    : QObject(window), window_(window), light_(std::move(light)), limit_(limit) {
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    window_->installEventFilter(this);
}

void IdleBlink::Start() {
    wanted_ = true;
    lit_ = true;
    light_(true);
    resume();
}

void IdleBlink::Stop() {
    wanted_ = false;
    timer_.stop();
}

bool IdleBlink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && wanted_ &&
        (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange)) {
        // The player coming back to the window earns a fresh spell of blinking.
        if (windowAwake())
            resume();
        else
            rest();
    }
    return QObject::eventFilter(watched, event);
}

bool IdleBlink::windowAwake() const {
    return window_->isActiveWindow() && !window_->isMinimized() && window_->isVisible();
}

void IdleBlink::resume() {
    if (!wanted_ || !windowAwake()) return rest();
    since_.start();
    if (!timer_.isActive()) timer_.start();
}

void IdleBlink::rest() {
    timer_.stop();
    if (wanted_ && !lit_) {
        lit_ = true;
        light_(true);
    }
}

void IdleBlink::tick() {
    if (since_.hasExpired(limit_.count())) return rest();
    lit_ = !lit_;
    light_(lit_);
}
