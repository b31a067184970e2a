#include "ui/dialogs/BalanceChart.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

BalanceChart::BalanceChart(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("chtBalance"));
    setRenderHint(QPainter::Antialiasing);
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    chart()->setBackgroundRoundness(0);
    empty_ =
        new QLabel(QStringLiteral("No rounds played yet: the balance after each round shows here."), this);
    empty_->setObjectName(QStringLiteral("lblNoHistory"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(empty_);
    Clear();
}

void BalanceChart::Clear() {
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    chart()->setTitle(QString());
    pointCount_ = sessionCount_ = 0;
    empty_->show();
}

void BalanceChart::SetHistory(const players::BalanceHistory& history) {
    Clear();
    if (history.points.isEmpty()) return;
    empty_->hide();

    const QList<int> kept = players::ThinForChart(history.points);
    auto* balance = new QLineSeries;
    balance->setName(QStringLiteral("Balance after each round"));
    QPen pen(QColor(0x1b, 0x6e, 0x3a));
    pen.setWidthF(1.8);
    balance->setPen(pen);
    double low = history.points.first().balance;
    double high = low;
    QList<int> sessions;
    for (int i : kept) {
        const double y = double(history.points.at(i).balance);
        balance->append(i + 1, y);
        low = std::min(low, y);
        high = std::max(high, y);
        if (history.points.at(i).sessionStart) sessions.append(i);
    }
    pointCount_ = static_cast<int>(balance->count());
    sessionCount_ = static_cast<int>(sessions.size());
    chart()->addSeries(balance);

    auto* axisX = new QValueAxis;
    axisX->setTitleText(QStringLiteral("Round"));
    axisX->setLabelFormat(QStringLiteral("%d"));
    const double rounds = double(std::max<qsizetype>(2, history.points.size()));
    axisX->setRange(1, rounds);
    // Whole rounds at a round step: 1, 2, 5, 10, 20, 50… so that about eight labels show.
    double step = 1;
    while (rounds / step > 8) {
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        step *= mantissa == 2 ? 2.5 : 2;
    }
    axisX->setTickType(QValueAxis::TicksDynamic);
    axisX->setTickAnchor(0);
    axisX->setTickInterval(step);
    auto* axisY = new QValueAxis;
    axisY->setLabelFormat(QStringLiteral("%.0f"));
    const double pad = std::max(10.0, (high - low) * 0.08);
    axisY->setRange(low - pad, high + pad);
    axisY->applyNiceNumbers();
    chart()->addAxis(axisX, Qt::AlignBottom);
    chart()->addAxis(axisY, Qt::AlignLeft);
    balance->attachAxis(axisX);
    balance->attachAxis(axisY);

    // Session starts: a dashed line between the last round of one session and the first of the next, or dots
    // when there are too many for lines.
    QPen sessionPen(QColor(0xb0, 0x30, 0x30));
    sessionPen.setStyle(Qt::DashLine);
    sessionPen.setWidthF(1.0);
    bool legendShown = false;
    if (sessions.size() <= kMaxSessionLines) {
        for (int i : sessions) {
            if (i == 0) continue; // the chart's left edge is the first session's start
            auto* line = new QLineSeries;
            line->setName(QStringLiteral("New session"));
            line->setPen(sessionPen);
            line->append(i + 0.5, axisY->min());
            line->append(i + 0.5, axisY->max());
            chart()->addSeries(line);
            line->attachAxis(axisX);
            line->attachAxis(axisY);
            const QList<QLegendMarker*> markers = chart()->legend()->markers(line);
            for (QLegendMarker* m : markers)
                m->setVisible(!legendShown);
            legendShown = true;
        }
    } else {
        auto* dots = new QScatterSeries;
        dots->setName(QStringLiteral("New session"));
        dots->setColor(sessionPen.color());
        dots->setMarkerSize(7);
        for (int i : sessions)
            dots->append(i + 1, double(history.points.at(i).balance));
        chart()->addSeries(dots);
        dots->attachAxis(axisX);
        dots->attachAxis(axisY);
    }
    chart()->legend()->setVisible(true);
}
