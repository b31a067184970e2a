// feltmore-sim run: a simulation of the rules with a strategy, a counting system, a bet ramp and index
// plays, and the figures a player plans with.

#include "analysis/ExactAnalysis.h"
#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "config/SettingKeys.h"
#include "files/CIniManager.h"
#include "settings/Settings.h"
#include "sim/Simulation.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace cli {

namespace {

struct RunOptions {
    QString strategyFile;
    QString countFile;
    QString rampText;
    QString indicesFile;
    QString countBy; // "true", "running" or "" (by the system)
    std::optional<int> insuranceAt;
    long long rounds = 10'000'000;
    int threads = 0;
    std::optional<uint64_t> seed;
    double bankroll = 0;
    long long tripRounds = 100'000;
    double roundsPerHour = 100;
    bool quiet = false;
};

bool ParseNumber(const QString& text, long long low, long long high, long long& into) {
    bool ok = false;
    QString t = text.trimmed();
    // 10M, 500k: the sizes people type for runs.
    long long scale = 1;
    if (t.endsWith(QLatin1Char('k'), Qt::CaseInsensitive))
        scale = 1000, t.chop(1);
    else if (t.endsWith(QLatin1Char('M')))
        scale = 1'000'000, t.chop(1);
    else if (t.endsWith(QLatin1Char('G')))
        scale = 1'000'000'000, t.chop(1);
    const double v = t.toDouble(&ok) * static_cast<double>(scale);
    if (!ok || !std::isfinite(v) || v < static_cast<double>(low) || v > static_cast<double>(high))
        return false;
    into = static_cast<long long>(std::llround(v));
    return true;
}

// Takes out the options of this command, leaves the common ones; "" or the message.
QString TakeRunOptions(QStringList& args, RunOptions& o) {
    QStringList rest;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        const auto value = [&](QString& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        QString text;
        long long n = 0;
        if (a == QLatin1String("--strategy")) {
            if (!value(o.strategyFile)) return QStringLiteral("--strategy needs a file");
        } else if (a == QLatin1String("--count")) {
            if (!value(o.countFile)) return QStringLiteral("--count needs a counting system file");
        } else if (a == QLatin1String("--ramp")) {
            if (!value(o.rampText)) return QStringLiteral("--ramp needs a ramp such as 1:1,2:2,3:4,4:8");
        } else if (a == QLatin1String("--indices")) {
            if (!value(o.indicesFile)) return QStringLiteral("--indices needs a file");
        } else if (a == QLatin1String("--count-by")) {
            if (!value(o.countBy) ||
                (o.countBy != QLatin1String("true") && o.countBy != QLatin1String("running")))
                return QStringLiteral("--count-by needs 'true' or 'running'");
        } else if (a == QLatin1String("--insurance")) {
            if (!value(text) || !ParseNumber(text, -99, 99, n))
                return QStringLiteral("--insurance needs the count to take insurance at, e.g. 3");
            o.insuranceAt = static_cast<int>(n);
        } else if (a == QLatin1String("--rounds")) {
            if (!value(text) || !ParseNumber(text, 1, 1'000'000'000'000LL, n))
                return QStringLiteral("--rounds needs a number of rounds, e.g. 10000000 or 10M");
            o.rounds = n;
        } else if (a == QLatin1String("--threads")) {
            if (!value(text) || !ParseNumber(text, 1, 256, n))
                return QStringLiteral("--threads needs 1 to 256");
            o.threads = static_cast<int>(n);
        } else if (a == QLatin1String("--seed")) {
            bool ok = false;
            const qulonglong s = value(text) ? text.trimmed().toULongLong(&ok) : 0;
            if (!ok) return QStringLiteral("--seed needs a whole number");
            o.seed = s;
        } else if (a == QLatin1String("--bankroll")) {
            if (!value(text) || !ParseNumber(text, 1, 1'000'000'000LL, n))
                return QStringLiteral("--bankroll needs the bankroll in betting units, e.g. 1000");
            o.bankroll = static_cast<double>(n);
        } else if (a == QLatin1String("--trip-rounds")) {
            if (!value(text) || !ParseNumber(text, 1, 1'000'000'000LL, n))
                return QStringLiteral("--trip-rounds needs a number of rounds");
            o.tripRounds = n;
        } else if (a == QLatin1String("--rounds-per-hour")) {
            if (!value(text) || !ParseNumber(text, 1, 10000, n))
                return QStringLiteral("--rounds-per-hour needs 1 to 10000");
            o.roundsPerHour = static_cast<double>(n);
        } else if (a == QLatin1String("--quiet")) {
            o.quiet = true;
        } else {
            rest << a;
        }
    }
    args = rest;
    if (o.countFile.isEmpty() && (!o.rampText.isEmpty() || !o.indicesFile.isEmpty() || o.insuranceAt))
        return QStringLiteral("--ramp, --indices and --insurance go by a count: give --count FILE.CSY too");
    return {};
}

int Fail(const QString& message, int status) {
    std::fprintf(stderr, "feltmore-sim: %s\n", qPrintable(message));
    return status;
}

QString Grouped(double v) {
    return QLocale(QLocale::English).toString(v, 'f', 0).replace(QLatin1Char(','), QLatin1Char(' '));
}

QString Signed(double v, int decimals) {
    return QStringLiteral("%1%2").arg(v >= 0 ? "+" : "").arg(v, 0, 'f', decimals);
}

} // namespace

int RunSimulate(const QStringList& arguments) {
    QStringList args = arguments;
    RunOptions ro;
    if (QString e = TakeRunOptions(args, ro); !e.isEmpty()) return Fail(e, kExitUsage);
    CommonOptions o;
    if (QString e = ParseOptions(args, false, o); !e.isEmpty()) return Fail(e, kExitUsage);
    Settings s;
    if (QString e = LoadRules(o, s); !e.isEmpty()) return Fail(e, kExitFailed);

    sim::SimConfig config;
    config.rules = sim::SimRules::FromValues(s);
    QString shuffleText = QStringLiteral("1/4 Cards Remaining");
    if (!o.optionsFile.isEmpty()) {
        const QString stored =
            IniDocument::Load(o.optionsFile).Setting(config::kOptions, QStringLiteral("ShufflePointText"));
        if (!stored.isEmpty()) shuffleText = stored;
    }
    config.rules.shufflePoint = sim::ShufflePointOf(shuffleText, config.rules.decks);

    QString strategyName;
    if (!ro.strategyFile.isEmpty()) {
        if (!QFileInfo(ro.strategyFile).isFile())
            return Fail(QStringLiteral("%1: the strategy file cannot be read").arg(ro.strategyFile),
                        kExitFailed);
        ReadStrategyFile(ro.strategyFile, config.strategy);
        strategyName = QFileInfo(ro.strategyFile).fileName();
    } else {
        config.strategy = analysis::ComputeBasicStrategy(analysis::GameRules::FromValues(s));
        strategyName = QStringLiteral("basic strategy computed for the rules");
    }

    QString countName;
    if (!ro.countFile.isEmpty()) {
        if (!QFileInfo(ro.countFile).isFile())
            return Fail(QStringLiteral("%1: the counting system file cannot be read").arg(ro.countFile),
                        kExitFailed);
        CountingSystemValues values;
        const CountingSystemReadResult read = ReadCountingSystemFile(ro.countFile, values);
        if (!read.ok)
            return Fail(QStringLiteral("%1: %2 = %3 is out of range")
                            .arg(ro.countFile, read.badKey)
                            .arg(read.badValue),
                        kExitFailed);
        config.counting = values;
        int sum = 0;
        for (int v = 1; v <= 10; ++v)
            sum += values.CountValues[v] * (v == 10 ? 4 : 1);
        // A balanced count is divided by the decks left; an unbalanced one is used as it runs.
        config.byTrueCount = ro.countBy.isEmpty() ? sum == 0 : ro.countBy == QLatin1String("true");
        countName = QFileInfo(ro.countFile).completeBaseName();
    }
    if (!ro.rampText.isEmpty()) {
        if (QString e = sim::ParseRamp(ro.rampText, config.ramp); !e.isEmpty()) return Fail(e, kExitUsage);
    }
    if (!ro.indicesFile.isEmpty()) {
        if (QString e = sim::ReadIndexFile(ro.indicesFile, config.indices); !e.isEmpty())
            return Fail(e, kExitFailed);
    }
    config.insuranceAt = ro.insuranceAt ? ro.insuranceAt : config.indices.insuranceAt;

    config.rounds = ro.rounds;
    config.threads = ro.threads > 0 ? ro.threads : std::max(1u, std::thread::hardware_concurrency());
    config.seed = ro.seed
                      ? *ro.seed
                      : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    config.roundsPerHour = ro.roundsPerHour;
    config.bankroll = ro.bankroll;
    config.tripRounds = ro.tripRounds;
    if (QString e = sim::CheckConfig(config); !e.isEmpty()) return Fail(e, kExitUsage);

    const bool terminal = !ro.quiet && isatty(fileno(stderr));
    const auto started = std::chrono::steady_clock::now();
    const auto progress = [&](long long done) {
        if (!terminal) return;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
        const double left = rate > 0 ? static_cast<double>(config.rounds - done) / rate : 0;
        std::fprintf(stderr, "\r%5.1f %%  %s rounds  %.2f M rounds/s  %.0f s left   ",
                     100.0 * static_cast<double>(done) / static_cast<double>(config.rounds),
                     qPrintable(Grouped(static_cast<double>(done))), rate / 1e6, left);
        std::fflush(stderr);
    };
    const sim::SimResults r = sim::RunSimulation(config, progress);
    if (terminal) std::fprintf(stderr, "\r%80s\r", "");

    if (o.json) {
        QJsonObject j;
        j.insert(QStringLiteral("rounds"), static_cast<double>(r.rounds));
        j.insert(QStringLiteral("ev_per_round"), r.evPerRound);
        j.insert(QStringLiteral("se"), r.se);
        j.insert(QStringLiteral("sd_per_round"), r.sdPerRound);
        j.insert(QStringLiteral("ev_per_initial_unit"), r.evPerInitialUnit);
        j.insert(QStringLiteral("se_per_initial_unit"), r.sePerInitialUnit);
        j.insert(QStringLiteral("average_bet"), r.averageBet);
        j.insert(QStringLiteral("ev_per_hour"), r.evPerHour);
        j.insert(QStringLiteral("sd_per_hour"), r.sdPerHour);
        j.insert(QStringLiteral("rounds_per_hour"), config.roundsPerHour);
        j.insert(QStringLiteral("n0"), r.evPerRound > 0 ? QJsonValue(r.n0) : QJsonValue());
        j.insert(QStringLiteral("rounds_per_second"), r.roundsPerSecond);
        j.insert(QStringLiteral("threads"), config.threads);
        j.insert(QStringLiteral("seed"), QString::number(config.seed));
        j.insert(QStringLiteral("shuffle_point"), shuffleText);
        j.insert(QStringLiteral("strategy"), strategyName);
        if (config.counting) j.insert(QStringLiteral("count"), countName);
        if (config.bankroll > 0) {
            QJsonObject ruin;
            ruin.insert(QStringLiteral("bankroll"), config.bankroll);
            ruin.insert(QStringLiteral("trip_rounds"), static_cast<double>(config.tripRounds));
            ruin.insert(QStringLiteral("trips"), static_cast<double>(r.trips));
            ruin.insert(QStringLiteral("ruined"), static_cast<double>(r.ruinedTrips));
            ruin.insert(QStringLiteral("simulated"), r.simulatedRuin);
            ruin.insert(QStringLiteral("formula"), r.formulaRuin);
            j.insert(QStringLiteral("risk_of_ruin"), ruin);
        }
        j.insert(QStringLiteral("rules"), RulesJson(s));
        std::fputs(QJsonDocument(j).toJson(QJsonDocument::Indented).constData(), stdout);
        return kExitOk;
    }

    std::printf("Rules:\n");
    for (const QString& line : DescribeRules(analysis::GameRules::FromValues(s)))
        std::printf("  %s\n", qPrintable(line));
    std::printf("  shuffle at %s (%d cards left)\n", qPrintable(shuffleText), config.rules.shufflePoint);
    std::printf("Strategy: %s\n", qPrintable(strategyName));
    if (config.counting) {
        std::printf("Count: %s, by the %s count", qPrintable(countName),
                    config.byTrueCount ? "true" : "running");
        if (!config.ramp.steps.empty()) std::printf(", ramp %s", qPrintable(ro.rampText));
        if (config.insuranceAt) std::printf(", insurance at %+d", *config.insuranceAt);
        if (!config.indices.empty()) std::printf(", %zu index plays", config.indices.plays.size());
        std::printf("\n");
    }
    std::printf("Rounds: %s on %d thread%s, seed %llu%s\n",
                qPrintable(Grouped(static_cast<double>(r.rounds))), config.threads,
                config.threads == 1 ? "" : "s", static_cast<unsigned long long>(config.seed),
                r.cancelled ? " (stopped early)" : "");
    std::printf("\n");
    std::printf("EV per round          %s units  +- %.5f (standard error)\n",
                qPrintable(Signed(r.evPerRound, 5)), r.se);
    std::printf("EV per initial unit   %s %%  +- %.3f %%\n", qPrintable(Signed(100 * r.evPerInitialUnit, 3)),
                100 * r.sePerInitialUnit);
    std::printf("Average initial bet   %.3f units\n", r.averageBet);
    std::printf("SD per round          %.4f units\n", r.sdPerRound);
    std::printf("Per hour (%g rounds)  EV %s units, SD %.2f units, EV/SD %.4f\n", config.roundsPerHour,
                qPrintable(Signed(r.evPerHour, 3)), r.sdPerHour,
                r.sdPerHour > 0 ? r.evPerHour / r.sdPerHour : 0);
    if (r.evPerRound > 0)
        std::printf("N0                    %s rounds (%.0f hours)\n", qPrintable(Grouped(r.n0)),
                    r.n0 / config.roundsPerHour);
    else
        std::printf("N0                    none: the player has no edge\n");
    if (config.bankroll > 0) {
        std::printf("Risk of ruin, bankroll %g units:\n", config.bankroll);
        std::printf("  simulated           %.2f %% (%lld of %lld trips of %lld rounds went broke)\n",
                    100 * r.simulatedRuin, r.ruinedTrips, r.trips, config.tripRounds);
        std::printf("  formula             %.2f %% (exp(-2 EV bankroll / variance), no time limit)\n",
                    100 * r.formulaRuin);
    }
    std::printf("Speed                 %s rounds per second\n", qPrintable(Grouped(r.roundsPerSecond)));
    return kExitOk;
}

} // namespace cli

namespace cli {

const char* const kRunUsage =
    "feltmore-sim run [--strategy FILE.BST] [--count FILE.CSY [--ramp R] [--indices FILE] [--insurance N]]\n"
    "                 [--rounds N] [--threads T] [--seed S] [--bankroll B] [options]\n"
    "Plays N rounds (default 10M; 500k, 10M, 1G are understood) of the rules and prints the player's\n"
    "expected result per round and per initial unit with its standard error, the standard deviation, the\n"
    "figures per hour, N0 and the speed. Results are in betting units.\n"
    "  --strategy FILE.BST   the strategy to play (default: basic strategy computed for the rules)\n"
    "  --count FILE.CSY      keep this count; a balanced one is divided by the decks left (true count)\n"
    "  --count-by true|running   which count bets, indices and insurance go by\n"
    "  --ramp 1:1,2:2,3:4    units to bet from each count up (rounded down); 1 unit below the first\n"
    "  --indices FILE        index plays, one a line: 16v10:0:S, A8v6:1:D, TTv5:5:P, Insurance:3\n"
    "  --insurance N         take insurance at a count of N or more (default: the index file's, else never)\n"
    "  --threads T           threads (default: every core); each has its own random stream\n"
    "  --seed S              the same seed and threads repeat a run exactly (default: from the clock)\n"
    "  --bankroll B          risk of ruin of B units, from trips of --trip-rounds rounds (default 100000)\n"
    "  --rounds-per-hour R   for the figures per hour (default 100)\n"
    "  --options FILE.OPT    also gives the shuffle point (default: 1/4 Cards Remaining)\n"
    "  --quiet               no progress line\n";

} // namespace cli
