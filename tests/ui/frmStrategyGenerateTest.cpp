#include "analysis/ExactAnalysis.h"
#include "common/ErrorReport.h"
#include "settings/Settings.h"
#include "training/strategy/StrategyTables.h"
#include "ui/dialogs/frmStrategy.h"

#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// "Generate" fills the tables with the strategy computed for the rules in force, off the window thread.
class frmStrategyGenerateTest : public QObject {
    Q_OBJECT
private slots:
    void generatesForTheRulesInForce() {
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral("Data"));
        err::RecordingErrorSink errors;
        err::ScopedErrorSink scope(&errors);
        Settings s;
        s.ProgramFolder = home.path();
        s.SettingsIni.Init(s.MainSettingsPath());
        s.Strategy.Clear();
        // Two decks, dealer hits soft 17, no doubling after splits.
        s.NumDecks = 2;
        s.SplitBase = 2;
        s.NumSplits = 3;
        s.DoubleDown = 1;
        s.DealerPeeks = 2;
        s.Surrender = 1;
        s.DoubleDownSoft = 1;
        s.HitSoft17 = 1;
        FakeDialogHost host(s);
        frmStrategy dialog(host);
        dialog.show();
        auto* generate = dialog.findChild<QPushButton*>(QStringLiteral("cmdGenerate"));
        QVERIFY(generate);
        generate->click();
        QVERIFY(!generate->isEnabled()); // the window stays live while the strategy is computed
        QTRY_VERIFY_WITH_TIMEOUT(generate->isEnabled(), 120000);
        const StrategyTables want = analysis::ComputeBasicStrategy(analysis::GameRules::FromValues(s));
        QVERIFY(s.Strategy == want);
        QCOMPARE(s.Strategy.StrategyPairs[StrategyTables::CellIndex(StrategyTables::PairRow(4), 4)],
                 QStringLiteral("H")); // no splitting fours without doubling after the split
        QVERIFY(errors.reports.isEmpty());
        QCOMPARE(dialog.lblStrategyName->text(), frmStrategy::UnsavedName());
    }

    // Use after Generate: the computed tables are in no file, so Use asks to save them first; without a
    // save they train only until the program closes, under the file named before.
    void useAfterGenerateAsksToSave() {
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral("Data"));
        Settings s;
        s.ProgramFolder = home.path();
        s.SettingsIni.Init(s.MainSettingsPath());
        s.NumDecks = 1;
        s.DoubleDown = 1;
        s.DealerPeeks = 2;
        s.Surrender = 1;
        s.BasicStrategy = home.path() + QStringLiteral("/Data/Old.BST");
        s.Strategy.FillStand();
        QVERIFY(WriteStrategyFile(s.BasicStrategy, s.Strategy));
        const QString saveAs = home.path() + QStringLiteral("/Data/Computed.BST");
        FakeDialogHost host(s);
        frmStrategy dialog(host);
        dialog.show();
        dialog.cmdGenerate->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.cmdGenerate->isEnabled(), 120000);
        QVERIFY(dialog.Unsaved());

        host.answer = QMessageBox::Cancel;
        dialog.cmdUse->click();
        QCOMPARE(host.messages.size(), 1);
        QVERIFY(host.messages[0].contains(QStringLiteral("next start trains with Old again")));
        QVERIFY(!s.TrainingMode);
        QVERIFY(dialog.isVisible());

        host.answer = QMessageBox::Yes; // the file dialog is cancelled: nothing is used
        dialog.cmdUse->click();
        QVERIFY(!s.TrainingMode);
        QVERIFY(dialog.Unsaved());

        host.nextFile = saveAs;
        host.answer = QMessageBox::Yes;
        dialog.cmdUse->click();
        QVERIFY(QFile::exists(saveAs));
        QVERIFY(!dialog.Unsaved());
        QCOMPARE(dialog.lblStrategyName->text(), QStringLiteral("Name: Computed"));
        QVERIFY(s.TrainingMode);
        QCOMPARE(s.BasicStrategy, saveAs);
        QCOMPARE(s.SettingsIni.GetSetting(QStringLiteral("Options"), QStringLiteral("BasicStrategy")),
                 QStringLiteral("\\DATA\\Computed.BST"));
    }

    void closingWhileComputingStopsTheWork() {
        Settings s;
        s.NumDecks = 8;
        FakeDialogHost host(s);
        auto dialog = std::make_unique<frmStrategy>(host);
        dialog->findChild<QPushButton*>(QStringLiteral("cmdGenerate"))->click();
        dialog.reset(); // waits for the cancelled work; must neither hang nor touch the closed dialog
        QTest::qWait(100);
    }
};

QTEST_MAIN(frmStrategyGenerateTest)
#include "frmStrategyGenerateTest.moc"
