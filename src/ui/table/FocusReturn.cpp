#include "ui/table/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FocusReturn::FocusReturn(QWidget* home, std::function<void()> takeKeys)
    : QObject(home), home_(home), takeKeys_(std::move(takeKeys)) {
    qApp->installEventFilter(this);
}

FocusReturn::~FocusReturn() {
    qApp->removeEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && watched == home_ && keysPending_) {
        keysPending_ = false;
        QTimer::singleShot(0, this, [this] {
            if (home_ && !QApplication::activeModalWidget()) takeKeys_();
        });
    }
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget != home_ && widget->isWindow() && widget->isModal()) {
            QWidget* owner = widget->parentWidget() ? widget->parentWidget()->window() : home_.data();
            // Once the box is gone and whatever closed it has run (a box may open another).
            QPointer<QWidget> guarded(owner);
            QTimer::singleShot(0, this, [this, guarded] {
                if (guarded) giveBack(guarded);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void FocusReturn::giveBack(QWidget* owner) {
    if (!owner->isVisible() || owner->isMinimized()) return;
    // Another box is up (or the owner's own box opened a second one): its closing gives the keys back.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != owner) return;
    if (owner != home_) {
        owner->activateWindow();
        return;
    }
    // A window left open beside the table (help, simulation) that the player is using keeps the keys.
    QWidget* active = QApplication::activeWindow();
    if (active && active != home_ && active->isVisible() && !active->isModal()) return;
    if (!takeKeys_) return;
    if (home_->isActiveWindow()) {
        takeKeys_();
        return;
    }
    // The keys go to the table once the activation has arrived: it hands the focus to the window's last
    // focus widget, which inside the table's view is the view itself.
    keysPending_ = true;
    home_->activateWindow();
}
