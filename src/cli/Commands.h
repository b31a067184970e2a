#pragma once
// The subcommands of feltmore-sim. Each lives in its own file; the table in Commands.cpp lists them.

#include <QStringList>
#include <span>

namespace cli {

struct Command {
    const char* name;
    const char* summary; // one line for the command list
    const char* usage;   // the command's own help text
    int (*run)(const QStringList& arguments);
};

std::span<const Command> Commands();

// Exit statuses: done, the work failed (a file could not be written), the command line was wrong.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
// A run stopped by Ctrl-C (its figures printed all the same), as shells report an interrupted command.
inline constexpr int kExitInterrupted = 130;

int RunExact(const QStringList& arguments);
int RunStrategy(const QStringList& arguments);
int RunSimulate(const QStringList& arguments);
int RunOdds(const QStringList& arguments);
extern const char* const kOddsUsage;
extern const char* const kRunUsage;
int RunIndices(const QStringList& arguments);
extern const char* const kIndicesUsage;

} // namespace cli
