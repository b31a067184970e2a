#pragma once
// The start-up benchmark's probe. With FELTMORE_STARTUP_PROBE set in the environment the program writes
// "painted" to standard output as soon as the given window has been drawn for the first time, and ends
// there: the benchmark times the whole start, loading of shared libraries included, from outside.
// FELTMORE_STARTUP_PROBE=trace also writes the time of each step of the start to standard error
// (common/StartupTrace.h).

class QWidget;

namespace startupprobe {

bool Requested();
// Watches `window`; call before it is shown.
void Watch(QWidget* window);

} // namespace startupprobe
