#include "analysis/ExactAnalysis.h"
#include "common/ErrorReport.h"
#include "settings/Settings.h"
#include "ui/frmStrategy.h"

#include "WindowFixture.h"

#include <QDir>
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
