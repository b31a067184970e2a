#include "app/AppErrorSink.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <cstdio>

AppErrorSink::AppErrorSink()
    : present_([](QWidget* parent, const QString& title, const QString& text) {
          QMessageBox::warning(parent, title, text);
      }) {}

QString AppErrorSink::WarningText() {
    return QStringLiteral(
        "An error has occurred in the game.\n"
        "It is recommended you close the program and restart.\n"
        "If the problem persists please contact support as listed in the help page \"Your data folder and "
        "error reports\" (F1).\n");
}

void AppErrorSink::report(const err::ErrorInfo& info) {
    // The last resort: nothing here may throw, and each step goes on when the one before failed.
    try {
        if (closeSplash_) closeSplash_();
    } catch (...) {
    }
    const QString text = err::BuildErrorReport(info);
    std::fprintf(stderr, "%s", qPrintable(text));
    // A failure while the warning is up (a repaint under the box failing again) must not stack boxes
    // without end: the first report stays on the clipboard and the rest go to standard error only.
    if (showing_) return;
    try {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->clear();
            clipboard->setText(text);
        }
    } catch (...) {
    }
    showing_ = true;
    try {
        if (present_)
            present_(parent_.data(), err::ProgramTitle(),
                     info.notice.isEmpty() ? WarningText() : info.notice);
    } catch (...) {
    }
    showing_ = false;
}
