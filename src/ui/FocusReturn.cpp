#include "ui/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FocusReturn::FocusReturn(QWidget* home, QWidget* target) : QObject(home), home_(home), target_(target) {
    qApp->installEventFilter(this);
}

FocusReturn::~FocusReturn() {
    qApp->removeEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const QWidget* owner = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
        // Only boxes of the table itself: one over a window left open beside the table returns there.
        if (widget != home_ && widget->isWindow() && widget->isModal() && (!owner || owner == home_) &&
            !pending_) {
            // Once the box is gone and whatever closed it has run (a box may open another).
            pending_ = true;
            QTimer::singleShot(0, this, [this] { giveBack(); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void FocusReturn::giveBack() {
    pending_ = false;
    if (!home_ || !target_ || !home_->isVisible() || home_->isMinimized()) return;
    if (QApplication::activeModalWidget()) return; // another box is up; its closing gives the keys back
    // A window left open beside the table (help, simulation) that the player is using keeps the keys.
    QWidget* active = QApplication::activeWindow();
    if (active && active != home_ && active->isVisible() && !active->isModal()) return;
    home_->activateWindow();
    target_->setFocus(Qt::OtherFocusReason);
}
