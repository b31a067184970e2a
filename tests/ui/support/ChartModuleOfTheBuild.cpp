// The window tests sit in a folder of their own: they draw their charts with the chart module built
// beside them, not with one found beside a test program or in an installed folder.

#include "ui/charts/ChartBox.h"

namespace {

const bool kModuleNamed = [] {
    ChartBox::SetModuleFolder(QStringLiteral(FELTMORE_CHARTS_BUILD_DIR));
    return true;
}();

} // namespace
