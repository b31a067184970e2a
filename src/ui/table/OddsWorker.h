#pragma once
// Works out the odds of a decision on a thread of its own, so the table never waits for them. Only the
// newest question counts: one asked while another is being worked on replaces any still waiting, and an
// answer to a question that is no longer the newest is dropped.

#include "analysis/MoveOdds.h"

#include <QObject>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class OddsWorker : public QObject {
    Q_OBJECT
public:
    explicit OddsWorker(QObject* parent = nullptr);
    ~OddsWorker() override;

    // Asks; the answer comes to `answered` on the window thread unless a newer question was asked since.
    // Returns the question's number.
    quint64 Ask(const analysis::GameRules& rules, const analysis::OddsQuestion& question);
    quint64 newest() const { return newest_; }
    // Whether the newest question is still being worked on.
    bool busy() const { return answeredUpTo_ != newest_; }

    std::function<void(quint64 id, const std::optional<analysis::MoveOdds>& odds)> answered;

private:
    void Run();
    void Deliver(quint64 id, const std::optional<analysis::MoveOdds>& odds);

    struct Job {
        quint64 id = 0;
        analysis::GameRules rules;
        analysis::OddsQuestion question;
    };
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> waiting_;
    bool stop_ = false;
    quint64 newest_ = 0;
    quint64 answeredUpTo_ = 0;
    std::thread thread_;
};
