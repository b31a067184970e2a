#pragma once
// The Simulate window's chart of a counting run: the share of rounds bet at each count (bars, left axis)
// and the EV per unit bet there (a line, right axis).

#include "charts/ChartDescription.h"
#include "sim/CountTable.h"

// The chart of the table; counts met in under 0.2 % of the rounds (more where that leaves too many to
// label) join their neighbours.
charts::Chart CountChart(const sim::CountTable& table, bool trueCount);

// The chart's title and a note in place of the figures, for a run without a count.
charts::Chart EmptyCountChart(const QString& note);
