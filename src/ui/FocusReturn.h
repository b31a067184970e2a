#pragma once
// Gives the keyboard back to a window when a modal box over it closes. A window manager usually hands
// the focus back to the box's parent, but not every one does, and with none at all the keys would go
// nowhere until the player clicked the table.

#include <QObject>
#include <QPointer>

class QWidget;

class FocusReturn : public QObject {
    Q_OBJECT
public:
    // home: the window that gets the keyboard back; target: the widget in it that takes the keys.
    FocusReturn(QWidget* home, QWidget* target);
    ~FocusReturn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveBack();

    QPointer<QWidget> home_;
    QPointer<QWidget> target_;
    bool pending_ = false;
};
