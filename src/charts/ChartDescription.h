#pragma once
// What a chart shows, as plain data: the windows describe their charts with it and the chart module
// (ChartModule.h) draws them with Qt Charts. Qt Charts pulls the OpenGL libraries in with it, and a
// program linked to them pays their loading at every start; described this way, the drawing library is
// opened only when a window first shows a chart. Header only: the module and the program share no code
// but this and Qt.

#include <QColor>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace charts {

struct Axis {
    enum class Kind { Value, Category } kind = Kind::Value;
    Qt::Alignment side = Qt::AlignBottom;
    QString title;
    QString labelFormat;      // printf style, value axes
    double min = 0, max = 1;  // value axes
    bool niceNumbers = false; // widen the range to round figures
    double tickInterval = 0;  // > 0: a tick every interval from tickAnchor (value axes)
    double tickAnchor = 0;
    QStringList categories; // category axes: every category shown, first to last
    int labelsAngle = 0;
    double labelsScale = 1; // of the usual labels' size
    QColor lineColor;       // invalid: the theme's
    QColor labelsColor;     // invalid: the theme's
};

struct Series {
    enum class Kind { Line, Scatter, Bars } kind = Kind::Line;
    QString name;
    QPen pen = QPen(Qt::NoPen); // lines (none: the theme's colour for each line)
    QColor color, borderColor;  // dots and bars (invalid: the theme's)
    double markerSize = 0;      // dots (0: the theme's)
    double barWidth = 0;        // bars (0: the theme's)
    QList<QPointF> points;      // lines and dots
    QList<double> values;       // bars, one to a category
    int xAxis = 0, yAxis = 1;   // indexes into Chart::axes
    bool inLegend = true;
    // A line: upright at its first point's x, from the foot of its y axis to the top, wherever round
    // figures put them.
    bool fullHeight = false;
};

struct Chart {
    QString title;
    QList<Axis> axes;
    QList<Series> series;
    bool legend = false;
    Qt::Alignment legendSide = Qt::AlignBottom;
    int margin = 2;
};

} // namespace charts
