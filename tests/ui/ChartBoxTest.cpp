// Charts are drawn by a module opened when the first chart is made; a program that cannot find it says
// so where the chart would be, and the window works on.

#include "ui/charts/ChartBox.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class ChartBoxTest : public QObject {
    Q_OBJECT
private slots:
    void withoutTheModuleTheBoxSaysSo() {
        QTemporaryDir empty;
        ChartBox::SetModuleFolder(empty.path()); // before the first box: this program never finds it
        ChartBox box(QStringLiteral("chtTest"));
        QVERIFY(!box.Drawn());
        const auto* note = box.findChild<QLabel*>(QStringLiteral("lblNoCharts"));
        QVERIFY(note);
        QVERIFY(note->text().contains(QStringLiteral("libfeltmore-charts.so")));
        charts::Chart chart;
        chart.title = QStringLiteral("Kept for later");
        chart.series.append(charts::Series{});
        box.Show(chart); // nothing to draw with, and nothing breaks
        QCOMPARE(box.Shown().title, chart.title);
    }
};

QTEST_MAIN(ChartBoxTest)
#include "ChartBoxTest.moc"
