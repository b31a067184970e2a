#pragma once
// Gives the keyboard back when a modal box closes: to the window the box belonged to (the table, or a
// dialog over it), and on the table to the widget that takes its keys. A window manager usually hands the
// focus back to the box's parent, but not every one does, and with none at all the keys would go nowhere
// until the player clicked.

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

class FocusReturn : public QObject {
    Q_OBJECT
public:
    // home: the table window; takeKeys gives the keyboard to the widget in it that takes the table's keys.
    FocusReturn(QWidget* home, std::function<void()> takeKeys);
    ~FocusReturn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveBack(QWidget* owner);

    QPointer<QWidget> home_;
    std::function<void()> takeKeys_;
    bool keysPending_ = false;
};
