#include "ui/dialogs/SimulateCountChart.h"

#include <QFont>
#include <QPen>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

void Clear(QChart* chart) {
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

} // namespace

void ClearCountChart(QChart* chart, const QString& note) {
    Clear(chart);
    chart->setTitle(note);
}

void FillCountChart(QChart* chart, const sim::CountTable& table, bool trueCount) {
    Clear(chart);
    chart->setTitle(trueCount ? QStringLiteral("EV and rounds by true count")
                              : QStringLiteral("EV and rounds by running count"));
    // A readable axis holds fifteen counts or so: thin tails are joined more boldly until it does (a
    // single deck's true counts spread far wider than a shoe's).
    double thin = 0.002;
    std::vector<sim::CountRow> rows = sim::CountRows(table, thin);
    while (rows.size() > 15 && thin < 0.2) {
        thin *= 1.5;
        rows = sim::CountRows(table, thin);
    }
    if (rows.empty()) return;

    auto* share = new QBarSet(QStringLiteral("Rounds (%)"));
    share->setColor(QColor(0x9c, 0xb8, 0xd8));
    share->setBorderColor(QColor(0x5a, 0x7a, 0xa0));
    auto* ev = new QLineSeries;
    ev->setName(QStringLiteral("EV per unit bet (%)"));
    ev->setPen(QPen(QColor(0xc0, 0x30, 0x20), 2));
    auto* dots = new QScatterSeries;
    dots->setMarkerSize(6);
    dots->setColor(QColor(0xc0, 0x30, 0x20));
    dots->setBorderColor(QColor(0xc0, 0x30, 0x20));
    // An empty category at either end: the axis cuts the labels of its end categories short ("...").
    QStringList labels{QStringLiteral(" ")};
    *share << 0;
    double most = 0, evLow = 0, evHigh = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const sim::CountRow& r = rows[i];
        *share << 100 * r.share;
        most = std::max(most, 100 * r.share);
        const double percent = 100 * r.ev;
        ev->append(static_cast<double>(i + 1), percent);
        dots->append(static_cast<double>(i + 1), percent);
        evLow = std::min(evLow, percent);
        evHigh = std::max(evHigh, percent);
        // The end bars hold every count beyond them; the axis title says so, as "≤-7" would not fit a bar.
        labels << QString::number(r.count);
    }
    labels << QStringLiteral("  ");
    *share << 0;
    auto* bars = new QBarSeries;
    bars->append(share);
    bars->setBarWidth(0.7);
    chart->addSeries(bars);
    chart->addSeries(ev);
    chart->addSeries(dots);

    auto* x = new QBarCategoryAxis;
    x->append(labels);
    x->setTitleText((trueCount ? QStringLiteral("True count") : QStringLiteral("Running count")) +
                    QStringLiteral(" (the end bars hold the counts beyond)"));
    // A label must fit the width of a bar, or the axis writes "..." instead.
    QFont small = x->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    x->setLabelsFont(small);
    auto* left = new QValueAxis;
    left->setTitleText(QStringLiteral("Rounds (%)"));
    left->setLabelFormat(QStringLiteral("%.0f"));
    left->setRange(0, std::max(1.0, most * 1.1));
    left->applyNiceNumbers();
    auto* right = new QValueAxis;
    right->setTitleText(QStringLiteral("EV per unit bet (%)"));
    right->setLabelFormat(QStringLiteral("%.0f"));
    const double span = std::max(1.0, evHigh - evLow);
    right->setRange(std::floor(evLow - 0.05 * span), std::ceil(evHigh + 0.05 * span));
    right->applyNiceNumbers();
    right->setLinePenColor(QColor(0xc0, 0x30, 0x20));
    right->setLabelsColor(QColor(0xa0, 0x20, 0x10));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    chart->addAxis(right, Qt::AlignRight);
    bars->attachAxis(x);
    bars->attachAxis(left);
    for (QXYSeries* s : {static_cast<QXYSeries*>(ev), static_cast<QXYSeries*>(dots)}) {
        s->attachAxis(x);
        s->attachAxis(right);
    }
    // The line's points would narrow the axis to their own span, cutting the end bars (and their labels)
    // in half: the axis keeps every category whole.
    x->setRange(labels.front(), labels.back());
}
