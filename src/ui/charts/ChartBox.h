#pragma once
// A place in a window for a chart. It keeps the description it was last given (what tests read) and
// has the chart module draw it; the module is opened when the first chart is made. Where the module
// cannot be opened the box says so in words, and the window works on without its charts.

#include "charts/ChartDescription.h"

#include <QWidget>

class QLabel;

class ChartBox : public QWidget {
    Q_OBJECT
public:
    explicit ChartBox(const QString& name, QWidget* parent = nullptr);

    void Show(const charts::Chart& chart);
    const charts::Chart& Shown() const { return shown_; }
    // True when the chart module draws this box's charts.
    bool Drawn() const { return view_ != nullptr; }

    // Where the chart module is looked for first: beside the program, then in the installed library
    // folder. Tests, whose programs sit elsewhere, name the folder of the module they were built with.
    static void SetModuleFolder(const QString& folder);

private:
    charts::Chart shown_;
    QWidget* view_ = nullptr;
    QLabel* missing_ = nullptr;
};
