// The Simulate window: it opens with the game as set up, refuses a bad ramp, and a short run shows its
// figures and both charts.

#include "ui/dialogs/frmSimulate.h"
#include "settings/Settings.h"
#include "ui/charts/ChartBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtCharts/QChartView>
#include <QtTest>

class frmSimulateTest : public QObject {
    Q_OBJECT

    static Settings SixDecks(bool counting) {
        // Builds the six-deck game that every test here starts from. With counting on, it also
        // sets eleven count values and a counting system path. The setup label only has to show
        // the name Hi-Lo from that path.
        Settings s;
        s.NumDecks = 6;
        s.SplitBase = 1;
        s.NumSplits = 3;
        s.DoubleDown = 1;
        s.DealerPeeks = 2;
        s.Surrender = 2;
        s.DoubleDownAfterSplit = 1;
        s.DoubleDownSoft = 1;
        s.Insurance = 1;
        s.ShufflePointText = QStringLiteral("1/4 Cards Remaining");
        // Counting decides whether the bet ramp box is enabled: opensWithTheGameAsSetUp expects it
        // on, and aRunShowsItsFiguresAndCharts expects it off.
        if (counting) {
            s.CountingMode = true;
            s.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
            s.CountingSystem = QStringLiteral("/somewhere/Hi-Lo.CSY");
        }
        return s;
    }

private slots:
    void opensWithTheGameAsSetUp() {
        const Settings s = SixDecks(true);
        frmSimulate form(s);
        QVERIFY(form.lblSetup->text().contains(QStringLiteral("Hi-Lo")));
        QVERIFY(form.txtRamp->isEnabled());
        // Each of the three chart boxes must be found by object name and must report that it was
        // drawn.
        for (const char* name : {"chtPaths", "chtFinals", "chtByCount"}) {
            auto* box = form.findChild<ChartBox*>(QLatin1String(name));
            QVERIFY(box);
            QVERIFY2(box->Drawn(), name); // the chart module was found and opened
        }
        // Cancel stays disabled until a run has started.
        QVERIFY(!form.cmdCancel->isEnabled());
    }

    void aBadRampIsRefusedWithAReason() {
        const Settings s = SixDecks(true);
        frmSimulate form(s);
        // The second entry is not a number, so Run returns false, the status names the bet ramp as
        // the reason, and no run is left going.
        form.txtRamp->setText(QStringLiteral("1:x"));
        QVERIFY(!form.Run());
        QVERIFY(form.lblStatus->text().startsWith(QStringLiteral("Bet ramp:")));
        QVERIFY(!form.Running());
    }

    void aRunShowsItsFiguresAndCharts() {
        const Settings s = SixDecks(false);
        frmSimulate form(s);
        QVERIFY(!form.txtRamp->isEnabled()); // no count: flat bets
        form.cboRounds->setCurrentIndex(0);  // 100 000 rounds
        // The spy is made before Run, so a finished signal sent early in the run is still
        // recorded.
        QSignalSpy done(&form, &frmSimulate::finished);
        QVERIFY(form.Run());
        QVERIFY(form.cmdCancel->isEnabled());
        // wait returns false if finished has not come within 60 seconds, and that fails the test.
        QVERIFY(done.wait(60000));
        QVERIFY(form.lblFigures->text().contains(QStringLiteral("EV per round")));
        QVERIFY(form.lblStatus->text().contains(QStringLiteral("100")));
        // A finished run leaves the progress bar at its maximum.
        QCOMPARE(form.prgRounds->value(), form.prgRounds->maximum());
        QVERIFY(!form.chtPaths->Shown().series.isEmpty());
        QVERIFY(!form.chtFinals->Shown().series.isEmpty());
    }

    void cancelStopsARunEarly() {
        const Settings s = SixDecks(false);
        frmSimulate form(s);
        // The last entry is the longest run, so it is still going when Cancel is called straight
        // after Run.
        form.cboRounds->setCurrentIndex(form.cboRounds->count() - 1); // a billion rounds
        QSignalSpy done(&form, &frmSimulate::finished);
        QVERIFY(form.Run());
        form.Cancel();
        // A cancelled run still sends finished; the status then starts with Cancelled and Run is
        // enabled again.
        QVERIFY(done.wait(60000));
        QVERIFY(form.lblStatus->text().startsWith(QStringLiteral("Cancelled")));
        QVERIFY(form.cmdRun->isEnabled());
    }

    // A counting run draws the EV and rounds by count; Optimal Ramp then fills the ramp from it.
    void aCountingRunChartsTheCountsAndSizesARamp() {
        const Settings s = SixDecks(true);
        frmSimulate form(s);
        QVERIFY(!form.cmdOptimalRamp->isEnabled()); // nothing measured yet
        form.cboRounds->setCurrentIndex(1);         // a million rounds
        // An empty ramp is accepted by Run, unlike the "1:x" refused above.
        form.txtRamp->clear();
        QSignalSpy done(&form, &frmSimulate::finished);
        QVERIFY(form.Run());
        QVERIFY(done.wait(120000));
        // The by-count chart is handed three series. The checks below read the QChart that was
        // actually drawn, so they test the chart module and not just the data given to it.
        QCOMPARE(form.chtByCount->Shown().series.size(), 3);
        // The module draws what it is given: bars, the EV line and its dots, on three axes.
        const QChart* drawn = form.chtByCount->findChild<QChartView*>()->chart();
        QCOMPARE(drawn->series().size(), 3);
        QCOMPARE(drawn->axes().size(), 3);
        QCOMPARE(drawn->title(), form.chtByCount->Shown().title);
        QVERIFY(form.cmdOptimalRamp->isEnabled());
        // The bankroll and spread feed FillOptimalRamp. The ramp it writes must parse, with an
        // empty error string, and its largest bet must lie between 2 and the spread of 8 units.
        form.spnBankroll->setValue(2000);
        form.spnSpread->setValue(8);
        QVERIFY(form.FillOptimalRamp());
        sim::BetRamp ramp;
        QCOMPARE(sim::ParseRamp(form.txtRamp->text(), ramp), QString());
        QVERIFY(ramp.maxUnits() > 1);
        QVERIFY(ramp.maxUnits() <= 8);
        QVERIFY(form.lblStatus->text().contains(QStringLiteral("SCORE")));
    }
};

QTEST_MAIN(frmSimulateTest)
#include "frmSimulateTest.moc"
