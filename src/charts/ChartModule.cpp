// The chart module: draws chart descriptions with Qt Charts. Built as a library of its own and opened by
// the program when a window first shows a chart (see ChartDescription.h).

#include "charts/ChartModule.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtGlobal>

namespace {

QWidget* MakeView(QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->setAnimationOptions(QChart::NoAnimation);
    view->chart()->setBackgroundRoundness(0);
    view->chart()->legend()->hide();
    return view;
}

QAbstractAxis* MakeAxis(const charts::Axis& a) {
    QAbstractAxis* axis = nullptr;
    if (a.kind == charts::Axis::Kind::Category) {
        auto* c = new QBarCategoryAxis;
        c->append(a.categories);
        axis = c;
    } else {
        auto* v = new QValueAxis;
        if (!a.labelFormat.isEmpty()) v->setLabelFormat(a.labelFormat);
        v->setRange(a.min, a.max);
        if (a.tickInterval > 0) {
            v->setTickType(QValueAxis::TicksDynamic);
            v->setTickAnchor(a.tickAnchor);
            v->setTickInterval(a.tickInterval);
        }
        if (a.niceNumbers) v->applyNiceNumbers();
        axis = v;
    }
    axis->setTitleText(a.title);
    if (a.labelsAngle != 0) axis->setLabelsAngle(a.labelsAngle);
    if (a.labelsScale != 1) {
        QFont font = axis->labelsFont();
        font.setPointSizeF(font.pointSizeF() * a.labelsScale);
        axis->setLabelsFont(font);
    }
    if (a.lineColor.isValid()) axis->setLinePenColor(a.lineColor);
    if (a.labelsColor.isValid()) axis->setLabelsColor(a.labelsColor);
    return axis;
}

QAbstractSeries* MakeSeries(const charts::Series& s) {
    switch (s.kind) {
    case charts::Series::Kind::Bars: {
        auto* set = new QBarSet(s.name);
        for (double v : s.values)
            *set << v;
        if (s.color.isValid()) set->setColor(s.color);
        if (s.borderColor.isValid()) set->setBorderColor(s.borderColor);
        auto* bars = new QBarSeries;
        bars->append(set);
        if (s.barWidth > 0) bars->setBarWidth(s.barWidth);
        return bars;
    }
    case charts::Series::Kind::Scatter: {
        auto* dots = new QScatterSeries;
        dots->setName(s.name);
        if (s.markerSize > 0) dots->setMarkerSize(s.markerSize);
        if (s.color.isValid()) dots->setColor(s.color);
        if (s.borderColor.isValid()) dots->setBorderColor(s.borderColor);
        dots->append(s.points);
        return dots;
    }
    case charts::Series::Kind::Line:
        break;
    }
    auto* line = new QLineSeries;
    line->setName(s.name);
    if (s.pen.style() != Qt::NoPen) line->setPen(s.pen);
    line->append(s.points);
    return line;
}

void Show(QWidget* widget, const charts::Chart& wanted) {
    auto* view = qobject_cast<QChartView*>(widget);
    if (!view) return;
    QChart* chart = view->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setTitle(wanted.title);
    chart->setMargins(QMargins(wanted.margin, wanted.margin, wanted.margin, wanted.margin));
    QList<QAbstractAxis*> axes;
    for (const charts::Axis& a : wanted.axes) {
        axes.append(MakeAxis(a));
        chart->addAxis(axes.back(), a.side);
    }
    for (const charts::Series& s : wanted.series) {
        QAbstractSeries* series = MakeSeries(s);
        auto* y =
            s.yAxis >= 0 && s.yAxis < axes.size() ? qobject_cast<QValueAxis*>(axes.at(s.yAxis)) : nullptr;
        if (s.fullHeight && y && !s.points.isEmpty())
            static_cast<QXYSeries*>(series)->replace(QList<QPointF>{QPointF(s.points.front().x(), y->min()),
                                                                    QPointF(s.points.front().x(), y->max())});
        chart->addSeries(series);
        for (int index : {s.xAxis, s.yAxis})
            if (index >= 0 && index < axes.size()) series->attachAxis(axes.at(index));
        if (!s.inLegend)
            for (QLegendMarker* marker : chart->legend()->markers(series))
                marker->setVisible(false);
    }
    // A category axis keeps every category whole: the points of a line on it would narrow it to their own
    // span, cutting the end bars (and their labels) in half.
    for (int i = 0; i < wanted.axes.size(); ++i) {
        const charts::Axis& a = wanted.axes.at(i);
        if (a.kind == charts::Axis::Kind::Category && !a.categories.isEmpty())
            static_cast<QBarCategoryAxis*>(axes.at(i))->setRange(a.categories.front(), a.categories.back());
    }
    chart->legend()->setAlignment(wanted.legendSide);
    chart->legend()->setVisible(wanted.legend);
}

const charts::ModuleApi kApi{charts::kModuleVersion, QT_VERSION_STR, &MakeView, &Show};

} // namespace

extern "C" __attribute__((visibility("default"))) const charts::ModuleApi* feltmore_charts_module() {
    return &kApi;
}
