#pragma once
// Where start-up time goes: with FELTMORE_STARTUP_PROBE=trace in the environment each step of the start
// writes its time to standard error; otherwise a step costs one test of a flag.

namespace starttrace {

// Notes that a step of the start is done.
void Mark(const char* step);

} // namespace starttrace
