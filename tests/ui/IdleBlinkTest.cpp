#include "ui/table/IdleBlink.h"

#include <QtTest>

using namespace std::chrono_literals;

class IdleBlinkTest : public QObject {
    Q_OBJECT

    struct Lamp {
        int changes = 0;
        bool lit = false;
    };

    static bool activate(QWidget& window) {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

private slots:
    void blinksWhileActiveThenRestsLitAfterTheLimit() {
        QWidget window;
        Lamp lamp;
        IdleBlink blink(
            &window, [&](bool on) { ++lamp.changes, lamp.lit = on; }, 10ms, 300ms);
        QVERIFY(activate(window));
        blink.Start();
        QVERIFY(blink.IsBlinking());
        QTRY_VERIFY_WITH_TIMEOUT(lamp.changes >= 4, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!blink.IsBlinking(), 5000);
        QVERIFY(lamp.lit);
        const int after = lamp.changes;
        QTest::qWait(100);
        QCOMPARE(lamp.changes, after);
    }

    void minimisedRestsLitAndComingBackBlinksAgain() {
        QWidget window;
        Lamp lamp;
        IdleBlink blink(
            &window, [&](bool on) { ++lamp.changes, lamp.lit = on; }, 10ms);
        QVERIFY(activate(window));
        blink.Start();
        QTRY_VERIFY_WITH_TIMEOUT(!lamp.lit, 2000);
        window.showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(!blink.IsBlinking(), 2000);
        QVERIFY(lamp.lit);
        window.showNormal();
        QVERIFY(activate(window));
        QTRY_VERIFY_WITH_TIMEOUT(blink.IsBlinking(), 2000);
    }

    void aWindowNobodyLooksAtNeverBlinks() {
        QWidget window; // never shown
        Lamp lamp;
        IdleBlink blink(
            &window, [&](bool on) { ++lamp.changes, lamp.lit = on; }, 10ms);
        blink.Start();
        QVERIFY(!blink.IsBlinking());
        QVERIFY(lamp.lit);
        blink.Stop();
        QVERIFY(!blink.IsBlinking());
    }
};

QTEST_MAIN(IdleBlinkTest)
#include "IdleBlinkTest.moc"
