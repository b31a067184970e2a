/*
 * Drives the Basic Strategy dialog from a Fixture that sets up a temporary program folder and a
 * FakeDialogHost. The host stands in for the file chooser and message windows. It records chooser
 * titles, messages and status words, and nextFile gives the answer the chooser returns, with an
 * empty name standing for a cancelled chooser. Each test opens the dialog and clicks buttons or
 * grid cells. It then checks the dialog's labels, the Strategy tables held in Settings, and what
 * the host recorded.
 */
#include "ui/dialogs/frmStrategy.h"

#include "WindowFixture.h"

#include "common/ErrorReport.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A dialog over a temporary program folder; the file dialog, the message window and the status panel are
// recorded.
struct Fixture {
    // The Data folder has to exist before the settings files are pointed into it. Strategy is
    // cleared so that every cell starts as S, which opensWithItsControls relies on.
    Fixture() {
        QDir(home.path()).mkpath(QStringLiteral("Data"));
        s.ProgramFolder = home.path();
        s.SettingsIni.Init(s.MainSettingsPath());
        s.GameOptionsIni.Init(s.DataFolder() + QStringLiteral("/Shoe.OPT"));
        s.Strategy.Clear();
    }
    std::unique_ptr<frmStrategy> open() {
        // The dialog is shown so that clicks reach it and so that isVisible can tell whether Use
        // or Stop Using closed it.
        auto dialog = std::make_unique<frmStrategy>(host);
        dialog->show();
        return dialog;
    }
    QString data(const QString& name) const { return s.DataFolder() + QLatin1Char('/') + name; }

    // Declaration order matters here. home must come before s, because the constructor reads
    // home.path(). host takes s, and scope takes the address of errors, so each must follow what
    // it uses. Members are destroyed in reverse order, so scope is removed before errors goes.
    QTemporaryDir home;
    Settings s;
    FakeDialogHost host{s};
    err::RecordingErrorSink errors;
    err::ScopedErrorSink scope{&errors};
};

} // namespace

class frmStrategyTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsControls();
    void clicksCycleAndWriteTheTable();
    void viewsKeepTheirEdits();
    void saveAndOpenRoundTrip();
    void useAndStopUsing();
    void buttonsWaitWhileTheDealerPlays();
    void helpText();
};

void frmStrategyTest::opensWithItsControls() {
    Fixture f;
    auto d = f.open();
    QCOMPARE(d->windowTitle(), QStringLiteral("Basic Strategy"));
    QCOMPARE(d->lblStrategyName->text(), QStringLiteral("Name: None"));
    QCOMPARE(d->lblTitle->text(), QStringLiteral("Hard Totals"));
    // An empty tip means the button must have no tooltip at all.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
    } buttons[] = {{"cmdHardTotals", "&Hard", ""},
                   {"cmdSoftTotals", "&Soft", ""},
                   {"cmdPairs", "&Pairs", ""},
                   {"cmdOpen", "&Open", "Load a Saved Strategy."},
                   {"cmdSave", "&Save as...", "Save the Current Strategy."},
                   {"cmdUse", "&Use", "Start Training Mode."},
                   {"cmdDontUse", "S&top Using", "Stop Training Mode."},
                   {"cmdCancel", "&Cancel", ""}};
    for (const auto& b : buttons) {
        auto* button = d->findChild<QPushButton*>(QString::fromLatin1(b.name));
        QVERIFY2(button, b.name);
        QCOMPARE(button->text(), QString::fromUtf8(b.caption));
        QCOMPARE(button->toolTip(), QString::fromUtf8(b.tip));
    }
    // The grid is ten by ten, 19 pixels apart; the row labels run 17 down to 8 in the hard view.
    for (int n = 1; n <= 100; ++n) {
        auto* cell = d->findChild<QLabel*>(QStringLiteral("lblChoice_%1").arg(n));
        QVERIFY(cell);
        QCOMPARE(cell->text(), QStringLiteral("S"));
        // Cell n sits at column (n-1)%10 and row (n-1)/10. For example, cell 19 is at column 8 and
        // row 1, so it is 152 pixels right of cell 1 and 19 pixels below it.
        QCOMPARE(cell->pos() - d->lblChoice[1]->pos(), QPoint(((n - 1) % 10) * 19, ((n - 1) / 10) * 19));
    }
    QCOMPARE(d->lblHand[10]->text(), QStringLiteral("17"));
    QCOMPARE(d->lblHand[1]->text(), QStringLiteral("8"));
    QCOMPARE(d->lblChoice[1]->palette().color(QPalette::Window), QColor(255, 0, 0));
}

void frmStrategyTest::clicksCycleAndWriteTheTable() {
    Fixture f;
    auto d = f.open();
    // One left click turns S into H, and two right clicks from H give Rs. Each click is written at
    // once to StrategyHard at the same index, and it recolours the cell.
    StrategyCell* cell = d->lblChoice[19];
    QTest::mouseClick(cell, Qt::LeftButton);
    QCOMPARE(cell->text(), QStringLiteral("H"));
    QCOMPARE(f.s.Strategy.StrategyHard[19], QStringLiteral("H"));
    QCOMPARE(cell->palette().color(QPalette::Window), QColor(0, 192, 0));
    QTest::mouseClick(cell, Qt::RightButton);
    QTest::mouseClick(cell, Qt::RightButton);
    QCOMPARE(cell->text(), QStringLiteral("Rs"));
    QCOMPARE(cell->palette().color(QPalette::Window), QColor(255, 128, 255));
    QCOMPARE(cell->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(f.s.Strategy.StrategyHard[19], QStringLiteral("Rs"));
}

void frmStrategyTest::viewsKeepTheirEdits() {
    Fixture f;
    auto d = f.open();
    // This edits one cell in each view. The soft cell goes from S to Rs with one right click, and
    // pairs cell 100 goes from S to H with one left click. Coming back to each view must show the
    // stored value, not a fresh grid.
    QTest::mouseClick(d->lblChoice[1], Qt::LeftButton); // hard 17 v 2
    d->cmdSoftTotals->click();
    QCOMPARE(d->lblTitle->text(), QStringLiteral("Soft Totals"));
    QCOMPARE(d->lblHand[10]->text(), QStringLiteral("AA"));
    QCOMPARE(d->lblHand[1]->text(), QStringLiteral("A2"));
    QCOMPARE(d->lblChoice[1]->text(), QStringLiteral("S"));
    QTest::mouseClick(d->lblChoice[1], Qt::RightButton); // two aces v 2
    d->cmdPairs->click();
    QCOMPARE(d->lblHand[9]->text(), QStringLiteral("TT"));
    QTest::mouseClick(d->lblChoice[100], Qt::LeftButton); // twos v ace
    d->cmdHardTotals->click();
    QCOMPARE(d->lblChoice[1]->text(), QStringLiteral("H"));
    d->cmdSoftTotals->click();
    QCOMPARE(d->lblChoice[1]->text(), QStringLiteral("Rs"));
    QCOMPARE(f.s.Strategy.StrategySoft[1], QStringLiteral("Rs"));
    QCOMPARE(f.s.Strategy.StrategyPairs[100], QStringLiteral("H"));
}

void frmStrategyTest::saveAndOpenRoundTrip() {
    Fixture f;
    auto d = f.open();
    QTest::mouseClick(d->lblChoice[19], Qt::RightButton); // Rs
    d->cmdPairs->click();
    QTest::mouseClick(d->lblChoice[40], Qt::LeftButton); // H
    f.host.nextFile = f.data(QStringLiteral("Mine.BST"));
    d->cmdSave->click();
    // A successful save renames the dialog and makes the saved file the current BasicStrategy.
    QCOMPARE(f.host.chooserTitles.last(), QStringLiteral("Save Basic Strategy"));
    QCOMPARE(d->lblStrategyName->text(), QStringLiteral("Name: Mine"));
    QCOMPARE(f.s.BasicStrategy, f.host.nextFile);

    // A cancelled Open changes nothing.
    f.s.Strategy.FillStand();
    f.host.nextFile.clear();
    d->cmdOpen->click();
    QCOMPARE(f.host.chooserTitles.last(), QStringLiteral("Open Basic Strategy"));
    QCOMPARE(d->lblStrategyName->text(), QStringLiteral("Name: Mine"));
    QCOMPARE(f.s.Strategy.StrategyHard[19], QStringLiteral("S"));

    f.host.nextFile = f.data(QStringLiteral("Mine.BST"));
    d->cmdOpen->click();
    // Opening a file switches the view back to hard totals. Soft cell 40 was never edited, so it
    // reads S.
    QCOMPARE(d->View(), StrategyKind::Hard);
    QCOMPARE(d->lblChoice[19]->text(), QStringLiteral("Rs"));
    QCOMPARE(f.s.Strategy.StrategyPairs[40], QStringLiteral("H"));
    QCOMPARE(f.s.Strategy.StrategySoft[40], QStringLiteral("S"));
    QVERIFY(f.errors.reports.isEmpty());
}

void frmStrategyTest::useAndStopUsing() {
    Fixture f;
    {
        auto d = f.open();
        // Use refuses while no strategy file has been named. It says why and keeps the dialog
        // open.
        d->cmdUse->click();
        QCOMPARE(f.host.told, QStringList{QStringLiteral("You must Open a Basic Strategy or Save the current "
                                                         "Strategy before you can enter Training Mode.")});
        QVERIFY(d->isVisible());
        QVERIFY(!f.s.TrainingMode);

        QFile file(f.data(QStringLiteral("My Rules.BST")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Hard]\r\n19=Rh\r\n");
        file.close();
        f.host.nextFile = file.fileName();
        d->cmdOpen->click();
        QCOMPARE(d->lblStrategyName->text(), QStringLiteral("Name: My Rules"));
        // Use closes the dialog, turns training on and sends the status word Basic. It stores the
        // strategy path in the settings file relative to the program folder, under \DATA\.
        d->cmdUse->click();
        QVERIFY(!d->isVisible());
        QVERIFY(f.s.TrainingMode);
        QCOMPARE(f.host.words.last(), QStringLiteral("Basic"));
        QCOMPARE(f.s.SettingsIni.GetSetting("Options", "BasicStrategy"),
                 QStringLiteral("\\DATA\\My Rules.BST"));
    }
    {
        // Reopened in training mode: the strategy in use, with an edit made in memory kept.
        f.s.Strategy.StrategyHard[20] = QStringLiteral("Dh");
        auto d = f.open();
        QCOMPARE(d->lblStrategyName->text(), QStringLiteral("Name: My Rules"));
        QCOMPARE(d->lblChoice[19]->text(), QStringLiteral("Rh"));
        QCOMPARE(d->lblChoice[20]->text(), QStringLiteral("Dh"));
        // Stop Using closes the dialog and sends the status word OFF. After that, a fresh dialog
        // shows no name and hard 19 reads S again.
        d->cmdDontUse->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(f.host.words.last(), QStringLiteral("OFF"));
        QVERIFY(!f.s.TrainingMode);
    }
    auto d = f.open();
    QCOMPARE(d->lblStrategyName->text(), QStringLiteral("Name: None"));
    QCOMPARE(d->lblChoice[19]->text(), QStringLiteral("S"));
}

void frmStrategyTest::buttonsWaitWhileTheDealerPlays() {
    Fixture f;
    auto d = f.open();
    // While the dealer is playing, every button here is ignored. No chooser or message appears,
    // the dialog stays open, and even Soft leaves the view on Hard.
    f.host.dealerPlaying = true;
    for (QPushButton* b : {d->cmdSoftTotals, d->cmdOpen, d->cmdSave, d->cmdUse, d->cmdDontUse, d->cmdCancel})
        b->click();
    QVERIFY(f.host.chooserTitles.isEmpty());
    QVERIFY(f.host.told.isEmpty());
    QVERIFY(d->isVisible());
    QCOMPARE(d->View(), StrategyKind::Hard);
}

void frmStrategyTest::helpText() {
    Fixture f;
    auto d = f.open();
    // The help button gives exactly one message, which is checked only at its start and end.
    d->imgHelp->click();
    QCOMPARE(f.host.told.size(), 1);
    QVERIFY(f.host.told[0].startsWith(QStringLiteral("Here's where you define a Basic Strategy")));
    QVERIFY(f.host.told[0].endsWith(QStringLiteral("just click the 'Stop Using' button.")));
}

QTEST_MAIN(frmStrategyTest)
#include "frmStrategyTest.moc"
