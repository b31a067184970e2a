/*
 * Builds a SimSetup from the settings: the rules, a strategy, and the counting system only when
 * counting mode is on.
 */
#include "sim/SimSetup.h"

#include "analysis/ExactAnalysis.h"
#include "analysis/GameRules.h"
#include "settings/Settings.h"

#include <QFileInfo>

namespace sim {

SimSetup SetupFromSettings(const Settings& s) {
    SimSetup setup;
    setup.config.rules = SimRules::FromValues(s);
    // The loaded strategy is used only in training mode with a strategy file named; otherwise
    // basic strategy is computed for the same rules.
    if (s.TrainingMode && !s.BasicStrategy.isEmpty()) {
        setup.config.strategy = s.Strategy;
        setup.strategyName = QFileInfo(s.BasicStrategy).completeBaseName();
    } else {
        setup.config.strategy = analysis::ComputeBasicStrategy(analysis::GameRules::FromValues(s));
        setup.strategyName = QStringLiteral("Basic strategy for these rules");
    }
    if (s.CountingMode) {
        CountingSystemValues values;
        values.StartCount = s.StartCount;
        values.CountValues = s.CountValues;
        setup.config.counting = values;
        // Sums the tags over one suit, with the ten-valued tag taken four times. Tags of +1 on
        // five ranks and −1 on one rank and on tens give 5 − 1 − 4 = 0, a balanced system, which
        // makes betting go by the true count.
        int pack = 0;
        for (int v = 1; v <= 10; ++v)
            pack += values.CountValues[v] * (v == 10 ? 4 : 1);
        setup.config.byTrueCount = pack == 0;
        setup.countName = s.CountingSystem.isEmpty() ? QStringLiteral("Counting system")
                                                     : QFileInfo(s.CountingSystem).completeBaseName();
    }
    return setup;
}

} // namespace sim
