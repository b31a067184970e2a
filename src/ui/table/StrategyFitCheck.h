#pragma once
// When training mode goes on: is the strategy in use the one computed for the house rules and decks in
// force? The comparison runs off the window thread; when cells differ the player is told once for that
// strategy and those rules (remembered in the main settings file) and offered a strategy for the rules.

#include "training/strategy/StrategyTables.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>

class QThread;
struct Settings;

class StrategyFitCheck : public QObject {
    Q_OBJECT
public:
    explicit StrategyFitCheck(Settings& settings, QObject* parent = nullptr);
    ~StrategyFitCheck() override;

    // Asks whether to generate: (strategy's name, differing cells) -> yes.
    std::function<bool(const QString& name, int differing)> offer;
    // Opens the strategy editor filling in the computed strategy.
    std::function<void()> generate;

    // Compares the strategy in use now; a comparison still running for an earlier one is dropped.
    void Start();
    bool running() const;

    static QString NoticeText(const QString& name, int differing);

signals:
    // The comparison ended (also when nothing was said).
    void compared(int differing);

private:
    void Arrived(quint64 job, const StrategyTables& computed, const StrategyTables& used, const QString& key);

    Settings& settings_;
    quint64 job_ = 0;
    std::shared_ptr<std::atomic<bool>> cancel_;
    QPointer<QThread> worker_;
};
