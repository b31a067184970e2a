#include "ui/dialogs/BalanceChart.h"

#include "ui/charts/ChartBox.h"

#include <QLabel>
#include <QStackedLayout>
#include <algorithm>
#include <cmath>

BalanceChart::BalanceChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chtBalance"));
    empty_ =
        new QLabel(QStringLiteral("No rounds played yet: the balance after each round shows here."), this);
    empty_->setObjectName(QStringLiteral("lblNoHistory"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    pages_ = new QStackedLayout(this);
    pages_->addWidget(empty_);
}

void BalanceChart::Clear() {
    pointCount_ = sessionCount_ = 0;
    pages_->setCurrentWidget(empty_);
}

charts::Chart BalanceChart::Describe(const players::BalanceHistory& history, int* sessionCount) {
    if (sessionCount) *sessionCount = 0;
    charts::Chart chart;
    chart.legend = true;
    chart.legendSide = Qt::AlignBottom;
    chart.margin = 4;
    if (history.points.isEmpty()) return chart;

    const QList<int> kept = players::ThinForChart(history.points);
    charts::Series balance;
    balance.name = QStringLiteral("Balance after each round");
    balance.pen = QPen(QColor(0x1b, 0x6e, 0x3a));
    balance.pen.setWidthF(1.8);
    double low = history.points.first().balance;
    double high = low;
    QList<int> sessions;
    for (int i : kept) {
        const double y = double(history.points.at(i).balance);
        balance.points.append(QPointF(i + 1, y));
        low = std::min(low, y);
        high = std::max(high, y);
        if (history.points.at(i).sessionStart) sessions.append(i);
    }
    chart.series.append(balance);
    if (sessionCount) *sessionCount = static_cast<int>(sessions.size());

    charts::Axis x;
    x.side = Qt::AlignBottom;
    x.title = QStringLiteral("Round");
    x.labelFormat = QStringLiteral("%d");
    const double rounds = double(std::max<qsizetype>(2, history.points.size()));
    x.min = 1;
    x.max = rounds;
    // Whole rounds at a round step: 1, 2, 5, 10, 20, 50… so that about eight labels show.
    double step = 1;
    while (rounds / step > 8) {
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        step *= mantissa == 2 ? 2.5 : 2;
    }
    x.tickAnchor = 0;
    x.tickInterval = step;
    charts::Axis y;
    y.side = Qt::AlignLeft;
    y.labelFormat = QStringLiteral("%.0f");
    const double pad = std::max(10.0, (high - low) * 0.08);
    y.min = low - pad;
    y.max = high + pad;
    y.niceNumbers = true;
    chart.axes = {x, y};

    // Session starts: a dashed line between the last round of one session and the first of the next, or dots
    // when there are too many for lines.
    QPen sessionPen(QColor(0xb0, 0x30, 0x30));
    sessionPen.setStyle(Qt::DashLine);
    sessionPen.setWidthF(1.0);
    if (sessions.size() <= kMaxSessionLines) {
        bool legendShown = false;
        for (int i : sessions) {
            if (i == 0) continue; // the chart's left edge is the first session's start
            charts::Series line;
            line.name = QStringLiteral("New session");
            line.pen = sessionPen;
            line.points = {QPointF(i + 0.5, y.min), QPointF(i + 0.5, y.max)};
            line.fullHeight = true;
            line.inLegend = !legendShown;
            legendShown = true;
            chart.series.append(line);
        }
    } else {
        charts::Series dots;
        dots.kind = charts::Series::Kind::Scatter;
        dots.name = QStringLiteral("New session");
        dots.color = sessionPen.color();
        dots.markerSize = 7;
        for (int i : sessions)
            dots.points.append(QPointF(i + 1, double(history.points.at(i).balance)));
        chart.series.append(dots);
    }
    return chart;
}

void BalanceChart::SetHistory(const players::BalanceHistory& history) {
    Clear();
    if (history.points.isEmpty()) return;
    const charts::Chart chart = Describe(history, &sessionCount_);
    pointCount_ = static_cast<int>(chart.series.front().points.size());
    if (!chart_) {
        chart_ = new ChartBox(QStringLiteral("chtBalanceView"), this);
        pages_->addWidget(chart_);
    }
    chart_->Show(chart);
    pages_->setCurrentWidget(chart_);
}
