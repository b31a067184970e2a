#pragma once
// Where the program's unexpected failures end up while it runs with windows: the splash goes away, the
// full report goes on the clipboard (the player pastes it into a mail) and a short warning says what to do.

#include "common/ErrorReport.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class AppErrorSink : public err::ErrorSink {
public:
    // Shows the warning; replaceable so tests can see it without a modal box.
    using WarningPresenter = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

    AppErrorSink();

    void report(const err::ErrorInfo& info) override;

    // Called first on every report; the shell closes its splash here.
    void SetCloseSplash(std::function<void()> closeSplash) { closeSplash_ = std::move(closeSplash); }
    // The window the warning is shown over (the table window once it exists).
    void SetParentWindow(QWidget* parent) { parent_ = parent; }
    void SetWarningPresenter(WarningPresenter presenter) { present_ = std::move(presenter); }

    // The three lines of the warning.
    static QString WarningText();

private:
    std::function<void()> closeSplash_;
    QPointer<QWidget> parent_;
    WarningPresenter present_;
    bool showing_ = false;
};
