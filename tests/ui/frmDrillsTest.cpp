#include "ui/dialogs/frmDrills.h"

#include "WindowFixture.h"
#include "settings/Settings.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class frmDrillsTest : public QObject {
    Q_OBJECT
private slots:
    void keysAnswerAndTheTallyFollows();
    void loggingKeepsTheHandAndTellsNothing();
    void missedHandsCanBeDrilledAgain();
    void keepsItsWidthAsTheFiguresChange();
};

namespace {

Settings StandEverywhere() {
    Settings s;
    s.BasicStrategy = QStringLiteral("/data/Stand Always.BST");
    s.Strategy.FillStand();
    s.Surrender = 2;
    s.DoubleDown = 1;
    s.SplitBase = 1;
    s.Sounds = 1;
    return s;
}

} // namespace

void frmDrillsTest::keysAnswerAndTheTallyFollows() {
    Settings settings = StandEverywhere();
    FakeDialogHost host(settings);
    const QStringList& messages = host.told;
    bool& dealerPlaying = host.dealerPlaying;
    frmDrills window(host, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.lblStrategy->text(), QStringLiteral("Current Strategy: Stand Always"));
    QVERIFY(!window.cmdViewLog->isVisible());

    QTest::keyClick(&window, Qt::Key_S); // before the deal nothing happens
    QCOMPARE(window.score().handsDealt(), 0);
    window.cmdAction[0]->click();
    QVERIFY(!window.cmdAction[0]->isEnabled());
    QCOMPARE(window.score().handsDealt(), 1);
    QCOMPARE(window.lblAccuracy->text(), QStringLiteral("100.00%"));
    QCOMPARE(window.currentHand()->first.value, 2); // 2-2 against an Ace comes first

    QTest::keyClick(&window, Qt::Key_H); // wrong: told, and the hand stays
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().startsWith(QStringLiteral("You should Stand on a Pair of 2's")));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblHS"))->text(), QStringLiteral("1"));
    QCOMPARE(window.lblAccuracy->text(), QStringLiteral(".00%"));

    dealerPlaying = true; // the table's dealer is playing out: keys wait
    QTest::keyClick(&window, Qt::Key_S);
    QCOMPARE(window.score().handsDealt(), 1);
    dealerPlaying = false;

    QTest::keyClick(&window, Qt::Key_S); // right: the next hand
    QCOMPARE(window.score().handsDealt(), 2);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblSS"))->text(), QStringLiteral("1"));
    QCOMPARE(window.currentHand()->up.value, 2);
    QCOMPARE(window.handsLeft(), 538);

    // Every hand answered right reaches the end: the congratulation and the dialog closes.
    for (int i = 0; i < 2000 && window.isVisible(); ++i) {
        const int before = window.score().handsDealt();
        window.cmdAction_Click(2); // stand, and hit where the strategy hits a low hard total
        if (window.isVisible() && window.score().handsDealt() == before) window.cmdAction_Click(1);
    }
    QVERIFY(!window.isVisible());
    QCOMPARE(window.score().handsDealt(), 540);
    QVERIFY(messages.last().startsWith(QStringLiteral("Congratulations...")));
}

void frmDrillsTest::loggingKeepsTheHandAndTellsNothing() {
    Settings settings = StandEverywhere();
    settings.LoggingMode = true;
    FakeDialogHost host(settings);
    const QStringList& messages = host.told;
    const int& sounds = host.errorSounds;
    frmDrills window(host, nullptr);
    window.show();
    QVERIFY(window.cmdViewLog->isVisible());
    window.cmdAction[0]->click();
    window.cmdAction[3]->click(); // double where the strategy stands
    QVERIFY(messages.isEmpty());
    QCOMPARE(sounds, 1);
    QCOMPARE(settings.ErrorLogText,
             QStringLiteral("Player 2 2  vs Dealer's Ace     You Doubled when you should have Stood.\n"));
    QCOMPARE(window.score().handsDealt(), 1);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblDS"))->text(), QStringLiteral("1"));
}

void frmDrillsTest::missedHandsCanBeDrilledAgain() {
    Settings settings = StandEverywhere();
    FakeDialogHost host(settings);
    const QStringList& messages = host.told;
    const QStringList& questions = host.messages;
    host.answer = QMessageBox::Yes;
    frmDrills window(host, nullptr);
    window.show();
    window.cmdAction[0]->click();
    window.cmdAction[1]->click(); // hit 2-2 against an Ace: wrong
    window.cmdAction[1]->click(); // and once more: still one hand missed
    window.cmdAction[2]->click(); // stand: right
    window.cmdAction[2]->click(); // 2-2 against a 2: right
    QCOMPARE(window.missed().size(), 1);
    QCOMPARE(window.lblKindAccuracy->text(), QStringLiteral("Hard -   Soft -   Pairs 33.33%"));

    window.cmdClose->click();
    QCOMPARE(questions, QStringList{"You answered 1 hand wrong.\nWould you like to drill it again?"});
    QVERIFY(window.isVisible());
    QVERIFY(window.drillingMissed());
    QVERIFY(window.lblMissed->isVisible());
    QCOMPARE(window.handsLeft(), 0);
    QCOMPARE(window.score().handsDealt(), 1);
    QCOMPARE(window.currentHand()->first.value, 2);
    QCOMPARE(window.currentHand()->up.value, 1);
    QCOMPARE(window.lblAccuracy->text(), QStringLiteral("100.00%"));

    window.cmdAction[2]->click(); // right this time: the pass is over and nothing was missed
    QCOMPARE(messages.last(), QStringLiteral("You have been through all the hands you missed."));
    QCOMPARE(questions.size(), 1);
    QVERIFY(!window.isVisible());

    // Declined: Close closes.
    host.answer = QMessageBox::No;
    frmDrills other(host, nullptr);
    other.show();
    other.cmdAction[0]->click();
    other.cmdAction[1]->click();
    other.cmdClose->click();
    QCOMPARE(questions.size(), 2);
    QVERIFY(!other.isVisible());
}

// The figures beside the felt and the note about missed hands change as the drill goes on; the window must
// not grow or jump with them.
void frmDrillsTest::keepsItsWidthAsTheFiguresChange() {
    Settings settings = StandEverywhere();
    FakeDialogHost host(settings);
    host.answer = QMessageBox::Yes;
    frmDrills window(host, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int width = window.width();
    window.cmdAction[0]->click();
    for (int i = 0; i < 30; ++i) {
        window.cmdAction[1 + i % 3]->click(); // hit, stand, double: wrong and right answers mixed
        QCoreApplication::processEvents();
        QCOMPARE(window.width(), width);
    }
    window.cmdClose->click(); // drill the missed hands again: the note beside the strategy appears
    QVERIFY(window.lblMissed->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(window.width(), width);
}

QTEST_MAIN(frmDrillsTest)
#include "frmDrillsTest.moc"
