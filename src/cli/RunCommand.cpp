// feltmore-sim run: a simulation of the rules with a strategy, a counting system, a bet ramp and index
// plays, and the figures a player plans with; the EV and frequency by count, and a ramp sized by Kelly.

#include "analysis/GameRules.h"
#include "cli/CliOptions.h"
#include "cli/CliText.h"
#include "cli/Cluster.h"
#include "cli/Commands.h"
#include "cli/GameSetup.h"
#include "cli/Interrupt.h"
#include "sim/OptimalRamp.h"
#include "sim/Simulation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace cli {

namespace {

// A hundred thousand million rounds take a core about three hours: beyond that a run belongs on many
// machines, where each process may play as many.
constexpr long long kMaxRounds = 100'000'000'000LL;

// Holds the options of the run command; the defaults below apply when an option is not given.
struct RunOptions {
    QString strategyFile;
    QString countFile;
    QString rampText;
    QString indicesFile;
    QString countBy; // "true", "running" or "" (by the system)
    // Unset means --insurance was not given, and RunSimulate then falls back to the index file's
    // insurance count.
    std::optional<int> insuranceAt;
    // 10 million rounds unless --rounds says otherwise.
    long long rounds = 10'000'000;
    // Zero means no --threads was given, and every core is used.
    int threads = 0;
    // Unset means every process takes the leader's clock value, shared by broadcast.
    std::optional<uint64_t> seed;
    // Zero turns off the risk-of-ruin figures. With --optimal-ramp it is used only as the goal's
    // bankroll.
    double bankroll = 0;
    long long tripRounds = 100'000;
    double roundsPerHour = 100;
    bool quiet = false;
    bool optimalRamp = false;
    // Zero means not given; --optimal-ramp refuses to run without it.
    int spread = 0;
    // Unset falls back to the full Kelly bet (1.0) when the ramp is planned.
    std::optional<double> kelly;
    std::optional<double> ror;
};

// Takes out the options of this command, leaves the common ones; "" or the message.
QString TakeRunOptions(QStringList& args, RunOptions& o, long long maxRounds) {
    // Arguments this function does not know are collected here and written back to args, so
    // ParseOptions sees only the common options.
    QStringList rest;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        // Moves i past the value it takes. When the value is missing it returns false, and each
        // option then returns its own message.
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
            // The upper bound passed in is kMaxRounds times the number of processes, so the
            // message shows 100G for one process and 200G for two.
            if (!value(text) || !ParseNumber(text, 1, maxRounds, n))
                return QStringLiteral(
                           "--rounds needs a whole number of rounds from 1 to %1G, e.g. 10000000 or 10M")
                    .arg(maxRounds / 1'000'000'000);
            o.rounds = n;
        } else if (a == QLatin1String("--threads")) {
            if (!value(text) || !ParseNumber(text, 1, 256, n))
                return QStringLiteral("--threads needs 1 to 256");
            o.threads = static_cast<int>(n);
        } else if (a == QLatin1String("--seed")) {
            bool ok = false;
            // A missing value leaves ok false, so "--seed" given with no value gets the same
            // message as a bad number.
            const qulonglong s = value(text) ? text.trimmed().toULongLong(&ok) : 0;
            if (!ok) return QStringLiteral("--seed needs a whole number");
            o.seed = s;
        } else if (a == QLatin1String("--bankroll")) {
            if (!value(text) || !ParseNumber(text, 1, 1'000'000'000LL, n))
                return QStringLiteral("--bankroll needs the bankroll in betting units, e.g. 1000");
            o.bankroll = static_cast<double>(n);
        } else if (a == QLatin1String("--trip-rounds")) {
            if (!value(text) || !ParseNumber(text, 1, 1'000'000'000LL, n))
                return QStringLiteral("--trip-rounds needs a whole number of rounds");
            o.tripRounds = n;
        } else if (a == QLatin1String("--rounds-per-hour")) {
            if (!value(text) || !ParseNumber(text, 1, 10000, n))
                return QStringLiteral("--rounds-per-hour needs 1 to 10000");
            o.roundsPerHour = static_cast<double>(n);
        } else if (a == QLatin1String("--optimal-ramp")) {
            o.optimalRamp = true;
        } else if (a == QLatin1String("--spread")) {
            if (!value(text) || !ParseNumber(text, 1, 1000, n))
                return QStringLiteral("--spread needs the largest bet in units, 1 to 1000");
            o.spread = static_cast<int>(n);
        } else if (a == QLatin1String("--kelly")) {
            bool ok = false;
            const double f = value(text) ? text.toDouble(&ok) : 0;
            // The negated test also refuses NaN, because every comparison with NaN is false.
            if (!ok || !(f > 0 && f <= 10))
                return QStringLiteral("--kelly needs a fraction of the Kelly bet, e.g. 0.5");
            o.kelly = f;
        } else if (a == QLatin1String("--ror")) {
            bool ok = false;
            QString t = value(text) ? text.trimmed() : QString();
            // "5%" is read as 5 and divided to 0.05; "0.05" is taken as it is.
            const bool percent = t.endsWith(QLatin1Char('%'));
            if (percent) t.chop(1);
            double r = t.toDouble(&ok);
            if (percent) r /= 100;
            // Both ends are excluded, so 0, 1 and 100% are refused.
            if (!ok || !(r > 0 && r < 1))
                return QStringLiteral("--ror needs a risk of ruin between 0 and 1, e.g. 0.05 or 5%");
            o.ror = r;
        } else if (a == QLatin1String("--quiet")) {
            o.quiet = true;
        } else {
            rest << a;
        }
    }
    args = rest;
    // These checks run after the whole loop, so the order of the options on the command line does
    // not matter.
    if (o.countFile.isEmpty() && (!o.rampText.isEmpty() || !o.indicesFile.isEmpty() || o.insuranceAt))
        return QStringLiteral("--ramp, --indices and --insurance go by a count: give --count FILE.CSY too");
    if (o.optimalRamp) {
        if (o.countFile.isEmpty())
            return QStringLiteral("--optimal-ramp sizes bets by a count: give --count FILE.CSY");
        if (o.bankroll <= 0) return QStringLiteral("--optimal-ramp needs --bankroll B (units)");
        if (o.spread == 0)
            return QStringLiteral("--optimal-ramp needs --spread MAX, the largest bet in units");
        if (!o.rampText.isEmpty()) return QStringLiteral("--optimal-ramp finds the ramp: leave out --ramp");
        // Kelly and ror are two ways to choose the same fraction, so only one may be given.
        if (o.kelly && o.ror) return QStringLiteral("give --kelly or --ror, not both");
    } else if (o.spread || o.kelly || o.ror) {
        return QStringLiteral("--spread, --kelly and --ror go with --optimal-ramp");
    }
    return {};
}

// Calls CountRows with no share, while the printed table passes 0.001, so the JSON rows and the
// printed rows may differ.
QJsonArray ByCountJson(const sim::CountTable& table) {
    QJsonArray rows;
    for (const sim::CountRow& row : sim::CountRows(table)) {
        QJsonObject o;
        o.insert(QStringLiteral("count"), row.count);
        if (row.orLess) o.insert(QStringLiteral("or_less"), true);
        if (row.orMore) o.insert(QStringLiteral("or_more"), true);
        // JSON numbers are doubles, so a round count above 2^53 loses its last digits.
        o.insert(QStringLiteral("rounds"), static_cast<double>(row.rounds));
        o.insert(QStringLiteral("share"), row.share);
        o.insert(QStringLiteral("ev_per_unit"), row.ev);
        o.insert(QStringLiteral("se"), row.se);
        o.insert(QStringLiteral("variance_per_unit"), row.variance);
        rows.append(o);
    }
    return rows;
}

void PrintByCount(const sim::CountTable& table, bool trueCount) {
    std::printf(
        "\nBy the %s count at the bet (counts met in under 0.1 %% of rounds joined to their neighbours):\n",
        trueCount ? "true" : "running");
    std::printf("  count    share of rounds   EV per unit bet\n");
    // 0.001 is the 0.1 % of rounds named in the heading; rarer counts are merged into their
    // neighbours.
    for (const sim::CountRow& row : sim::CountRows(table, 0.001)) {
        const QString count =
            QStringLiteral("%1%2")
                .arg(row.orLess   ? "<="
                     : row.orMore ? ">="
                                  : "  ")
                .arg(Signed(row.count, 0).replace(QStringLiteral("+0"), QStringLiteral("0")));
        std::printf("  %6s   %6.2f %%          %s %% +- %.3f %%\n", qPrintable(count), 100 * row.share,
                    qPrintable(Signed(100 * row.ev, 3)), 100 * row.se);
    }
}

QJsonObject PlanJson(const sim::RampPlan& p, const sim::RampGoal& goal) {
    QJsonObject o;
    o.insert(QStringLiteral("ramp"), p.text);
    o.insert(QStringLiteral("kelly_fraction"), p.kelly);
    o.insert(QStringLiteral("bankroll"), goal.bankroll);
    o.insert(QStringLiteral("spread"), goal.spread);
    // Written only when --ror was given; with --kelly the fraction is all there is.
    if (goal.riskOfRuin) o.insert(QStringLiteral("ror_asked"), *goal.riskOfRuin);
    o.insert(QStringLiteral("ev_per_round"), p.figures.evPerRound);
    o.insert(QStringLiteral("sd_per_round"), p.figures.sdPerRound);
    o.insert(QStringLiteral("ev_per_hour"), p.figures.evPerHour);
    o.insert(QStringLiteral("sd_per_hour"), p.figures.sdPerHour);
    o.insert(QStringLiteral("average_bet"), p.figures.averageBet);
    o.insert(QStringLiteral("risk_of_ruin"), p.figures.riskOfRuin);
    o.insert(QStringLiteral("score"), p.figures.score);
    return o;
}

} // namespace

// The flow is: parse the options, load the game, build the config, play the streams, combine them
// across processes, plan a ramp if asked, then print the results as JSON or text.
int RunSimulate(const QStringList& arguments) {
    const Cluster& cluster = Cluster::instance();
    QStringList args = arguments;
    RunOptions ro;
    // Usage errors return kExitUsage, while files that fail to load or read return kExitFailed.
    if (QString e = TakeRunOptions(args, ro, kMaxRounds * cluster.size()); !e.isEmpty())
        return Fail(e, kExitUsage);
    CommonOptions o;
    if (QString e = ParseOptions(args, false, o); !e.isEmpty()) return Fail(e, kExitUsage);
    GameSetup game;
    if (QString e = LoadGame(o, ro.strategyFile, ro.countFile, ro.countBy, game); !e.isEmpty())
        return Fail(e, kExitFailed);

    sim::SimConfig config;
    config.rules = game.rules;
    config.strategy = game.strategy;
    config.counting = game.counting;
    config.byTrueCount = game.byTrueCount;
    if (!ro.rampText.isEmpty()) {
        if (QString e = sim::ParseRamp(ro.rampText, config.ramp); !e.isEmpty()) return Fail(e, kExitUsage);
    }
    if (!ro.indicesFile.isEmpty()) {
        if (QString e = sim::ReadIndexFile(ro.indicesFile, config.indices); !e.isEmpty())
            return Fail(e, kExitFailed);
    }
    // --insurance overrides the index file's insurance count.
    config.insuranceAt = ro.insuranceAt ? ro.insuranceAt : config.indices.insuranceAt;

    config.rounds = ro.rounds;
    // hardware_concurrency may return 0, so at least one thread is used.
    config.threads = ro.threads > 0 ? ro.threads : std::max(1u, std::thread::hardware_concurrency());
    // Every process must play from the same seed: the leader's clock chooses it.
    config.seed = ro.seed ? *ro.seed
                          : static_cast<uint64_t>(cluster.broadcast(static_cast<long long>(
                                std::chrono::system_clock::now().time_since_epoch().count())));
    config.roundsPerHour = ro.roundsPerHour;
    // The ramp is found from flat bets of one unit; the risk of ruin is then the ramp's.
    config.bankroll = ro.optimalRamp ? 0 : ro.bankroll;
    config.tripRounds = ro.tripRounds;
    // The streams are shared out across processes; thread t of this process plays stream
    // firstStream + t.
    const StreamShare share = ShareStreams(cluster, config.threads);
    config.firstStream = share.first;
    config.streams = share.total;
    // Checked only after every field of the config has been set.
    if (QString e = sim::CheckConfig(config); !e.isEmpty()) return Fail(e, kExitUsage);

    // This process's total rounds give the progress line its end point.
    double mine = 0;
    for (int t = 0; t < config.threads; ++t)
        mine += static_cast<double>(config.streamRounds(config.firstStream + t));
    // Ctrl-C ends the run at the next few thousand rounds; the figures of the rounds played are printed.
    const InterruptScope interrupt;
    const auto started = std::chrono::steady_clock::now();
    std::vector<sim::StreamTotals> streams;
    {
        // The progress line is shown only on the leader and without --quiet. The enclosing block
        // ends it before any result is printed.
        ProgressLine line(ro.quiet || !cluster.leader(), mine, "rounds");
        streams = sim::RunStreams(
            config, [&](long long done) { line.show(static_cast<double>(done)); }, interrupt.flag());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Each non-leader sends its stream totals and then exits quietly with kExitOk. The leader
    // rebuilds the stream list from every gathered buffer.
    if (cluster.size() > 1) {
        const std::vector<QByteArray> all = cluster.gather(sim::SaveStreams(streams));
        if (!cluster.leader()) return kExitOk;
        streams.clear();
        for (const QByteArray& bytes : all)
            for (sim::StreamTotals& t : sim::LoadStreams(bytes))
                streams.push_back(std::move(t));
    }
    const sim::SimResults r = sim::CombineStreams(config, streams, seconds);
    // An interrupted run still prints its figures but exits with kExitInterrupted, which the usage
    // text gives as 130.
    const int status = r.cancelled ? kExitInterrupted : kExitOk;

    std::optional<sim::RampPlan> plan;
    sim::RampGoal goal;
    QString planError;
    // With no rounds played, no plan is made.
    if (ro.optimalRamp && r.rounds > 0) {
        goal.bankroll = ro.bankroll;
        goal.spread = ro.spread;
        goal.kelly = ro.kelly.value_or(1.0);
        goal.riskOfRuin = ro.ror;
        goal.roundsPerHour = ro.roundsPerHour;
        plan = sim::OptimalRamp(r.byCount, goal, planError);
    }
    // Score = 1e6 × EV² / SD²; for example EV 0.01 and SD 1.1 give 1e6 × 0.0001 / 1.21 ≈ 82.6. It
    // is 0 when the player has no edge.
    const double score = r.sdPerRound > 0 && r.evPerRound > 0
                             ? 1e6 * r.evPerRound * r.evPerRound / (r.sdPerRound * r.sdPerRound)
                             : 0.0;

    if (o.json) {
        QJsonObject j;
        j.insert(QStringLiteral("rounds"), static_cast<double>(r.rounds));
        j.insert(QStringLiteral("rounds_asked"), static_cast<double>(config.rounds));
        j.insert(QStringLiteral("stopped_early"), r.cancelled);
        j.insert(QStringLiteral("ev_per_round"), r.evPerRound);
        j.insert(QStringLiteral("se"), r.se);
        j.insert(QStringLiteral("sd_per_round"), r.sdPerRound);
        j.insert(QStringLiteral("ev_per_initial_unit"), r.evPerInitialUnit);
        j.insert(QStringLiteral("se_per_initial_unit"), r.sePerInitialUnit);
        j.insert(QStringLiteral("average_bet"), r.averageBet);
        j.insert(QStringLiteral("ev_per_hour"), r.evPerHour);
        j.insert(QStringLiteral("sd_per_hour"), r.sdPerHour);
        j.insert(QStringLiteral("rounds_per_hour"), config.roundsPerHour);
        // N0 is null when the player has no edge.
        j.insert(QStringLiteral("n0"), r.evPerRound > 0 ? QJsonValue(r.n0) : QJsonValue());
        j.insert(QStringLiteral("score"), score);
        j.insert(QStringLiteral("rounds_per_second"), r.roundsPerSecond);
        j.insert(QStringLiteral("rounds_per_cpu_second"), r.roundsPerCpuSecond);
        j.insert(QStringLiteral("threads"), config.threads);
        j.insert(QStringLiteral("processes"), cluster.size());
        j.insert(QStringLiteral("streams"), config.streamCount());
        // The seed is written as a string, because a 64-bit seed would lose digits as a JSON
        // double.
        j.insert(QStringLiteral("seed"), QString::number(config.seed));
        j.insert(QStringLiteral("shuffle_point"), game.shuffleText);
        j.insert(QStringLiteral("strategy"), game.strategyName);
        if (config.counting) {
            j.insert(QStringLiteral("count"), game.countName);
            j.insert(QStringLiteral("count_by"), config.byTrueCount ? "true" : "running");
            j.insert(QStringLiteral("by_count"), ByCountJson(r.byCount));
        }
        // Under --optimal-ramp the config bankroll is 0, so this block is left out there.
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
        if (plan) j.insert(QStringLiteral("optimal_ramp"), PlanJson(*plan, goal));
        j.insert(QStringLiteral("rules"), RulesJson(game.settings));
        std::fputs(QJsonDocument(j).toJson(QJsonDocument::Indented).constData(), stdout);
        // The JSON is printed first; a planning error then adds its message and a failing status.
        if (!planError.isEmpty()) return Fail(planError, kExitFailed);
        return status;
    }

    std::printf("Rules:\n");
    for (const QString& line : DescribeRules(analysis::GameRules::FromValues(game.settings)))
        std::printf("  %s\n", qPrintable(line));
    std::printf("  shuffle at %s (%d cards left)\n", qPrintable(game.shuffleText), config.rules.shufflePoint);
    std::printf("Strategy: %s\n", qPrintable(game.strategyName));
    if (config.counting) {
        std::printf("Count: %s, by the %s count", qPrintable(game.countName),
                    config.byTrueCount ? "true" : "running");
        if (!config.ramp.steps.empty()) std::printf(", ramp %s", qPrintable(ro.rampText));
        if (config.insuranceAt) std::printf(", insurance at %+d", *config.insuranceAt);
        if (!config.indices.empty()) std::printf(", %zu index plays", config.indices.plays.size());
        std::printf("\n");
    }
    std::printf("Rounds: %s on %d thread%s", qPrintable(Grouped(static_cast<double>(r.rounds))),
                config.threads, config.threads == 1 ? "" : "s");
    if (cluster.size() > 1) std::printf(" in each of %d processes", cluster.size());
    std::printf(", seed %llu%s\n", static_cast<unsigned long long>(config.seed),
                r.cancelled ? qPrintable(QStringLiteral(" (stopped early by an interrupt: %1 asked)")
                                             .arg(Grouped(static_cast<double>(config.rounds))))
                            : "");
    std::printf("\n");
    // With no rounds played, the per-round figures are skipped.
    if (r.rounds == 0) {
        std::printf("No round was played.\n");
        return status;
    }
    std::printf("EV per round          %s units  +- %.5f (standard error)\n",
                qPrintable(Signed(r.evPerRound, 5)), r.se);
    std::printf("EV per initial unit   %s %%  +- %.3f %%\n", qPrintable(Signed(100 * r.evPerInitialUnit, 3)),
                100 * r.sePerInitialUnit);
    std::printf("Average initial bet   %.3f units\n", r.averageBet);
    std::printf("SD per round          %.4f units\n", r.sdPerRound);
    std::printf("Per hour (%g rounds)  EV %s units, SD %.2f units, EV/SD %.4f\n", config.roundsPerHour,
                qPrintable(Signed(r.evPerHour, 3)), r.sdPerHour,
                r.sdPerHour > 0 ? r.evPerHour / r.sdPerHour : 0);
    // N0 and SCORE are printed only when the player has an edge.
    if (r.evPerRound > 0) {
        std::printf("N0                    %s rounds (%.0f hours)\n", qPrintable(Grouped(r.n0)),
                    r.n0 / config.roundsPerHour);
        std::printf("SCORE                 %.2f (units won per 100 rounds betting Kelly from 10 000 units)\n",
                    score);
    } else {
        std::printf("N0                    none: the player has no edge\n");
    }
    if (config.bankroll > 0) {
        std::printf("Risk of ruin, bankroll %g units:\n", config.bankroll);
        std::printf("  simulated           %.2f %% (%lld of %lld trips of %lld rounds went broke)\n",
                    100 * r.simulatedRuin, r.ruinedTrips, r.trips, config.tripRounds);
        std::printf("  formula             %.2f %% (exp(-2 EV bankroll / variance), no time limit)\n",
                    100 * r.formulaRuin);
    }
    std::printf("Speed                 %s rounds per second, %s per processor-second\n",
                qPrintable(Grouped(r.roundsPerSecond)), qPrintable(Grouped(r.roundsPerCpuSecond)));
    if (config.counting) PrintByCount(r.byCount, config.byTrueCount);
    if (ro.optimalRamp) {
        // When no plan was found, the run still fails, but only after the simulation's figures
        // have been printed.
        if (!plan) return Fail(planError, kExitFailed);
        const sim::RampFigures& f = plan->figures;
        std::printf("\nOptimal ramp for a bankroll of %g units, bets of 1 to %d units, ", goal.bankroll,
                    goal.spread);
        if (goal.riskOfRuin)
            std::printf("risk of ruin at most %.2f %% (%.2f of the Kelly bet):\n", 100 * *goal.riskOfRuin,
                        plan->kelly);
        else
            std::printf("%.2f of the Kelly bet:\n", plan->kelly);
        // Empty plan text means flat bets.
        std::printf("  --ramp %s\n", plan->text.isEmpty() ? "(flat bets: no count pays for a larger bet)"
                                                          : qPrintable(plan->text));
        std::printf("  EV per round %s units, SD %.3f; per hour EV %s, SD %.2f; average bet %.2f units\n",
                    qPrintable(Signed(f.evPerRound, 4)), f.sdPerRound, qPrintable(Signed(f.evPerHour, 2)),
                    f.sdPerHour, f.averageBet);
        std::printf("  risk of ruin %.2f %% (exp(-2 EV bankroll / variance)), SCORE %.2f\n",
                    100 * f.riskOfRuin, f.score);
    }
    return status;
}

// Printed as the help text of the run command; the defaults it gives match those in RunOptions and
// RunSimulate.
const char* const kRunUsage =
    "feltmore-sim run [--strategy FILE.BST] [--count FILE.CSY [--ramp R] [--indices FILE] [--insurance N]]\n"
    "                 [--rounds N] [--threads T] [--seed S] [--bankroll B] [options]\n"
    "Plays N rounds (default 10M; 500k, 10M, 1G are understood) of the rules and prints the player's\n"
    "expected result per round and per initial unit with its standard error, the standard deviation, the\n"
    "figures per hour, N0 and the speed; with a count, the share of rounds and the EV per unit bet at each\n"
    "count. Results are in betting units.\n"
    "  --strategy FILE.BST   the strategy to play (default: basic strategy computed for the rules)\n"
    "  --count FILE.CSY      keep this count; a balanced one is divided by the decks left (true count)\n"
    "  --count-by true|running   which count bets, indices and insurance go by\n"
    "  --ramp 1:1,2:2,3:4    units to bet from each count up (rounded down); 1 unit below the first\n"
    "  --indices FILE        index plays, one a line: 16v10:0:S, A8v6:1:D, TTv5:5:P, Insurance:3\n"
    "  --insurance N         take insurance at a count of N or more (default: the index file's, else never)\n"
    "  --threads T           threads (default: every core); each has its own random stream\n"
    "  --seed S              the same seed and threads repeat a run exactly (default: from the clock)\n"
    "  --bankroll B          risk of ruin of a bankroll of B units, simulated over trips\n"
    "  --trip-rounds N       rounds of one trip for --bankroll (default 100000)\n"
    "  --rounds-per-hour R   for the figures per hour (default 100)\n"
    "  --optimal-ramp        plays flat bets and prints the ramp that maximises the growth of --bankroll B:\n"
    "    --spread MAX        bets of 1 to MAX units\n"
    "    --kelly F           F times the Kelly bet (default 1), or\n"
    "    --ror R             the ramp of the highest EV whose risk of ruin is at most R (0.05 or 5%)\n"
    "  --options FILE.OPT    also gives the shuffle point (default: 1/4 Cards Remaining)\n"
    "  --quiet               no progress line\n"
    "Ctrl-C stops a run early: the figures of the rounds played are printed, marked as stopped early, and\n"
    "the exit status is 130.\n";

} // namespace cli
