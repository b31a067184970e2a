#include "app/CommandLine.h"
#include "app/PaintedIconStyle.h"
#include "app/Startup.h"
#include "app/StartupProbe.h"
#include "app/StartupWarmUp.h"
#include "common/StartupTrace.h"
#include "ui/table/AfterFirstPaint.h"
#include "ui/table/PracticeCommands.h"
#include "ui/table/TableCommands.h"
#include "ui/table/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <memory>

int main(int argc, char** argv) {
    if (const auto code = commandline::AnswerTextOnly(argc, argv)) return *code;
    starttrace::Mark("main");
    StartupWarmUp warmUp;
    QApplication app(argc, argv);
    QApplication::setStyle(new PaintedIconStyle);
    warmUp.LookUp(frmMain::TextFonts() << QApplication::font("QMenuBar"));
    const auto warmedUp = qScopeGuard([&warmUp] { warmUp.Finish(); }); // before the application goes
    starttrace::Mark("application");
    // Ties the windows to the installed launcher, its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.feltmore.Feltmore"));
    AppShell shell;
    if (shell.Start(app.arguments()) != AppShell::StartResult::Run) return shell.ExitCode();
    // --demo lays a hand out on the table to show it off; it plays nothing and stays silent.
    const bool demo = app.arguments().contains(QStringLiteral("--demo"));
    starttrace::Mark("shell started");
    const QString artworkCache = Artwork::DefaultDiskCache();
    frmMain::Options options;
    options.programFolder = shell.ProgramFolder();
    options.messages = &shell.Messages();
    options.closeSplash = [&shell] { shell.CloseSplash(); };
    options.showHelp = [&shell] { shell.ShowHelp(); };
    options.showAbout = [&shell](QWidget* owner) { shell.ShowAbout(owner); };
    options.terminate = [&shell](const std::function<void()>& stopMusic) { shell.Terminate(stopMusic); };
    options.startupNotices = !demo;
    options.audio = !demo;
    options.artworkCache = artworkCache;
    std::unique_ptr<frmMain> table;
    // Builds, loads and shows the table window; false when its load failed.
    const auto openTable = [&]() -> bool {
        table = std::make_unique<frmMain>(options);
        starttrace::Mark("table window built");
        if (!table->Form_Load()) return false;
        starttrace::Mark("table window loaded");
        AttachPracticeTraining(*table); // practice, mistake record, index and true-count drills: one place
        shell.SetTableWindow(table.get());
        shell.Help().SetPageOf(tablecommands::HelpPageOf);
        if (startupprobe::Requested()) startupprobe::Watch(table.get());
        table->show();
        table->activateWindow();
        // Pictures read ahead that the first paint did not take (the lit panels, the other felt) are let
        // go: their files are read when they are wanted.
        AfterFirstPaint(table.get(), table.get(), [] { Artwork::DropPrefetched(); });
        starttrace::Mark("table window shown");
        if (demo) table->ShowDemo();
        return true;
    };
    // The splash is for a slow start: the first of a build, which paints the table's artwork. It goes on
    // screen first and the table is built once it is painted, from the event loop. A start that reads the
    // artwork back shows the table sooner than a splash could be looked at: it opens the table at once.
    if (artworkCache.isEmpty() || QDir(artworkCache).isEmpty()) {
        shell.ShowSplash([&] {
            if (!openTable()) QCoreApplication::exit(1);
        });
        starttrace::Mark("splash shown");
    } else if (!openTable()) {
        return 1;
    }
    return QApplication::exec();
}
