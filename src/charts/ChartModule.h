#pragma once
// The chart module's entry point: one table of functions, found by name in the module (libfeltmore-charts).
// Both sides are built from this header with the same Qt, and the table carries its layout's version, so a
// module of another build is refused instead of called.

#include "charts/ChartDescription.h"

class QWidget;

namespace charts {

constexpr int kModuleVersion = 1;

struct ModuleApi {
    int version;
    const char* qtVersion; // the Qt the module was built against
    // A chart view for `parent`, empty until shown.
    QWidget* (*makeView)(QWidget* parent);
    // Draws `chart` in a view made by makeView, replacing what it showed.
    void (*show)(QWidget* view, const Chart& chart);
};

} // namespace charts

#define FELTMORE_CHARTS_ENTRY "feltmore_charts_module"
