#pragma once
// A simulation of the game as the program is set up now: the house rules and game options in force, the
// strategy in use (or, with none in use, the basic strategy computed for the rules) and the counting
// system in use.

#include "sim/Simulation.h"

#include <QString>

struct Settings;

namespace sim {

struct SimSetup {
    SimConfig config;
    QString strategyName; // the strategy file's name, or a word for the computed one
    QString countName;    // the counting system file's name; "" without counting
};

SimSetup SetupFromSettings(const Settings& settings);

} // namespace sim
