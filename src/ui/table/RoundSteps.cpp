#include "ui/table/RoundSteps.h"

#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QtGlobal>
#include <cstdlib>
#include <exception>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define FELTMORE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FELTMORE_ASAN 1
#endif
#endif
#ifdef FELTMORE_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace {
// An operation may open a modal question or message, whose event loop, painting and text layout then run
// on this stack: as much room as the window thread has. Pages are only taken when touched.
constexpr size_t kStackSize = size_t(8) << 20;
} // namespace

struct RoundSteps::Context {
    ucontext_t caller{};
    ucontext_t operation{};
    void* stack = nullptr;
    size_t stackSize = 0;
    QTimer timer;
#ifdef FELTMORE_ASAN
    const void* callerBottom = nullptr;
    size_t callerSize = 0;
    void* fakeStack = nullptr;
#endif
};

RoundSteps::RoundSteps(QObject* parent) : QObject(parent), ctx_(std::make_unique<Context>()) {
    ctx_->timer.setSingleShot(true);
    ctx_->timer.setTimerType(Qt::PreciseTimer);
}

RoundSteps::~RoundSteps() {
    // An operation left waiting would keep what its stack holds; it ends here instead, as at a finish.
    finish();
    if (ctx_->stack) munmap(ctx_->stack, ctx_->stackSize);
}

bool RoundSteps::run(const std::function<void()>& body) {
    if (state_ == State::Running) {
        body();
        return true;
    }
    finish();
    if (!ctx_->stack) {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        ctx_->stackSize = kStackSize;
        void* memory = mmap(nullptr, ctx_->stackSize, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
        if (memory == MAP_FAILED) {
            // No stack to run on: the operation runs straight through, without its pauses.
            body();
            return true;
        }
        // A guard page below the stack turns an overflow into a crash at the spot instead of a corruption.
        mprotect(memory, page, PROT_NONE);
        ctx_->stack = memory;
    }
    body_ = body;
    suspendedOnce_ = false;
    getcontext(&ctx_->operation);
    ctx_->operation.uc_stack.ss_sp = ctx_->stack;
    ctx_->operation.uc_stack.ss_size = ctx_->stackSize;
    ctx_->operation.uc_link = nullptr;
    const auto self = reinterpret_cast<uintptr_t>(this);
    makecontext(&ctx_->operation, reinterpret_cast<void (*)()>(&RoundSteps::entry), 2,
                unsigned(self & 0xffffffffu), unsigned(uint64_t(self) >> 32));
    enter();
    return state_ == State::Idle;
}

void RoundSteps::entry(unsigned low, unsigned high) {
    auto* self = reinterpret_cast<RoundSteps*>(uintptr_t(low) | (uintptr_t(high) << 32));
#ifdef FELTMORE_ASAN
    __sanitizer_finish_switch_fiber(nullptr, &self->ctx_->callerBottom, &self->ctx_->callerSize);
#endif
    self->body();
    self->state_ = State::Idle;
    self->body_ = nullptr;
#ifdef FELTMORE_ASAN
    __sanitizer_start_switch_fiber(nullptr, self->ctx_->callerBottom, self->ctx_->callerSize);
#endif
    // Never resumed: the next operation starts on a fresh context.
    setcontext(&self->ctx_->caller);
    std::abort();
}

void RoundSteps::body() {
    // The table reports its own failures; anything escaping it must not unwind off this stack.
    try {
        body_();
    } catch (const std::exception& e) {
        qCritical("table operation failed: %s", e.what());
    } catch (...) {
        qCritical("table operation failed");
    }
}

void RoundSteps::enter() {
    state_ = State::Running;
#ifdef FELTMORE_ASAN
    void* fake = nullptr;
    __sanitizer_start_switch_fiber(&fake, ctx_->stack, ctx_->stackSize);
#endif
    swapcontext(&ctx_->caller, &ctx_->operation);
#ifdef FELTMORE_ASAN
    __sanitizer_finish_switch_fiber(fake, nullptr, nullptr);
#endif
    if (state_ == State::Idle && suspendedOnce_) emit operationEnded();
}

void RoundSteps::suspend() {
    state_ = State::Suspended;
    suspendedOnce_ = true;
#ifdef FELTMORE_ASAN
    __sanitizer_start_switch_fiber(&ctx_->fakeStack, ctx_->callerBottom, ctx_->callerSize);
#endif
    swapcontext(&ctx_->operation, &ctx_->caller);
#ifdef FELTMORE_ASAN
    __sanitizer_finish_switch_fiber(ctx_->fakeStack, &ctx_->callerBottom, &ctx_->callerSize);
#endif
}

void RoundSteps::wake(uint64_t token) {
    if (token != waitToken_ || state_ != State::Suspended) return;
    cutShort_ = nullptr;
    enter();
}

void RoundSteps::finish() {
    if (state_ != State::Suspended) return;
    finishing_ = true;
    ++waitToken_; // the wake of the wait under way no longer counts
    const std::function<void()> cut = std::move(cutShort_);
    cutShort_ = nullptr;
    if (cut) cut();
    enter();
    finishing_ = false;
}

void RoundSteps::pause(int ms) {
    if (ms <= 0 || !canWait()) return;
    const uint64_t token = ++waitToken_;
    QTimer& timer = ctx_->timer;
    timer.disconnect(this);
    connect(&timer, &QTimer::timeout, this, [this, token] { wake(token); });
    cutShort_ = [&timer] { timer.stop(); };
    timer.start(ms);
    suspend();
}

void RoundSteps::waitFor(QVariantAnimation* animation, const std::function<void()>& jumpToEnd) {
    if (!animation) return;
    if (!canWait() || animation->state() == QAbstractAnimation::Stopped) {
        animation->stop();
        if (jumpToEnd) jumpToEnd();
        return;
    }
    const uint64_t token = ++waitToken_;
    QPointer<QVariantAnimation> watched(animation);
    // Queued: the operation goes on from the event loop, not from inside the animation timer's tick (it
    // may start the next glide or ask a question).
    const QMetaObject::Connection done = connect(
        animation, &QAbstractAnimation::finished, this, [this, token] { wake(token); }, Qt::QueuedConnection);
    cutShort_ = [watched, jumpToEnd] {
        if (watched) watched->stop();
        if (jumpToEnd) jumpToEnd();
    };
    suspend();
    disconnect(done);
}
