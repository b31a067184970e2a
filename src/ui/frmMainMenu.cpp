// The menu bar of the table window and the Screen Colors command.

#include "common/ErrorReport.h"
#include "table/Table.h"
#include "ui/TrainingAids.h"
#include "ui/frmBank.h"
#include "ui/frmColorPicker.h"
#include "ui/frmMain.h"
#include "ui/frmSimulate.h"
#include "ui/frmStakeCalculator.h"

#include <QMenuBar>
#include <QMessageBox>

namespace {
struct Entry {
    const char* name;
    const char* caption;
    const char* shortcut;
    const char* icon;
};
} // namespace

QAction* frmMain::menuAction(const QString& name) const {
    return actions_.value(name, nullptr);
}

void frmMain::SetMenus() {
    if (!actions_.isEmpty()) return;
    err::Guarded(QStringLiteral("frmMain.SetMenus"), 0, [this] {
        QMenuBar* bar = menuBar();
        auto add = [this](QMenu* menu, const Entry& e) {
            QAction* a = menu->addAction(QString::fromUtf8(e.caption));
            a->setObjectName(QString::fromLatin1(e.name));
            if (*e.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
            if (*e.icon) a->setIcon(art_.icon(QString::fromLatin1(e.icon)));
            actions_.insert(a->objectName(), a);
            return a;
        };
        // A top-level menu when parent is null, else a submenu of parent.
        auto menu = [this, bar](QMenu* parent, const char* name, const char* caption, const char* icon) {
            QMenu* m = parent ? parent->addMenu(QString::fromUtf8(caption))
                              : bar->addMenu(QString::fromUtf8(caption));
            m->setObjectName(QString::fromLatin1(name));
            if (*icon) m->menuAction()->setIcon(art_.icon(QString::fromLatin1(icon)));
            actions_.insert(m->objectName(), m->menuAction());
            return m;
        };

        QMenu* file = menu(nullptr, "mnuFile", "&File", "");
        add(file, {"mnuNewGame", "&New Game", "Ctrl+N", "Star"});
        add(file, {"mnuBank", "B&ank && Players", "Ctrl+A", "Bank"});
        add(file, {"mnuExit", "E&xit", "Ctrl+X", "Delete"});
        QMenu* options = menu(nullptr, "mnuOptions", "&Options", "");
        add(options, {"mnuHouseRules", "&House Rules", "", "Rules"});
        add(options, {"mnuGameOptions", "&Game Options", "", "Folder"});
        add(options, {"mnuPlaySets", "&Play Sets", "", "Dice"});
        options->addSeparator();
        QAction* scale = add(options, {"mnuScaleTable", "&Scale the table with the window", "", ""});
        scale->setCheckable(true);
        scale->setChecked(settings_.ScaleTable != 0);
        QMenu* tools = menu(nullptr, "mnuTools", "Too&ls", "");
        add(tools, {"mnuStakeCalculator", "&Play Stake Calculator...", "", "Calc"});
        add(tools, {"mnuSimulate", "S&imulate...", "", "Dice"});
        add(tools, {"mnuScreenColors", "Screen Colors...", "", "Colors"});
        QMenu* training = menu(nullptr, "mnuTraining", "&Training", "");
        add(training, {"mnuBasicStrategies", "Select/Create &Basic Strategies", "", "Strategy"});
        add(training, {"mnuDrills", "Strategy &Drills", "", "Star"});
        QMenu* counting = menu(training, "mnuCardCounting", "&Card Counting", "Cards");
        add(counting, {"mnuCountingSystems", "Counting &Systems", "", "Star"});
        add(counting, {"mnuFlashCards", "&Flash Cards", "", "Cards"});
        QMenu* logging = menu(training, "mnuErrorLogging", "Error  Logging", "Note");
        add(logging, {"mnuStartLogging", "Start Logging", "", "Star"});
        add(logging, {"mnuViewLog", "View Log", "Ctrl+V", "Note"});
        add(logging, {"mnuStopLogging", "Stop Logging", "", "Delete"});
        // ---- Registration point of the training aids: Hint, Show the Odds, Strategy Chart (their commands
        // live in TrainingAids.cpp).
        trainingAids_ = new TrainingAids(
            *this, training, [&add](QMenu* m, const char* n, const char* c, const char* k, const char* i) {
                return add(m, {n, c, k, i});
            });
        QMenu* help = menu(nullptr, "mnuHelp", "&Help", "");
        add(help, {"mnuContents", "&Contents...", "", "Book"});
        QAction* about = add(help, {"mnuAbout", "About", "", "BJ"});
        about->setText(QStringLiteral("About ") + err::ProgramTitle());

        // Commands whose dialogs are not part of the table window stay greyed until one is attached.
        for (const char* name : {"mnuHouseRules", "mnuGameOptions", "mnuPlaySets", "mnuCountingSystems"})
            actions_.value(QString::fromLatin1(name))->setEnabled(false);

        connectTrainingMenus();
        connect(actions_.value(QStringLiteral("mnuNewGame")), &QAction::triggered, this,
                [this] { runCommand([this] { table_->NewGame(); }); });
        connect(actions_.value(QStringLiteral("mnuExit")), &QAction::triggered, this,
                [this] { runCommand([this] { close(); }); });
        connect(scale, &QAction::toggled, this, [this](bool on) {
            if (table_ && table_->DealerPlaying) {
                const QSignalBlocker quiet(menuAction(QStringLiteral("mnuScaleTable")));
                menuAction(QStringLiteral("mnuScaleTable"))->setChecked(settings_.ScaleTable != 0);
                return;
            }
            settings_.ScaleTable = on ? 1 : 0;
            settings_.GameOptionsIni.SaveSetting(QStringLiteral("Options"), QStringLiteral("ScaleTable"),
                                                 int(settings_.ScaleTable));
            FormResize();
        });
        connect(actions_.value(QStringLiteral("mnuScreenColors")), &QAction::triggered, this,
                [this] { runCommand([this] { mnuScreenColors_Click(); }); });
        connect(actions_.value(QStringLiteral("mnuBank")), &QAction::triggered, this, [this] {
            runCommand([this] {
                frmBank bank(*table_, this);
                bank.SetStatusColor(statusColor_);
                bank.ShowMessage = [this](const QString& text, QWidget* owner) {
                    messages().ShowTableMessage(text, owner);
                };
                bank.exec();
                bank.Finish();
            });
        });
        connect(actions_.value(QStringLiteral("mnuStakeCalculator")), &QAction::triggered, this, [this] {
            runCommand([this] {
                frmStakeCalculator calculator(this);
                calculator.ShowMessage = [this](const QString& text, QWidget* owner) {
                    messages().ShowTableMessage(text, owner);
                };
                calculator.DealerPlaying = [this] { return table_ && table_->DealerPlaying; };
                calculator.exec();
            });
        });
        connect(actions_.value(QStringLiteral("mnuSimulate")), &QAction::triggered, this, [this] {
            // Modeless, one at a time: the table plays on while it runs.
            frmSimulate* open = findChild<frmSimulate*>(QString(), Qt::FindDirectChildrenOnly);
            if (!open) {
                open = new frmSimulate(settings_, this);
                open->setAttribute(Qt::WA_DeleteOnClose);
            }
            open->show();
            open->raise();
            open->activateWindow();
        });
        connect(actions_.value(QStringLiteral("mnuDrills")), &QAction::triggered, this, [this] {
            runCommand([this] {
                if (!settings_.TrainingMode)
                    QMessageBox::information(this, QStringLiteral("Attention"),
                                             QStringLiteral("Please Select a Basic Strategy."));
                else if (dialogCommands_.contains(QStringLiteral("mnuDrills")))
                    dialogCommands_.value(QStringLiteral("mnuDrills"))();
            });
        });
        connect(actions_.value(QStringLiteral("mnuFlashCards")), &QAction::triggered, this, [this] {
            runCommand([this] {
                if (!settings_.CountingMode)
                    QMessageBox::information(this, QStringLiteral("Attention"),
                                             QStringLiteral("Please Select a Counting System."));
                else if (dialogCommands_.contains(QStringLiteral("mnuFlashCards")))
                    dialogCommands_.value(QStringLiteral("mnuFlashCards"))();
            });
        });
        connect(actions_.value(QStringLiteral("mnuContents")), &QAction::triggered, this, [this] {
            runCommand([this] {
                if (options_.showHelp) options_.showHelp();
            });
        });
        connect(about, &QAction::triggered, this, [this] {
            runCommand([this] {
                if (options_.showAbout) options_.showAbout(this);
            });
        });
    });
}

void frmMain::SetDialogCommand(const QString& name, std::function<void()> command) {
    QAction* action = menuAction(name);
    if (!action) return;
    const bool refusesWithoutMode =
        name == QLatin1String("mnuDrills") || name == QLatin1String("mnuFlashCards");
    dialogCommands_.insert(name, command);
    if (refusesWithoutMode) return; // already connected: the refusal comes first
    action->setEnabled(true);
    disconnect(action, &QAction::triggered, this, nullptr);
    connect(action, &QAction::triggered, this, [this, name] { runCommand(dialogCommands_.value(name)); });
}

QStringList frmMain::MissingWindows(const QString& helpPage) const {
    // Help page, then each window it describes with the menu command that opens it.
    static const struct {
        const char* page;
        const char* window;
        const char* command;
    } kPages[] = {
        {"players.html", "Bank and Players", "mnuBank"},
        {"houserules.html", "House Rules", "mnuHouseRules"},
        {"options.html", "Game Options", "mnuGameOptions"},
        {"playsets.html", "Play Sets", "mnuPlaySets"},
        {"stake.html", "Play Stake Calculator", "mnuStakeCalculator"},
        {"strategy.html", "Basic Strategies", "mnuBasicStrategies"},
        {"drills.html", "Strategy Drills", "mnuDrills"},
        {"counting.html", "Counting Systems", "mnuCountingSystems"},
        {"counting.html", "Flash Cards", "mnuFlashCards"},
        {"errorlog.html", "Play-Error Log", "mnuViewLog"},
    };
    QStringList missing;
    for (const auto& p : kPages)
        if (helpPage.compare(QLatin1String(p.page), Qt::CaseInsensitive) == 0 &&
            !dialogCommands_.contains(QLatin1String(p.command)))
            missing << QString::fromLatin1(p.window);
    return missing;
}

void frmMain::runCommand(const std::function<void()>& command) {
    // While the dealer plays and the hands are settled every command waits its turn by doing nothing.
    if (table_ && table_->DealerPlaying) return;
    if (command) command();
}

void frmMain::mnuScreenColors_Click() {
    frmColorPicker picker(this);
    picker.exec();
    // Closing the dialog without choosing keeps the colour as it is.
    if (!picker.Chosen) return;
    settings_.SettingsIni.SaveSetting(QStringLiteral("Options"), QStringLiteral("ColorStatus"),
                                      int(picker.Color));
    ApplyStatusColor(picker.Color);
}
