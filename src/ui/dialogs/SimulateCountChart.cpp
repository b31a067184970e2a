#include "ui/dialogs/SimulateCountChart.h"

#include <algorithm>
#include <cmath>

namespace {

charts::Chart Titled(const QString& title) {
    charts::Chart chart;
    chart.title = title;
    return chart;
}

} // namespace

charts::Chart EmptyCountChart(const QString& note) {
    return Titled(note);
}

charts::Chart CountChart(const sim::CountTable& table, bool trueCount) {
    charts::Chart chart = Titled(trueCount ? QStringLiteral("EV and rounds by true count")
                                           : QStringLiteral("EV and rounds by running count"));
    // A readable axis holds fifteen counts or so: thin tails are joined more boldly until it does (a
    // single deck's true counts spread far wider than a shoe's).
    double thin = 0.002;
    std::vector<sim::CountRow> rows = sim::CountRows(table, thin);
    while (rows.size() > 15 && thin < 0.2) {
        thin *= 1.5;
        rows = sim::CountRows(table, thin);
    }
    if (rows.empty()) return chart;

    const QColor red(0xc0, 0x30, 0x20);
    charts::Series share;
    share.kind = charts::Series::Kind::Bars;
    share.name = QStringLiteral("Rounds (%)");
    share.color = QColor(0x9c, 0xb8, 0xd8);
    share.borderColor = QColor(0x5a, 0x7a, 0xa0);
    share.barWidth = 0.7;
    share.xAxis = 0;
    share.yAxis = 1;
    charts::Series ev;
    ev.name = QStringLiteral("EV per unit bet (%)");
    ev.pen = QPen(red, 2);
    ev.xAxis = 0;
    ev.yAxis = 2;
    charts::Series dots;
    dots.kind = charts::Series::Kind::Scatter;
    dots.markerSize = 6;
    dots.color = red;
    dots.borderColor = red;
    dots.xAxis = 0;
    dots.yAxis = 2;
    // An empty category at either end: the axis cuts the labels of its end categories short ("...").
    QStringList labels{QStringLiteral(" ")};
    share.values << 0;
    double most = 0, evLow = 0, evHigh = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const sim::CountRow& r = rows[i];
        share.values << 100 * r.share;
        most = std::max(most, 100 * r.share);
        const double percent = 100 * r.ev;
        ev.points.append(QPointF(static_cast<double>(i + 1), percent));
        dots.points.append(QPointF(static_cast<double>(i + 1), percent));
        evLow = std::min(evLow, percent);
        evHigh = std::max(evHigh, percent);
        // The end bars hold every count beyond them; the axis title says so, as "≤-7" would not fit a bar.
        labels << QString::number(r.count);
    }
    labels << QStringLiteral("  ");
    share.values << 0;
    chart.series = {share, ev, dots};

    charts::Axis x;
    x.kind = charts::Axis::Kind::Category;
    x.side = Qt::AlignBottom;
    x.categories = labels;
    x.title = (trueCount ? QStringLiteral("True count") : QStringLiteral("Running count")) +
              QStringLiteral(" (the end bars hold the counts beyond)");
    // A label must fit the width of a bar, or the axis writes "..." instead.
    x.labelsScale = 0.85;
    charts::Axis left;
    left.side = Qt::AlignLeft;
    left.title = QStringLiteral("Rounds (%)");
    left.labelFormat = QStringLiteral("%.0f");
    left.min = 0;
    left.max = std::max(1.0, most * 1.1);
    left.niceNumbers = true;
    charts::Axis right;
    right.side = Qt::AlignRight;
    right.title = QStringLiteral("EV per unit bet (%)");
    right.labelFormat = QStringLiteral("%.0f");
    const double span = std::max(1.0, evHigh - evLow);
    right.min = std::floor(evLow - 0.05 * span);
    right.max = std::ceil(evHigh + 0.05 * span);
    right.niceNumbers = true;
    right.lineColor = red;
    right.labelsColor = QColor(0xa0, 0x20, 0x10);
    chart.axes = {x, left, right};
    return chart;
}
