#include "ui/dialogs/frmHouseRules.h"

#include "WindowFixture.h"
#include "config/HouseRulesForm.h"
#include "settings/ConfigFiles.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

class frmHouseRulesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWithTheStoredRulesAndTheirAdvantage();
    void clicksKeepTheCouplingsAndMoveTheFigure();
    void okWritesTheRulesAndRefreshesTheTable();
    void cancelTakesTheClicksBack();
    void openAndSaveAs();
    void handInPlayLocksTheRoundsRules();
    void idleWhileTheDealerPlays();
    void help();
    void aLongFileNameDoesNotWidenTheDialog();

private:
    template <typename T> T* child(const char* name) {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QString rule(const char* key) {
        return CIniManager(host->s.MainSettingsPath()).GetSetting("House Rules", key);
    }
    FakeDialogHost* host = nullptr;
    frmHouseRules* dialog = nullptr;
};

void frmHouseRulesTest::init() {
    host = new FakeDialogHost;
    host->s.NumDecks = 1;
    dialog = new frmHouseRules(*host);
    dialog->show();
}

void frmHouseRulesTest::cleanup() {
    delete dialog;
    delete host;
}

void frmHouseRulesTest::opensWithTheStoredRulesAndTheirAdvantage() {
    QCOMPARE(dialog->windowTitle(), QStringLiteral("House Rules"));
    QCOMPARE(child<QLabel>("lblStrategyName")->text(), QStringLiteral("Name: Current"));
    QCOMPARE(child<QLabel>("lblAdvantage")->text(), QStringLiteral("Advantage: 00.32 (1 Decks)"));
    QVERIFY(child<QRadioButton>("optSplitBase_2")->isChecked());
    QVERIFY(child<QRadioButton>("OptNumSplits_4")->isChecked());
    QVERIFY(child<QRadioButton>("optDealerPeeks_1")->isChecked());
    QVERIFY(child<QRadioButton>("OptSideBet_1")->isChecked());
    QVERIFY(child<QCheckBox>("chkOptions_0")->isChecked());
    QVERIFY(!child<QCheckBox>("chkOptions_10")->isChecked());
    QCOMPARE(child<QCheckBox>("chkOptions_10")->text(), QStringLiteral("No Hole Card"));
    QCOMPARE(child<QPushButton>("cmdLoad")->toolTip(), QStringLiteral("Load Saved House Rules."));
    QVERIFY(host->messages.isEmpty());
}

void frmHouseRulesTest::clicksKeepTheCouplingsAndMoveTheFigure() {
    child<QCheckBox>("chkOptions_10")->click();
    QVERIFY(child<QRadioButton>("optDealerPeeks_0")->isChecked());
    QCOMPARE(host->s.DealerPeeks, 0);
    child<QRadioButton>("optDealerPeeks_2")->click();
    QVERIFY(!child<QCheckBox>("chkOptions_10")->isChecked());
    QCOMPARE(host->s.NoHoleCard, 0);

    child<QCheckBox>("chkOptions_5")->click(); // draw to split aces on
    child<QCheckBox>("chkOptions_5")->click(); // and off again: refused while aces resplit
    QVERIFY(child<QCheckBox>("chkOptions_5")->isChecked());

    child<QCheckBox>("chkOptions_3")->click(); // dealer hits soft 17
    QCOMPARE(child<QLabel>("lblAdvantage")->text(), QStringLiteral("Advantage: 00.26 (1 Decks)"));
}

void frmHouseRulesTest::okWritesTheRulesAndRefreshesTheTable() {
    child<QRadioButton>("optSurrender_2")->click();
    child<QRadioButton>("OptSideBet_3")->click();
    child<QPushButton>("cmdOK")->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(rule("Surrender"), QStringLiteral("2"));
    QCOMPARE(rule("SideBet"), QStringLiteral("3"));
    QCOMPARE(rule("DealerBlackJackAutoWin"), QStringLiteral("0"));
    QCOMPARE(host->s.Surrender, 2);
    QCOMPARE(host->rulesChanged, 1);
}

void frmHouseRulesTest::cancelTakesTheClicksBack() {
    child<QRadioButton>("optSurrender_2")->click();
    child<QCheckBox>("chkOptions_7")->click();
    QCOMPARE(host->s.PlayerLosesTie, 1);
    child<QPushButton>("cmdCancel")->click();
    QCOMPARE(host->s.Surrender, 1);
    QCOMPARE(host->s.PlayerLosesTie, 0);
    QVERIFY(rule("Surrender").isEmpty());
    QCOMPARE(host->rulesChanged, 1);
}

void frmHouseRulesTest::openAndSaveAs() {
    // Cancelling the chooser changes nothing.
    child<QPushButton>("cmdLoad")->click();
    QCOMPARE(host->chooserCalls, QStringList{"1 Open House Rules *.HRL"});
    QVERIFY(host->s.HouseRules.isEmpty());

    QFile f(host->path("Data/Strip 1.5.HRL"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[House Rules]\r\nNumSplits=1\r\nNoHoleCard=1\r\nDealerPeeks=2\r\nDoubleDown=7\r\n");
    f.close();
    host->nextFile = f.fileName();
    child<QPushButton>("cmdLoad")->click();
    QCOMPARE(child<QLabel>("lblStrategyName")->text(), QStringLiteral("Name: Strip 1.5"));
    QVERIFY(child<QRadioButton>("OptNumSplits_1")->isChecked());
    // Shown as stored, the bad value named and replaced.
    QVERIFY(child<QCheckBox>("chkOptions_10")->isChecked());
    QVERIFY(child<QRadioButton>("optDealerPeeks_2")->isChecked());
    QVERIFY(child<QRadioButton>("optDoubleDown_1")->isChecked());
    QCOMPARE(host->messages.size(), 1);
    QVERIFY(host->messages[0].contains("DoubleDown=7"));

    host->nextFile = host->path("Data/Mine.HRL");
    child<QPushButton>("cmdSave")->click();
    QCOMPARE(host->s.HouseRules, host->path("Data/Mine.HRL"));
    QCOMPARE(child<QLabel>("lblStrategyName")->text(), QStringLiteral("Name: Mine"));
    QCOMPARE(CIniManager(host->s.HouseRules).GetSetting("House Rules", "NumSplits"), QStringLiteral("1"));
    QCOMPARE(host->s.SettingsIni.GetSetting("Options", "HouseRules"), QStringLiteral("\\DATA\\Mine.HRL"));
}

void frmHouseRulesTest::handInPlayLocksTheRoundsRules() {
    delete dialog;
    host->handInPlay = true;
    dialog = new frmHouseRules(*host);
    QVERIFY(!child<QCheckBox>("chkOptions_10")->isEnabled());
    QVERIFY(!child<QRadioButton>("optDealerPeeks_0")->isEnabled());
    QVERIFY(!child<QRadioButton>("OptSideBet_2")->isEnabled());
    QVERIFY(child<QCheckBox>("chkOptions_3")->isEnabled());
    host->nextFile = host->path("Data/Any.HRL");
    child<QPushButton>("cmdLoad")->click();
    QVERIFY(host->chooserCalls.isEmpty());
    QCOMPARE(host->messages, QStringList{config::kRulesLockedMessage});
    QVERIFY(host->s.HouseRules.isEmpty());
}

void frmHouseRulesTest::idleWhileTheDealerPlays() {
    host->dealerPlaying = true;
    child<QRadioButton>("optSurrender_2")->click();
    child<QPushButton>("cmdOK")->click();
    dialog->reject();
    child<QPushButton>("cmdLoad")->click();
    QVERIFY(dialog->isVisible());
    QVERIFY(rule("Surrender").isEmpty());
    QVERIFY(host->chooserCalls.isEmpty());
}

void frmHouseRulesTest::help() {
    child<QToolButton>("imgHelp")->click();
    QCOMPARE(host->help.size(), 1);
    QVERIFY(host->help[0].startsWith("Changes in House Rules greatly affect"));
    QVERIFY(host->help[0].endsWith("section of Help."));
}

QTEST_MAIN(frmHouseRulesTest)
#include "frmHouseRulesTest.moc"

// A rules file name of 240 characters is shortened beside the title; the whole name is in its tool tip.
void frmHouseRulesTest::aLongFileNameDoesNotWidenTheDialog() {
    const int usual = dialog->sizeHint().width();
    delete dialog;
    const QString name = QString(240, QLatin1Char('R'));
    host->s.HouseRules = host->path("Data/" + name + ".HRL");
    dialog = new frmHouseRules(*host);
    dialog->show();
    QVERIFY(dialog->sizeHint().width() <= usual + 40);
    QVERIFY(child<QLabel>("lblStrategyName")->text().contains(QChar(0x2026)));
    QCOMPARE(child<QLabel>("lblStrategyName")->toolTip(), QStringLiteral("Name: ") + name);
}
