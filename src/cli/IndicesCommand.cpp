// feltmore-sim indices: the index numbers of plays for a counting system and the rules, with their
// standard errors, printed and written as an index file the simulator and the advisor read.

#include "cli/CliOptions.h"
#include "cli/CliText.h"
#include "cli/Cluster.h"
#include "cli/Commands.h"
#include "cli/GameSetup.h"
#include "cli/Interrupt.h"
#include "sim/IndexSim.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace cli {

namespace {

struct IndexOptions {
    QString strategyFile;
    QString countFile;
    QString countBy;
    QString playsText;
    QString playsFile;
    QString againstFile;
    bool all = false;
    std::optional<std::pair<int, int>> range;
    long long rounds = 100'000'000;
    double targetSe = 0.25;
    int threads = 0;
    std::optional<uint64_t> seed;
    bool quiet = false;
};

QString TakeIndexOptions(QStringList& args, IndexOptions& o) {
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
        } else if (a == QLatin1String("--count-by")) {
            if (!value(o.countBy) ||
                (o.countBy != QLatin1String("true") && o.countBy != QLatin1String("running")))
                return QStringLiteral("--count-by needs 'true' or 'running'");
        } else if (a == QLatin1String("--plays")) {
            if (!value(o.playsText))
                return QStringLiteral("--plays needs plays such as 16v10,15v10:R,TTv5,Insurance");
        } else if (a == QLatin1String("--plays-of")) {
            if (!value(o.playsFile)) return QStringLiteral("--plays-of needs an index file");
        } else if (a == QLatin1String("--against")) {
            if (!value(o.againstFile)) return QStringLiteral("--against needs an index file");
        } else if (a == QLatin1String("--all")) {
            o.all = true;
        } else if (a == QLatin1String("--range")) {
            const QStringList f = value(text) ? text.split(QLatin1Char(':')) : QStringList();
            bool ok1 = false, ok2 = false;
            const int lo = f.value(0).toInt(&ok1), hi = f.value(1).toInt(&ok2);
            if (f.size() != 2 || !ok1 || !ok2 || lo >= hi || lo < -50 || hi > 50)
                return QStringLiteral("--range needs LOW:HIGH counts, e.g. -10:10");
            o.range = {{lo, hi}};
        } else if (a == QLatin1String("--rounds")) {
            if (!value(text) || !ParseNumber(text, 1000, 100'000'000'000LL, n))
                return QStringLiteral(
                    "--rounds needs the most situations to deal, a whole number from 1000, e.g. 100M");
            o.rounds = n;
        } else if (a == QLatin1String("--se")) {
            bool ok = false;
            const double se = value(text) ? text.toDouble(&ok) : 0;
            if (!ok || !(se > 0 && se <= 5))
                return QStringLiteral("--se needs the standard error to reach, e.g. 0.25");
            o.targetSe = se;
        } else if (a == QLatin1String("--threads")) {
            if (!value(text) || !ParseNumber(text, 1, 256, n))
                return QStringLiteral("--threads needs 1 to 256");
            o.threads = static_cast<int>(n);
        } else if (a == QLatin1String("--seed")) {
            bool ok = false;
            const qulonglong s = value(text) ? text.trimmed().toULongLong(&ok) : 0;
            if (!ok) return QStringLiteral("--seed needs a whole number");
            o.seed = s;
        } else if (a == QLatin1String("--quiet")) {
            o.quiet = true;
        } else {
            rest << a;
        }
    }
    args = rest;
    if (o.countFile.isEmpty()) return QStringLiteral("indices go by a count: give --count FILE.CSY");
    const int ways = (o.all ? 1 : 0) + (o.playsText.isEmpty() ? 0 : 1) + (o.playsFile.isEmpty() ? 0 : 1);
    if (ways != 1)
        return QStringLiteral("give the plays: --plays LIST, --plays-of FILE.IDX or --all (one of them)");
    return {};
}

// Writes the file whole or not at all: unbuffered, so a full disk is seen at the write, not after the
// rename.
QString WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return QStringLiteral("%1: cannot be written: %2").arg(path, why);
    }
    if (!file.commit()) return QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
    return QString();
}

const char* Letter(Move m) {
    switch (m) {
    case Move::Stand:
        return "S";
    case Move::Hit:
        return "H";
    case Move::Double:
        return "D";
    case Move::Split:
        return "P";
    case Move::Surrender:
        return "R";
    }
    return "?";
}

// The published number of the same play in another index file, if it has one.
std::optional<int> Published(const sim::IndexPlays& plays, const sim::IndexAnswer& a) {
    if (a.question.insurance) return plays.insuranceAt;
    const bool surrender = a.question.first == Move::Surrender || a.question.other == Move::Surrender;
    for (const sim::IndexPlay& p : plays.plays)
        if (p.hand.kind == a.question.hand.kind && p.hand.key == a.question.hand.key &&
            p.up == a.question.up && (p.atOrAbove == Move::Surrender) == surrender)
            return p.count;
    return std::nullopt;
}

} // namespace

int RunIndices(const QStringList& arguments) {
    const Cluster& cluster = Cluster::instance();
    QStringList args = arguments;
    IndexOptions io;
    if (QString e = TakeIndexOptions(args, io); !e.isEmpty()) return Fail(e, kExitUsage);
    CommonOptions o;
    if (QString e = ParseOptions(args, true, o); !e.isEmpty()) return Fail(e, kExitUsage);
    GameSetup game;
    if (QString e = LoadGame(o, io.strategyFile, io.countFile, io.countBy, game); !e.isEmpty())
        return Fail(e, kExitFailed);

    sim::IndexConfig config;
    config.rules = game.rules;
    config.strategy = game.strategy;
    config.counting = *game.counting;
    config.byTrueCount = game.byTrueCount;
    const sim::CompiledStrategy strategy(game.strategy, !game.rules.splitByRank);
    if (io.all) {
        config.questions = sim::AllQuestions(game.rules, strategy);
    } else if (!io.playsFile.isEmpty()) {
        sim::IndexPlays plays;
        if (QString e = sim::ReadIndexFile(io.playsFile, plays); !e.isEmpty()) return Fail(e, kExitFailed);
        config.questions = sim::QuestionsOf(plays, game.rules, strategy);
        if (config.questions.empty())
            return Fail(
                QStringLiteral("%1: none of its plays can be asked under these rules").arg(io.playsFile),
                kExitFailed);
    } else {
        for (const QString& text : io.playsText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            sim::IndexQuestion q;
            if (QString e = sim::ParseQuestion(text, game.rules, strategy, q); !e.isEmpty())
                return Fail(e, kExitUsage);
            config.questions.push_back(q);
        }
    }
    sim::IndexPlays against;
    if (!io.againstFile.isEmpty()) {
        if (QString e = sim::ReadIndexFile(io.againstFile, against); !e.isEmpty())
            return Fail(e, kExitFailed);
    }
    const int low = io.range ? io.range->first : game.byTrueCount ? -10 : -30;
    const int high = io.range ? io.range->second : game.byTrueCount ? 10 : 30;

    config.threads = io.threads > 0 ? io.threads : std::max(1u, std::thread::hardware_concurrency());
    config.seed = io.seed ? *io.seed
                          : static_cast<uint64_t>(cluster.broadcast(static_cast<long long>(
                                std::chrono::system_clock::now().time_since_epoch().count())));
    const StreamShare share = ShareStreams(cluster, config.threads);
    config.firstStream = share.first;
    config.streams = share.total;

    // Batches of situations, every stream the same number, until every index found has its standard
    // error or the most situations are dealt; the decision is the leader's, so every process stops alike.
    const long long perStream = std::max<long long>(1, io.rounds / config.streamCount());
    const long long batch = std::max<long long>(1000, std::min<long long>(perStream, 250'000));
    sim::IndexRunner runner(config);
    const InterruptScope interrupt;
    const auto started = std::chrono::steady_clock::now();
    std::atomic<long long> done{0};
    std::vector<sim::IndexAnswer> answers;
    sim::IndexStreamTotals all;
    long long dealt = 0;
    bool stoppedEarly = false;
    {
        ProgressLine line(io.quiet || !cluster.leader(), static_cast<double>(perStream * config.threads),
                          "situations");
        for (;;) {
            const long long now = std::min(batch, perStream - dealt);
            std::atomic<bool> through{false};
            std::thread worker([&] {
                runner.play(now, interrupt.flag(), done);
                through = true;
            });
            while (!through.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                line.show(static_cast<double>(done.load()));
            }
            worker.join();
            dealt += now;
            std::vector<sim::IndexStreamTotals> streams = runner.totals();
            all = sim::IndexStreamTotals();
            if (cluster.size() > 1) {
                const std::vector<QByteArray> gathered = cluster.gather(sim::SaveIndexTotals(streams));
                for (const QByteArray& bytes : gathered)
                    for (const sim::IndexStreamTotals& t : sim::LoadIndexTotals(bytes))
                        all.merge(t);
            } else {
                for (const sim::IndexStreamTotals& t : streams)
                    all.merge(t);
            }
            bool finished = dealt >= perStream;
            if (cluster.leader()) {
                answers = sim::Answer(config, all, low, high);
                bool precise = dealt >= 4 * batch || dealt >= perStream;
                int found = 0, reached = 0;
                for (const sim::IndexAnswer& a : answers) {
                    // A play asked by name and not yet told apart from noise keeps the run going; --all
                    // asks about many that never change.
                    if (!a.found && !a.outside && !io.all) precise = false;
                    if (!a.found) continue;
                    ++found;
                    if (a.se <= io.targetSe)
                        ++reached;
                    else
                        precise = false;
                }
                line.show(
                    static_cast<double>(done.load()),
                    QStringLiteral("%1 of %2 indices at SE <= %3").arg(reached).arg(found).arg(io.targetSe));
                finished = finished || precise || interrupt.interrupted();
            }
            finished = cluster.broadcast(finished);
            if (finished) {
                stoppedEarly = interrupt.interrupted() && dealt < perStream;
                break;
            }
        }
    }
    if (!cluster.leader()) return kExitOk;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const QString comment =
        QStringLiteral("Computed by feltmore-sim indices: %1, %2 decks, %3, seed %4, %5 situations")
            .arg(game.countName)
            .arg(game.rules.decks)
            .arg(game.rules.surrender ? QStringLiteral("late surrender") : QStringLiteral("no surrender"))
            .arg(config.seed)
            .arg(all.situations);
    if (!o.out.isEmpty()) {
        if (QString e = WriteFile(o.out, sim::IndexFile(answers, game.rules, strategy, comment));
            !e.isEmpty())
            return Fail(e, kExitFailed);
    }
    const int status = stoppedEarly ? kExitInterrupted : kExitOk;

    if (o.json) {
        QJsonObject j;
        j.insert(QStringLiteral("count"), game.countName);
        j.insert(QStringLiteral("count_by"), config.byTrueCount ? "true" : "running");
        j.insert(QStringLiteral("situations"), static_cast<double>(all.situations));
        j.insert(QStringLiteral("stopped_early"), stoppedEarly);
        j.insert(QStringLiteral("seconds"), seconds);
        j.insert(QStringLiteral("situations_per_cpu_second"),
                 all.cpuSeconds > 0 ? all.situations / all.cpuSeconds : 0);
        j.insert(QStringLiteral("seed"), QString::number(config.seed));
        j.insert(QStringLiteral("threads"), config.threads);
        j.insert(QStringLiteral("processes"), cluster.size());
        j.insert(QStringLiteral("strategy"), game.strategyName);
        j.insert(QStringLiteral("shuffle_point"), game.shuffleText);
        QJsonArray plays;
        for (const sim::IndexAnswer& a : answers) {
            QJsonObject p;
            p.insert(QStringLiteral("play"), a.question.name());
            p.insert(QStringLiteral("found"), a.found);
            if (a.found) {
                p.insert(QStringLiteral("index"), a.index);
                p.insert(QStringLiteral("crossing"), a.crossing);
                p.insert(QStringLiteral("se"), a.se);
                if (!a.question.insurance) {
                    p.insert(QStringLiteral("at_or_above"), QLatin1String(Letter(a.high)));
                    p.insert(QStringLiteral("below"), QLatin1String(Letter(a.low)));
                }
                p.insert(QStringLiteral("line"), sim::IndexLine(a, game.rules, strategy));
            } else {
                p.insert(QStringLiteral("why"), a.why);
            }
            if (const std::optional<int> pub = Published(against, a); pub && !io.againstFile.isEmpty())
                p.insert(QStringLiteral("against"), *pub);
            p.insert(QStringLiteral("samples"), a.samples);
            QJsonArray points;
            for (const auto& pt : a.points) {
                if (pt.n < 100) continue;
                QJsonObject q;
                q.insert(QStringLiteral("count"), pt.count);
                q.insert(QStringLiteral("n"), pt.n);
                q.insert(QStringLiteral("difference"), pt.mean);
                q.insert(QStringLiteral("se"), pt.se);
                points.append(q);
            }
            p.insert(QStringLiteral("by_count"), points);
            plays.append(p);
        }
        j.insert(QStringLiteral("plays"), plays);
        j.insert(QStringLiteral("rules"), RulesJson(game.settings));
        if (!o.out.isEmpty()) j.insert(QStringLiteral("file"), o.out);
        std::fputs(QJsonDocument(j).toJson(QJsonDocument::Indented).constData(), stdout);
        return status;
    }

    std::printf("Count: %s, by the %s count (rounded down, as the simulator plays it); strategy: %s\n",
                qPrintable(game.countName), config.byTrueCount ? "true" : "running",
                qPrintable(game.strategyName));
    std::printf(
        "Situations: %s in %.0f s on %d thread%s%s, seed %llu%s\n\n",
        qPrintable(Grouped(static_cast<double>(all.situations))), seconds, config.threads,
        config.threads == 1 ? "" : "s",
        cluster.size() > 1 ? qPrintable(QStringLiteral(" in each of %1 processes").arg(cluster.size())) : "",
        static_cast<unsigned long long>(config.seed), stoppedEarly ? " (stopped early by an interrupt)" : "");
    const bool compare = !io.againstFile.isEmpty();
    std::printf("  %-14s %-9s %6s  %-18s%s\n", "play", "moves", "index", "change at +- SE",
                compare ? "  against" : "");
    int within = 0, compared = 0;
    for (const sim::IndexAnswer& a : answers) {
        if (io.all && !a.found) continue;
        const QString moves =
            a.question.insurance
                ? QStringLiteral("take")
                : QStringLiteral("%1 / %2").arg(QLatin1String(Letter(a.found ? a.high : a.question.first)),
                                                QLatin1String(Letter(a.found ? a.low : a.question.other)));
        const QString play =
            a.question.insurance
                ? QStringLiteral("Insurance")
                : QStringLiteral("%1v%2").arg(sim::HandText(a.question.hand), sim::UpCardText(a.question.up));
        if (!a.found) {
            std::printf("  %-14s %-9s %6s  %s\n", qPrintable(play), qPrintable(moves), "-",
                        qPrintable(a.why));
            continue;
        }
        QString published;
        if (compare) {
            if (const std::optional<int> pub = Published(against, a)) {
                ++compared;
                const bool close = std::abs(*pub - a.index) <= 1;
                within += close ? 1 : 0;
                published = QStringLiteral("  %1%2")
                                .arg(Signed(*pub, 0))
                                .arg(close ? "" : "  (differs by more than 1)");
            }
        }
        std::printf("  %-14s %-9s %6s  %+6.2f +- %.2f%s\n", qPrintable(play), qPrintable(moves),
                    qPrintable(Signed(a.index, 0)), a.crossing, a.se, qPrintable(published));
    }
    if (compare)
        std::printf("\n%d of %d within 1 of %s\n", within, compared,
                    qPrintable(QFileInfo(io.againstFile).fileName()));
    if (!o.out.isEmpty()) std::printf("Written to %s\n", qPrintable(o.out));
    return status;
}

const char* const kIndicesUsage =
    "feltmore-sim indices --count FILE.CSY (--plays LIST | --plays-of FILE.IDX | --all) [--out FILE.IDX]\n"
    "                     [--strategy FILE.BST] [--range LOW:HIGH] [--se S] [--rounds N] [--threads T]\n"
    "                     [--seed S] [options]\n"
    "Computes, for each play, the count at which one move becomes better than the other: situations are\n"
    "dealt from shoes as rounds deal them, the hand is played both ways from the same cards, and a line\n"
    "through the differences by count gives the change and its standard error. The index is the first\n"
    "count (as the simulator rounds it: the true count rounded down) at which the higher move is played.\n"
    "  --plays LIST          16v10 (stand/hit), 11vA (double/hit), TTv5 (split/stand), A8v6 (double),\n"
    "                        15v10:R (surrender), 16v10:S:H (both moves named), Insurance\n"
    "  --plays-of FILE.IDX   the plays of an index file, computed anew\n"
    "  --all                 every hard, soft and pair decision, and insurance, that changes in the range\n"
    "  --range LOW:HIGH      the counts looked at (default -10:10, for a running count -30:30)\n"
    "  --se S                stop once every index found has this standard error (default 0.25)\n"
    "  --rounds N            the most situations to deal (default 100M)\n"
    "  --out FILE.IDX        write the indices found as an index file (--indices of run, the advisor)\n"
    "  --against FILE.IDX    print another file's numbers beside the computed ones\n"
    "  --strategy FILE.BST   the strategy the other decisions follow (default: computed for the rules)\n"
    "  --count-by true|running, --threads T, --seed S, --quiet as for run\n";

} // namespace cli
