#pragma once
// The table's operations (a deal, a hit, the dealer's play) are written as one readable sequence with
// pauses and card glides between their steps. The window runs each such operation on a stack of its own:
// where the operation waits (a pause, a glide), control goes back to the window's event loop at once and
// the operation carries on from the same place when the wait is over (a timer's timeout, an animation's
// finished). So the window answers the pointer, menus and keys all through a deal, and no nested event
// loop ever holds them back.
//
// One operation is under way at a time. Before the window hands the table the player's next action it
// calls finish(): the operation under way runs to its end at once, its remaining pauses and glides
// skipped, so the table never sees a second operation start inside the first one.
//
// Outside an operation (or while one is being finished) a wait does not wait: the headless engine, the
// tests and a finish run straight through.

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

class QVariantAnimation;

class RoundSteps : public QObject {
    Q_OBJECT
public:
    explicit RoundSteps(QObject* parent = nullptr);
    ~RoundSteps() override;
    RoundSteps(const RoundSteps&) = delete;
    RoundSteps& operator=(const RoundSteps&) = delete;

    // Runs an operation. It returns when the operation has ended or waits for the first time; true when it
    // has ended. Called from inside an operation (a question asked mid-deal whose answer starts another
    // call), the body simply runs there. An operation still waiting is finished first.
    bool run(const std::function<void()>& body);

    // An operation is waiting (suspended in a pause or a glide).
    bool waiting() const { return state_ == State::Suspended; }
    // Code is running on the operation's stack now.
    bool inside() const { return state_ == State::Running; }
    // Runs the waiting operation to its end at once: the wait under way is cut short (a glide jumps to its
    // end) and later waits of the operation do not wait. Nothing happens when none is waiting.
    void finish();

    // ---- Waits, for code of an operation
    // A pause of ms milliseconds.
    void pause(int ms);
    // Until the animation has finished; finishing the operation stops it and runs jumpToEnd instead.
    // The animation must be running (or about to start at once) and is not owned.
    void waitFor(QVariantAnimation* animation, const std::function<void()>& jumpToEnd);
    // Whether a wait would wait now: inside an operation that is not being finished.
    bool canWait() const { return state_ == State::Running && !finishing_; }

signals:
    // An operation ended (ran to its end after waiting at least once).
    void operationEnded();

private:
    enum class State { Idle, Running, Suspended };
    struct Context;
    // Leaves the operation's stack for the code that resumed it; returns when resumed.
    void suspend();
    // Enters the operation's stack (start or resume); returns when it waits or ends.
    void enter();
    static void entry(unsigned low, unsigned high);
    void body();
    // Wakes the operation of wait number token, unless that wait has been cut short already.
    void wake(uint64_t token);

    std::unique_ptr<Context> ctx_;
    State state_ = State::Idle;
    bool finishing_ = false;
    bool suspendedOnce_ = false;
    uint64_t waitToken_ = 0;
    std::function<void()> body_;
    std::function<void()> cutShort_; // what finish() does to the wait under way
};
