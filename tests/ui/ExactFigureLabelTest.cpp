#include "ui/dialogs/ExactFigureLabel.h"
#include "analysis/ExactAnalysis.h"

#include <QSignalSpy>
#include <QtTest>

class ExactFigureLabelTest : public QObject {
    Q_OBJECT
private slots:
    void showsComputingThenTheLatestRulesFigure() {
        ExactFigureLabel label;
        QSignalSpy shown(&label, &ExactFigureLabel::figureShown);
        analysis::GameRules eight;
        eight.decks = 8;
        analysis::GameRules one;
        one.decks = 1;
        label.Show(eight);
        QCOMPARE(label.text(), QStringLiteral("Exact: computing…"));
        // A change while the first analysis runs: only the one-deck figure may reach the label.
        label.Show(one);
        QVERIFY(label.computing());
        QVERIFY(shown.wait(120000));
        QCOMPARE(shown.count(), 1);
        const double want = analysis::Analyse(one)->evPercent;
        QCOMPARE(shown.first().first().toDouble(), want);
        QCOMPARE(label.text(), ExactFigureLabel::FigureText(want));
        QVERIFY(!label.computing());
        QTest::qWait(200);
        QCOMPARE(shown.count(), 1);
    }

    void figureTexts() {
        QCOMPARE(ExactFigureLabel::FigureText(-0.3330), QStringLiteral("Exact: -0.33 %"));
        QCOMPARE(ExactFigureLabel::FigureText(0.1445), QStringLiteral("Exact: +0.14 %"));
        QCOMPARE(ExactFigureLabel::FigureText(-0.001), QStringLiteral("Exact: 0.00 %"));
    }
};

QTEST_MAIN(ExactFigureLabelTest)
#include "ExactFigureLabelTest.moc"
