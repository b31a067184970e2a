#pragma once
// A player's balance after every round, in <name>.HIS beside the profile, so the Bank dialog can draw
// how the bankroll went. The profile keeps its own format; this file is the player's alone and goes
// when the player is deleted or reset.
//
// Text, one line a round: the whole amount. A line "S <date and time>" starts a session (a game begun
// at the table). Rounds are appended, not rewritten: a round costs one short write, and a program stopped
// mid-write leaves at most a torn last line, which the reader passes over. When the file grows past
// kMaxPoints rounds the oldest half is dropped in one atomic rewrite.

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace players {

struct BalancePoint {
    int64_t balance = 0;
    bool sessionStart = false; // the first round of a session
    QDateTime sessionTime;     // when that session started (sessionStart only)
};

struct BalanceHistory {
    QList<BalancePoint> points;
    int damagedLines = 0; // lines that were neither a round nor a session mark
};

inline constexpr int kMaxHistoryPoints = 100000;

// The history beside a profile: <folder>/<name>.HIS for <folder>/<name>.GAM (an existing file of that
// name in another case is the one).
QString HistoryPathForProfile(const QString& profilePath);

// Appends a round; with sessionStart a session mark goes first. False when the file cannot be written.
bool AppendBalancePoint(const QString& path, int64_t balance, bool sessionStart,
                        const QDateTime& when = QDateTime::currentDateTime(),
                        int maxPoints = kMaxHistoryPoints);

// A missing or unreadable file is an empty history.
BalanceHistory ReadBalanceHistory(const QString& path);

// The balance of the last whole round line (a torn last line does not count); nullopt when there is none.
std::optional<int64_t> LastBalance(const QString& path);

// The indexes of at most about `target` points to draw: every session start is kept, the rounds between
// are thinned evenly, and the first and last rounds are always there.
QList<int> ThinForChart(const QList<BalancePoint>& points, int target = 2000);

} // namespace players
