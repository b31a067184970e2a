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
    if (!target_) return;
    home_->activateWindow();
    target_->setFocus(Qt::OtherFocusReason);
}
