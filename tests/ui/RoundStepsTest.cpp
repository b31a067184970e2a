// The table's operations as steps: a wait hands the event loop back and the operation goes on from the
// same place; finishing runs what is left at once; outside an operation nothing waits.

#include "ui/table/RoundSteps.h"

#include <QSignalSpy>
#include <QStringList>
#include <QVariantAnimation>
#include <QtTest>

class RoundStepsTest : public QObject {
    Q_OBJECT
private slots:
    void waitsGiveTheEventLoopBackAndResumeInOrder();
    void finishRunsTheRestAtOnce();
    void aNewOperationFinishesTheWaitingOneFirst();
    void nestedAndOutsideCallsDoNotWait();
    void aGlideIsWaitedForOrJumpsToItsEnd_data();
    void aGlideIsWaitedForOrJumpsToItsEnd();
    void destroyingFinishesAWaitingOperation();
};

void RoundStepsTest::waitsGiveTheEventLoopBackAndResumeInOrder() {
    RoundSteps steps;
    QSignalSpy ended(&steps, &RoundSteps::operationEnded);
    QStringList log;
    bool timerRan = false;
    // An event of the window (a timer here, the pointer in play) is answered while the operation waits.
    QTimer::singleShot(5, [&] { timerRan = true, log << QStringLiteral("event"); });
    const bool done = steps.run([&] {
        log << QStringLiteral("a");
        steps.pause(40);
        log << QStringLiteral("b");
        steps.pause(40);
        log << QStringLiteral("c");
    });
    QVERIFY(!done);
    QVERIFY(steps.waiting());
    QCOMPARE(log, QStringList{QStringLiteral("a")});
    QTRY_VERIFY(!steps.waiting());
    QVERIFY(timerRan);
    QCOMPARE(log, (QStringList{"a", "event", "b", "c"}));
    QCOMPARE(ended.count(), 1);
}

void RoundStepsTest::finishRunsTheRestAtOnce() {
    RoundSteps steps;
    QStringList log;
    steps.run([&] {
        log << QStringLiteral("a");
        steps.pause(10000);
        log << QStringLiteral("b");
        steps.pause(10000);
        log << QStringLiteral("c");
    });
    QVERIFY(steps.waiting());
    steps.finish();
    QVERIFY(!steps.waiting());
    QCOMPARE(log, (QStringList{"a", "b", "c"}));
    // The cut-short pause's timer wakes nothing later.
    QTest::qWait(20);
    QCOMPARE(log.size(), 3);
}

void RoundStepsTest::aNewOperationFinishesTheWaitingOneFirst() {
    RoundSteps steps;
    QStringList log;
    steps.run([&] {
        log << QStringLiteral("deal 1");
        steps.pause(10000);
        log << QStringLiteral("deal 2");
    });
    const bool done = steps.run([&] { log << QStringLiteral("stand"); });
    QVERIFY(done);
    QCOMPARE(log, (QStringList{"deal 1", "deal 2", "stand"}));
}

void RoundStepsTest::nestedAndOutsideCallsDoNotWait() {
    RoundSteps steps;
    QStringList log;
    // Outside an operation a pause returns at once.
    steps.pause(10000);
    QVERIFY(!steps.canWait());
    // A call made from inside an operation runs there, its waits are the operation's.
    steps.run([&] {
        log << QStringLiteral("outer");
        QVERIFY(steps.run([&] { log << QStringLiteral("inner"); }));
        steps.pause(30);
        log << QStringLiteral("outer end");
    });
    QCOMPARE(log, (QStringList{"outer", "inner"}));
    QTRY_COMPARE(log.size(), 3);
}

void RoundStepsTest::aGlideIsWaitedForOrJumpsToItsEnd_data() {
    QTest::addColumn<bool>("finishEarly");
    QTest::newRow("runs to its end") << false;
    QTest::newRow("finished early") << true;
}

void RoundStepsTest::aGlideIsWaitedForOrJumpsToItsEnd() {
    QFETCH(bool, finishEarly);
    RoundSteps steps;
    QPointF at;
    bool landed = false;
    bool after = false;
    QPointer<QVariantAnimation> glide = new QVariantAnimation;
    steps.run([&] {
        glide->setStartValue(QPointF(0, 0));
        glide->setEndValue(QPointF(100, 50));
        glide->setDuration(finishEarly ? 10000 : 60);
        QObject::connect(glide, &QVariantAnimation::valueChanged,
                         [&](const QVariant& v) { at = v.toPointF(); });
        glide->start(QAbstractAnimation::DeleteWhenStopped);
        steps.waitFor(glide, [&] { landed = true, at = QPointF(100, 50); });
        after = true;
    });
    QVERIFY(steps.waiting());
    QVERIFY(!after);
    if (finishEarly) {
        steps.finish();
        QVERIFY(landed);
    } else {
        QTRY_VERIFY(after);
        QVERIFY(!landed);
    }
    QVERIFY(after);
    QCOMPARE(at, QPointF(100, 50));
    QTRY_VERIFY(glide.isNull()); // stopped, so deleted
}

void RoundStepsTest::destroyingFinishesAWaitingOperation() {
    bool ended = false;
    {
        RoundSteps steps;
        steps.run([&] {
            steps.pause(10000);
            ended = true;
        });
        QVERIFY(!ended);
    }
    QVERIFY(ended);
}

QTEST_MAIN(RoundStepsTest)
#include "RoundStepsTest.moc"
