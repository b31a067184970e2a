#pragma once
// The application shell that main() drives before and around the table window:
//
//     QApplication app(argc, argv);
//     AppShell shell;
//     if (shell.Start(app.arguments()) != AppShell::StartResult::Run) return shell.ExitCode();
//     shell.ShowSplash([&] { open the table });     // or open it at once when the start is quick
//     frmMain table(...shell.ProgramFolder()...);   // its load calls shell.CloseSplash()
//     shell.SetTableWindow(&table);                  // error warnings and messages over the table
//     table.show();
//     return app.exec();
//
// Start() finds the program folder, refuses a second instance (silently), fills the folder from the
// installed assets, moves data files of older installations into place, installs the error reporter
// and makes F1 open help in every window.

#include "app/AppErrorSink.h"
#include "app/HelpViewer.h"
#include "app/frmSplash.h"
#include "ui/dialogs/frmMessage.h"
#include "ui/table/WriteFailureNotice.h"

#include "app/SingleInstance.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <functional>
#include <memory>

class AppShell : public QObject {
    Q_OBJECT
public:
    enum class StartResult { Run, AlreadyRunning, NoProgramFolder };

    explicit AppShell(QObject* parent = nullptr);
    ~AppShell() override;

    StartResult Start(const QStringList& arguments);
    // What main() returns when Start() says not to run: 0 for a second instance, 1 otherwise.
    int ExitCode() const { return exitCode_; }

    QString ProgramFolder() const { return programFolder_; }
    QString AssetsFolder() const { return assetsFolder_; }
    QString StartNotice() const { return startNotice_; }
    QString HelpFolder() const { return help_ ? help_->HelpFolder() : QString(); }

    // Shows the splash, then runs `whenShown` from the event loop once the splash is painted (at the
    // latest after half a second, should it never be: a window manager that does not map it, a click
    // that closes it first). The event loop keeps answering in between: nothing waits in a loop of its own.
    void ShowSplash(std::function<void()> whenShown);
    // Closes the splash if it is still open; closing twice does nothing.
    void CloseSplash();
    frmSplash* Splash() const { return splash_.data(); }

    // The table window: warnings are shown over it, About and help have an owner.
    void SetTableWindow(QWidget* table);

    MessageCenter& Messages() { return messages_; }
    HelpController& Help() { return *help_; }
    AppErrorSink& ErrorSink() { return errorSink_; }

    void ShowAbout(QWidget* owner);
    // The last step of closing the table window: every other window of the program closes, then the music
    // stops. Nothing is saved here; settings and statistics were written when they changed.
    void Terminate(const std::function<void()>& stopMusic = {});
    // Help, Contents... and F1: the help viewer at its start page.
    void ShowHelp() { help_->ShowHelp(); }

private:
    QString programFolder_;
    QString assetsFolder_;
    // A start-up notice shown over the table window once it is there.
    QString startNotice_;
    SingleInstance instance_;
    QPointer<frmSplash> splash_;
    QPointer<QWidget> table_;
    MessageCenter messages_;
    AppErrorSink errorSink_;
    // Files of the player that could not be saved (a full disk) are told once each.
    std::unique_ptr<WriteFailureNotice> writeFailures_;
    std::unique_ptr<HelpController> help_;
    err::ErrorSink* previousSink_ = nullptr;
    bool sinkInstalled_ = false;
    int exitCode_ = 0;
};
