#include "cli/GameSetup.h"

#include "analysis/ExactAnalysis.h"
#include "analysis/GameRules.h"
#include "cli/InputFiles.h"

#include <QFileInfo>

namespace cli {

QString LoadGame(const CommonOptions& o, const QString& strategyFile, const QString& countFile,
                 const QString& countBy, GameSetup& g) {
    if (QString e = LoadRules(o, g.settings); !e.isEmpty()) return e;
    g.rules = sim::SimRules::FromValues(g.settings);
    // The table deals an unknown shuffle point to the end of the shoe; a run that reported it under its
    // unknown name would describe a game nobody asked for.
    g.shuffleText = g.settings.ShufflePointText.isEmpty() ? QStringLiteral("1/4 Cards Remaining")
                                                          : g.settings.ShufflePointText;
    if (!sim::ShufflePointTexts().contains(g.shuffleText))
        return QStringLiteral("ShufflePointText=%1 is not a shuffle point; the shuffle points are: %2")
            .arg(g.shuffleText, sim::ShufflePointTexts().join(QStringLiteral(", ")));
    g.rules.shufflePoint = sim::ShufflePointOf(g.shuffleText, g.rules.decks);

    if (!strategyFile.isEmpty()) {
        if (QString e = ReadStrategy(strategyFile, g.strategy); !e.isEmpty()) return e;
        g.strategyName = QFileInfo(strategyFile).fileName();
    } else {
        g.strategy = analysis::ComputeBasicStrategy(analysis::GameRules::FromValues(g.settings));
        g.strategyName = QStringLiteral("basic strategy computed for the rules");
    }

    if (!countFile.isEmpty()) {
        CountingSystemValues values;
        if (QString e = ReadCountingSystem(countFile, values); !e.isEmpty()) return e;
        g.counting = values;
        int sum = 0;
        for (int v = 1; v <= 10; ++v)
            sum += values.CountValues[static_cast<size_t>(v)] * (v == 10 ? 4 : 1);
        // A balanced count is divided by the decks left; an unbalanced one is used as it runs.
        g.byTrueCount = countBy.isEmpty() ? sum == 0 : countBy == QLatin1String("true");
        g.countName = QFileInfo(countFile).completeBaseName();
    }
    return QString();
}

} // namespace cli
