// feltmore-sim: exact analysis (and simulation) of the game from the command line.

#include "cli/CliOptions.h"
#include "cli/Cluster.h"
#include "cli/Commands.h"
#include "common/ErrorReport.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Prints each command's name and summary, then the options shared by all commands and the
// top-level flags, and last every command's full usage text.
void PrintHelp() {
    std::printf("Usage: feltmore-sim COMMAND [options]\n\nCommands:\n");
    for (const cli::Command& c : cli::Commands())
        std::printf("  %-10s %s\n", c.name, c.summary);
    std::printf("\nOptions of every command:\n%s", cli::RulesOptionsHelp());
    std::printf("  --help             this text, or a command's own with COMMAND --help\n"
                "  --version          the program's version\n");
    for (const cli::Command& c : cli::Commands())
        std::printf("\n%s", c.usage);
}

} // namespace

int main(int argc, char** argv) {
    // The processes of a run over many machines meet before anything else reads the arguments.
    cli::Cluster cluster(argc, argv);
    // Built after the cluster, as the comment above requires; arguments() below is read from this
    // object.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(err::ProgramTitle());
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(FELTMORE_VERSION_MAJOR)
                                                .arg(FELTMORE_VERSION_MINOR)
                                                .arg(FELTMORE_VERSION_REVISION));
    // mid(1) drops the program path, so "feltmore-sim analyse --help" gives ["analyse", "--help"].
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h") ||
        args.first() == QLatin1String("help")) {
        PrintHelp();
        // A bare invocation counts as a usage error, but an explicit help request succeeds.
        return args.isEmpty() ? cli::kExitUsage : cli::kExitOk;
    }
    if (args.first() == QLatin1String("--version")) {
        std::printf("feltmore-sim %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return cli::kExitOk;
    }
    // takeFirst removes the command name, so run() receives only that command's own options.
    const QString name = args.takeFirst();
    for (const cli::Command& c : cli::Commands()) {
        if (name != QLatin1String(c.name)) continue;
        // A help flag anywhere among the options wins over running the command.
        if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
            std::printf("%s\nOptions:\n%s", c.usage, cli::RulesOptionsHelp());
            return cli::kExitOk;
        }
        // The first command whose name matches exactly, with case counted, runs, and its result
        // becomes the exit code.
        return c.run(args);
    }
    // Reached only when no command name matched.
    std::fprintf(stderr, "feltmore-sim: unknown command '%s'; see feltmore-sim --help\n", qPrintable(name));
    return cli::kExitUsage;
}
