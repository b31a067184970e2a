#pragma once
// Automatic test play: the program plays the table by itself. It bets as the "B" key does, deals, asks
// the advisor quietly for the strategy's move and carries it out, and at the first decision of every
// fourth hand makes a random move instead. What the table does meanwhile goes to the test log.
//
// The run is driven from outside one step at a time (the window's timer, a test's loop, the benchmark):
// nothing here waits or pumps events, so whoever drives it decides how long the window may be kept.
// It stops when asked, after a given number of hands, when the table refuses the deal and when the
// balance is empty. The log streams to a temporary file beside its own, which replaces the old log only
// when the run stops, complete: an interrupted run leaves the previous log as it was, and the memory
// used stays the same however long the run.

#include <QString>
#include <memory>

class Table;
class RandomSource;
class QSaveFile;

class TestPlayRun {
public:
    enum class StopReason {
        Running,
        Asked, // the player stopped it (double-click, Esc)
        WindowClosed,
        HandLimit,   // the hands asked for are played
        DealRefused, // the table did not deal the hand (bet out of the table's limits)
        Broke,       // no money left at the table
        NoGame,      // no game could be started (the player's bank is broken)
        Stuck,       // the table took none of the moves offered, not even a stand
    };

    // The table and the random source outlive the run. logPath is the test log's file.
    TestPlayRun(Table& table, RandomSource& random, QString logPath);
    ~TestPlayRun(); // a run still going is stopped as if asked
    TestPlayRun(const TestPlayRun&) = delete;
    TestPlayRun& operator=(const TestPlayRun&) = delete;

    // Stop after this many hands have been settled (0: no limit).
    void setHandLimit(long hands) { handLimit_ = hands; }

    // Opens the log and starts a new game in test play. False when it could not start; error() says why.
    // (A game that cannot start stops the run at once, its log saved.)
    bool Start();
    // One decision: a bet and a deal when no hand is in play (the first, or the last one is settled),
    // otherwise one move of the hand in play. Returns whether the run goes on.
    bool Step();
    // Ends test play and writes the log. Does nothing when the run has already stopped.
    void Stop(StopReason reason);

    bool running() const { return reason_ == StopReason::Running && started_; }
    StopReason reason() const { return reason_; }
    // Hands dealt, and hands settled, since the start.
    long handsDealt() const { return handsDealt_; }
    long handsSettled() const { return handsSettled_; }
    // The log replaced the old one when the run stopped.
    bool logSaved() const { return logSaved_; }
    // Why the run could not start or its log could not be written; empty when all went well.
    QString error() const { return error_; }
    QString logPath() const { return logPath_; }

    static QString ReasonText(StopReason reason);

private:
    void log(const QString& line);
    void betAndDeal();
    QString chooseMove();

    Table& table_;
    RandomSource& random_;
    QString logPath_;
    std::unique_ptr<QSaveFile> file_;
    bool started_ = false;
    StopReason reason_ = StopReason::Running;
    long handLimit_ = 0;
    long handsDealt_ = 0;
    long handsSettled_ = 0;
    // Counts new hands and random moves; a random move comes when it is divisible by 5.
    long counter_ = 0;
    // Passes in a row that changed nothing at the table (a move refused); the run then stands.
    int stalls_ = 0;
    bool logSaved_ = false;
    QString error_;
};
