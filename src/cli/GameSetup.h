#pragma once
// What the simulating commands (run, indices) read before they play: the rules and options, the shuffle
// point, the strategy and the counting system, every file refused with a message when it cannot be read.

#include "cli/CliOptions.h"
#include "settings/Settings.h"
#include "sim/SimRules.h"
#include "training/counting/CountingSystem.h"
#include "training/strategy/StrategyTables.h"

#include <optional>

namespace cli {

struct GameSetup {
    Settings settings;
    sim::SimRules rules;
    QString shuffleText;
    StrategyTables strategy;
    QString strategyName;
    std::optional<CountingSystemValues> counting;
    bool byTrueCount = true;
    QString countName;
};

// "" when read, else the message; `usage` tells whether the fault is the command line's.
QString LoadGame(const CommonOptions& options, const QString& strategyFile, const QString& countFile,
                 const QString& countBy, GameSetup& game);

} // namespace cli
