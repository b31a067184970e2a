// The Bank, Player and Trip Stake Calculator dialogs: their controls by name, what their buttons write,
// and the questions they ask.

#include "ui/dialogs/frmBank.h"

#include "WindowFixture.h"

#include "files/CIniManager.h"
#include "players/BalanceHistory.h"
#include "players/Bank.h"
#include "settings/Settings.h"
#include "table/Table.h"
#include "ui/charts/ChartBox.h"
#include "ui/dialogs/BalanceChart.h"
#include "ui/dialogs/frmGambler.h"
#include "ui/dialogs/frmStakeCalculator.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

struct Asked {
    QMessageBox::Icon icon;
    QString text;
};

// Records every message box with its icon; questions are answered from a list (Yes when it runs out).
class AskingHost : public FakeDialogHost {
public:
    AskingHost(Settings& s, Table* game, QList<Asked>& asked, QList<QMessageBox::StandardButton>& answers)
        : FakeDialogHost(s, game), asked_(asked), answers_(answers) {}
    QMessageBox::StandardButton Ask(QWidget*, QMessageBox::Icon icon, const QString&, const QString& text,
                                    QMessageBox::StandardButtons) override {
        asked_.append({icon, text});
        return answers_.isEmpty() ? QMessageBox::Yes : answers_.takeFirst();
    }

private:
    QList<Asked>& asked_;
    QList<QMessageBox::StandardButton>& answers_;
};

// A program folder with players, a table over it and a Bank dialog whose questions are recorded and
// answered from a list (Yes when the list runs out).
struct BankFixture {
    BankFixture() {
        QDir(home.path()).mkpath(QStringLiteral("Data"));
        s.ProgramFolder = home.path();
        s.SettingsIni.Init(s.MainSettingsPath());
        s.NumDecks = 1;
        s.TableMin = 5;
        s.TableMax = 500;
        s.CurrentGambler = QStringLiteral("None");
    }
    void open() {
        table = std::make_unique<Table>(s);
        table->NewGame();
        host = std::make_unique<AskingHost>(s, table.get(), asked, answers);
        bank = std::make_unique<frmBank>(*host);
        bank->Locale = QLocale(QLocale::English, QLocale::UnitedStates);
        bank->RunGambler = [this](frmGambler& g) {
            seenName = g.txtName->text();
            balanceEnabled = g.txtBalance->isEnabled();
            if (!typed.isEmpty()) {
                if (g.txtName->isEnabled()) g.txtName->setText(typed.value(0));
                if (g.txtBalance->isEnabled()) g.txtBalance->setText(typed.value(1));
                g.txtStake->setText(typed.value(2));
                g.CmdOk_Click();
            }
        };
        bank->Form_Load();
    }
    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < bank->lstNames->count(); ++i)
            names << bank->lstNames->item(i)->text();
        return names;
    }

    QTemporaryDir home;
    Settings s;
    std::unique_ptr<Table> table;
    std::unique_ptr<AskingHost> host;
    std::unique_ptr<frmBank> bank;
    QList<Asked> asked;
    QList<QMessageBox::StandardButton> answers;
    QStringList typed; // name, balance, stake for the player dialog; empty: cancel
    QString seenName;
    bool balanceEnabled = false;
};

} // namespace

class frmBankTest : public QObject {
    Q_OBJECT
private slots:
    void controlsByName();
    void newPlayerIsCreatedAndShown();
    void playerDialogKeepsOpenOnABadName();
    void stakesOfABrokenBank();
    void deleteThenCloseAsksForAPlayer();
    void choosingANameSwitchesThePlayer_data();
    void choosingANameSwitchesThePlayer();
    void historyShowsInTheChart();
    void resetSaysItSetsBankAndStake();
    void stakeCalculatorWorkedExample();
    void stakeCalculatorRefusesAndEmpties();
};

void frmBankTest::controlsByName() {
    BankFixture f;
    f.open();
    QCOMPARE(f.bank->windowTitle(), QStringLiteral("Bank/Player Statistics"));
    for (const char* name : {"lstNames", "cmdNew", "cmdDelete", "cmdStake", "cmdReset", "cmdOK", "imgHelp",
                             "chtBalance", "lblWins", "lblWinsShadow", "lblS7_WinsP", "lblOU_Losses"})
        QVERIFY2(f.bank->findChild<QWidget*>(QString::fromLatin1(name)), name);
    QCOMPARE(f.bank->cmdStake->toolTip(),
             QStringLiteral("Enter how much money you want to bring to the Table."));
    QCOMPARE(f.bank->statText(QStringLiteral("lblWins")), QStringLiteral("0"));
}

void frmBankTest::newPlayerIsCreatedAndShown() {
    BankFixture f;
    f.open();
    f.typed = {QStringLiteral("john smith"), QStringLiteral("5000000"), QStringLiteral("500")};
    f.bank->cmdNew->click();
    QCOMPARE(f.asked.size(), 1);
    QVERIFY(f.asked[0].text.startsWith(
        QStringLiteral("Your Starting Balance can't be greater than $1,000,000.")));
    QCOMPARE(f.listed(), QStringList{QStringLiteral("John Smith")});
    QCOMPARE(f.bank->lstNames->currentItem()->text(), QStringLiteral("John Smith"));
    QCOMPARE(f.bank->statText(QStringLiteral("lblName")), QStringLiteral("John Smith"));
    QCOMPARE(f.bank->statText(QStringLiteral("lblCurrentBalance")), QStringLiteral("$1,000,000.00"));
    QCOMPARE(f.bank->statText(QStringLiteral("lblCurrentStake")), QStringLiteral("$500.00"));
    f.bank->cmdOK->click();
    f.bank->Finish();
    QCOMPARE(f.table->tableBalance(), 500);
    QCOMPARE(f.table->bankBalance(), 1000000);
}

void frmBankTest::playerDialogKeepsOpenOnABadName() {
    Settings s;
    QList<Asked> asked;
    QList<QMessageBox::StandardButton> answers;
    AskingHost host(s, nullptr, asked, answers);
    frmGambler g(host);
    g.FormLoad();
    QCOMPARE(g.txtBalance->text(), QStringLiteral("1000"));
    QCOMPARE(g.txtStake->text(), QStringLiteral("100"));
    g.txtName->setText(QStringLiteral("a.b"));
    g.CmdOk_Click();
    QVERIFY(!g.OKClicked);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].icon, QMessageBox::Warning);
    QCOMPARE(g.txtName->text(), QString());
    // Typed keys: the first letter and each letter after a space come out upper case.
    g.show();
    g.txtName->setFocus();
    QTest::keyClicks(g.txtName, QStringLiteral(" ann lee"));
    QCOMPARE(g.txtName->text(), QStringLiteral("Ann Lee"));
}

void frmBankTest::stakesOfABrokenBank() {
    BankFixture f;
    QVERIFY(players::CreatePlayer(f.s, QStringLiteral("Ann"), 1000, 100));
    QVERIFY(players::ChangeStake(f.s, 100, 0));
    f.open();
    f.typed = {QString(), QStringLiteral("2500"), QStringLiteral("250")};
    f.bank->cmdStake->click();
    QVERIFY(f.balanceEnabled);
    QCOMPARE(f.seenName, QStringLiteral("Ann"));
    QCOMPARE(f.bank->statText(QStringLiteral("lblCurrentBalance")), QStringLiteral("$2,500.00"));
    f.bank->cmdOK->click();
    f.bank->Finish();
    QCOMPARE(f.table->tableBalance(), 250);
}

void frmBankTest::deleteThenCloseAsksForAPlayer() {
    BankFixture f;
    QVERIFY(players::CreatePlayer(f.s, QStringLiteral("Bob"), 1000, 100));
    QVERIFY(players::CreatePlayer(f.s, QStringLiteral("Ann"), 1000, 100));
    f.open();
    QCOMPARE(f.bank->lstNames->currentItem()->text(), QStringLiteral("Ann"));
    f.bank->cmdDelete->click(); // Yes
    QCOMPARE(f.asked.last().text,
             QStringLiteral("Are you sure you want to delete this Player?\nAll statistics will be lost."));
    QCOMPARE(f.listed(), QStringList{QStringLiteral("Bob")});
    QVERIFY(!f.s.PlayerFile);
    QCOMPARE(f.bank->statText(QStringLiteral("lblName")), QString());
    f.answers = {QMessageBox::Yes};
    f.bank->cmdOK->click();
    QVERIFY(f.asked.last().text.startsWith(QStringLiteral("You have no Current Player selected.")));
    QVERIFY2(f.bank->result() != QDialog::Accepted, "Yes keeps the dialog open");
    f.answers = {QMessageBox::No};
    f.bank->cmdOK->click();
    QCOMPARE(f.bank->result(), int(QDialog::Accepted));
    f.bank->Finish();
    QCOMPARE(f.table->tableBalance(), 100);
}

void frmBankTest::choosingANameSwitchesThePlayer_data() {
    QTest::addColumn<bool>("mouse");
    QTest::newRow("mouse click on the name") << true;
    QTest::newRow("arrow key") << false;
}

// A real click on the viewport: a mouse press moves the current row before it selects the item, so a
// handler that waits for both at once never sees the switch.
void frmBankTest::choosingANameSwitchesThePlayer() {
    QFETCH(bool, mouse);
    BankFixture f;
    QVERIFY(players::CreatePlayer(f.s, QStringLiteral("Bob"), 1000, 100));
    QVERIFY(players::CreatePlayer(f.s, QStringLiteral("Ann"), 2000, 200));
    f.open();
    f.bank->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.bank.get()));
    QListWidget* list = f.bank->lstNames;
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Ann"));
    QListWidgetItem* bob = list->findItems(QStringLiteral("Bob"), Qt::MatchExactly).first();
    if (mouse) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(bob).center());
    } else {
        list->setFocus();
        QTest::keyClick(list, list->row(bob) < list->currentRow() ? Qt::Key_Up : Qt::Key_Down);
    }
    QCOMPARE(f.bank->statText(QStringLiteral("lblName")), QStringLiteral("Bob"));
    QCOMPARE(f.bank->statText(QStringLiteral("lblCurrentBalance")), QStringLiteral("$1,000.00"));
    QCOMPARE(f.s.CurrentGambler, QStringLiteral("Bob"));
    CIniManager tbx;
    tbx.Init(f.s.MainSettingsPath());
    QCOMPARE(tbx.GetSetting(QStringLiteral("CurrentGambler"), QStringLiteral("CurrentGambler")),
             QStringLiteral("Bob"));
    f.bank->cmdOK->click();
    f.bank->Finish();
    QCOMPARE(f.table->tableBalance(), 100);
}

void frmBankTest::resetSaysItSetsBankAndStake() {
    BankFixture f;
    QVERIFY(players::CreatePlayer(f.s, QStringLiteral("Ann"), 2500, 300));
    f.open();
    const QString also = QStringLiteral("It also sets the bank balance to 1000 and the stake to 100.");
    QVERIFY(f.bank->cmdReset->toolTip().startsWith(QStringLiteral("Reset the Current Player's Statistics. ") +
                                                   also));
    f.answers = {QMessageBox::No};
    f.bank->cmdReset->click();
    QVERIFY(f.asked.last().text.startsWith(
        QStringLiteral("Are you sure you want to reset all statistics for Ann?\n") + also));
    QCOMPARE(f.bank->statText(QStringLiteral("lblCurrentBalance")), QStringLiteral("$2,500.00"));
    f.bank->cmdReset->click(); // Yes
    QCOMPARE(f.bank->statText(QStringLiteral("lblCurrentBalance")), QStringLiteral("$1,000.00"));
    QCOMPARE(f.bank->statText(QStringLiteral("lblCurrentStake")), QStringLiteral("$100.00"));
}

void frmBankTest::historyShowsInTheChart() {
    BankFixture f;
    QVERIFY(players::CreatePlayer(f.s, QStringLiteral("Ann"), 1000, 100));
    const QString history = players::HistoryPath(f.s, QStringLiteral("Ann"));
    for (int i = 0; i < 10; ++i)
        players::AppendBalancePoint(history, 1090 - 10 * i, i % 5 == 0); // ends at the profile's 1000
    f.open();
    QCOMPARE(f.bank->chtBalance->PointCount(), 10);
    QCOMPARE(f.bank->chtBalance->SessionCount(), 2);
    const auto* drawn = f.bank->chtBalance->findChild<ChartBox*>();
    QVERIFY(drawn && drawn->Drawn()); // the chart module was opened and draws it
}

void frmBankTest::stakeCalculatorWorkedExample() {
    FakeDialogHost host;
    frmStakeCalculator calc(host);
    QLocale us(QLocale::English, QLocale::UnitedStates);
    calc.CurrencyLocale = &us;
    calc.DecimalSeparator = QLatin1Char('.');
    QCOMPARE(calc.windowTitle(), QStringLiteral("Trip Stake Calculator"));
    QCOMPARE(calc.lblRuin->text(), QStringLiteral("0%"));
    QCOMPARE(calc.lblStake->text(), QStringLiteral("$0"));
    calc.txtHours->setText(QStringLiteral("4"));
    calc.txtDays->setText(QStringLiteral("3"));
    calc.txtMaxBetPercentage->setText(QStringLiteral("40"));
    calc.txtExpectation->setText(QStringLiteral("1.67"));
    calc.txtMaxBet->setText(QStringLiteral("25"));
    calc.cmdCalculate->click();
    QCOMPARE(calc.lblRuin->text(), QStringLiteral("0.0001759%"));
    QCOMPARE(calc.lblStake->text(), QStringLiteral("$1,005.00"));
}

void frmBankTest::stakeCalculatorRefusesAndEmpties() {
    FakeDialogHost host;
    frmStakeCalculator calc(host);
    calc.txtHours->setText(QStringLiteral("25"));
    calc.cmdCalculate->click();
    QCOMPARE(host.messages, QStringList{"You can't play more than 24 Hours Per Day."});
    QCOMPARE(calc.txtHours->text(), QString());
    QCOMPARE(calc.lblStake->text(), QStringLiteral("$0"));
}

QTEST_MAIN(frmBankTest)
#include "frmBankTest.moc"
