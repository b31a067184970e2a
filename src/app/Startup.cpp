#include "app/Startup.h"

#include "ui/art/Artwork.h"

#include "app/Shutdown.h"

#include "app/frmAbout.h"
#include "common/ErrorReport.h"
#include "settings/Migration.h"
#include "settings/ProgramFolder.h"
#include "ui/table/AfterFirstPaint.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

AppShell::AppShell(QObject* parent) : QObject(parent), help_(std::make_unique<HelpController>(QString())) {
    errorSink_.SetCloseSplash([this] { CloseSplash(); });
}

AppShell::~AppShell() {
    if (sinkInstalled_) err::installErrorSink(previousSink_);
    if (help_ && qApp) qApp->removeEventFilter(help_.get());
    CloseSplash();
}

AppShell::StartResult AppShell::Start(const QStringList& arguments) {
    // The user's data folder is named after the application.
    QCoreApplication::setApplicationName(err::ProgramTitle());

    programFolder_ = programfolder::Choose(arguments, qEnvironmentVariable("FELTMORE_HOME"),
                                           QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (programFolder_.isEmpty() || !QDir().mkpath(programFolder_)) {
        const QString text =
            programFolder_.isEmpty()
                ? QStringLiteral("Please give a folder after --home.")
                : QStringLiteral("The program folder '%1' cannot be created.").arg(programFolder_);
        std::fprintf(stderr, "%s\n", qPrintable(text));
        QMessageBox::warning(nullptr, err::ProgramTitle(), text);
        exitCode_ = 1;
        return StartResult::NoProgramFolder;
    }

    // A second program on the same folder ends at once and says nothing.
    switch (instance_.Acquire(programFolder_)) {
    case SingleInstance::Result::HeldByOther:
        exitCode_ = 0;
        return StartResult::AlreadyRunning;
    case SingleInstance::Result::Unavailable: {
        // The table still plays; the player must know that nothing will be kept.
        const QString text = QStringLiteral("Feltmore cannot write to its folder '%1'.\n"
                                            "Settings and player statistics will not be saved.")
                                 .arg(QDir::toNativeSeparators(programFolder_));
        std::fprintf(stderr, "%s\n", qPrintable(text));
        QMessageBox::warning(nullptr, err::ProgramTitle(), text);
        break;
    }
    case SingleInstance::Result::Acquired:
        break;
    }

    previousSink_ = err::installErrorSink(&errorSink_);
    writeFailures_ = std::make_unique<WriteFailureNotice>(programFolder_);
    sinkInstalled_ = true;

    // Each step is reported on its own and the start goes on: a folder that could not be filled still plays.
    err::Guarded(QStringLiteral("SubMainErr"), 1, [&] {
        assetsFolder_ = programfolder::InstalledAssets(QCoreApplication::applicationDirPath());
        const programfolder::FillResult fill = programfolder::Fill(assetsFolder_, programFolder_);
        for (const QString& failed : fill.failed)
            std::fprintf(stderr, "Feltmore: could not copy %s into %s\n", qPrintable(failed),
                         qPrintable(programFolder_));
    });
    migration::MoveDataFiles(programFolder_);
    // No save of ours runs yet (a second instance is refused), so what a cut-off save left is stale.
    err::Guarded(QStringLiteral("SubMainErr"), 4,
                 [&] { programfolder::RemoveStaleSaveTemporaries(programFolder_); });
    err::Guarded(QStringLiteral("SubMainErr"), 3, [&] {
        const auto aside = programfolder::SetAsideUnreadableMainSettings(assetsFolder_, programFolder_);
        if (aside.keptAs.isEmpty()) return;
        startNotice_ = QStringLiteral("The main settings file TBX.DAT could not be read as a settings file.\n"
                                      "It was kept as %1 in the Data folder, and %2 starts with %3.")
                           .arg(aside.keptAs, err::ProgramTitle(),
                                aside.restored ? QStringLiteral("the settings it was installed with")
                                               : QStringLiteral("its usual settings"));
    });

    err::Guarded(QStringLiteral("SubMainErr"), 2, [&] {
        // Help pages are read from the installation so an update brings new pages; a program folder that
        // holds its own help folder (a portable copy) is used when there is no installation.
        QString helpFolder = QDir(assetsFolder_).filePath(QStringLiteral("help"));
        if (assetsFolder_.isEmpty() || !QFileInfo(helpFolder).isDir())
            helpFolder = QDir(programFolder_).filePath(QStringLiteral("help"));
        help_ = std::make_unique<HelpController>(helpFolder);
        help_->InstallOnApplication();
    });
    return StartResult::Run;
}

void AppShell::ShowSplash(std::function<void()> whenShown) {
    // Whichever comes first runs it, once.
    auto pending = std::make_shared<std::function<void()>>(std::move(whenShown));
    const auto runOnce = [pending] {
        if (!*pending) return;
        const std::function<void()> run = std::move(*pending);
        *pending = nullptr;
        run();
    };
    err::Guarded(QStringLiteral("SubMainErr"), 4, [&] {
        if (!splash_) splash_ = new frmSplash(nullptr, Artwork::DefaultDiskCache());
        // Watched before it shows: showing may paint it at once.
        AfterFirstPaint(splash_, QCoreApplication::instance(), runOnce);
        splash_->ShowOnTop();
    });
    QTimer::singleShot(splash_ ? 500 : 0, QCoreApplication::instance(), runOnce);
}

void AppShell::CloseSplash() {
    if (splash_) splash_->close();
    splash_ = nullptr;
}

void AppShell::SetTableWindow(QWidget* table) {
    table_ = table;
    errorSink_.SetParentWindow(table);
    if (writeFailures_) writeFailures_->SetParentWindow(table);
    if (help_) help_->SetMainWindow(table);
    if (!startNotice_.isEmpty() && table) {
        // Said once, over the table once it is up.
        QTimer::singleShot(0, table, [this, notice = startNotice_] {
            QMessageBox::warning(table_.data(), QStringLiteral("Attention"), notice);
        });
        startNotice_.clear();
    }
}

void AppShell::Terminate(const std::function<void()>& stopMusic) {
    shutdown::Terminate(table_.data(), stopMusic);
}

void AppShell::ShowAbout(QWidget* owner) {
    err::Guarded(QStringLiteral("frmMain.mnuAbout_Click"), 0, [&] {
        frmAbout about(owner ? owner : table_.data());
        about.exec();
    });
}
