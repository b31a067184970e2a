#pragma once
// A TableView that remembers what table play showed, played and asked, and answers questions from a
// script (No once the script runs out).

#include "table/TableView.h"

#include <QList>
#include <QString>
#include <QStringList>

class RecordingView : public TableView {
public:
    struct Message {
        QString text;
        bool adviceBox = false;
    };
    struct Question {
        QString title;
        QString text;
    };

    // Answers for the coming questions, in order.
    QList<bool> answers;

    QStringList statuses;
    QList<Message> messages;
    QList<Question> questions;
    QStringList sounds;
    QStringList warnings;
    QList<int> pauses;
    QStringList dealt; // "AbsoluteIndex@x,y up|down"
    int turned = 0;
    int moved = 0;
    int feltCleared = 0;

    int32_t betLabel = 0;
    int32_t balanceLabel = 0;
    QString winsLabel;
    QString gambler;
    QString trainingMode;
    QString playerTotal;
    QString dealerTotal;
    bool totalsShown = false;
    QString countText;
    QString practice; // the practice banner's caption, "" when hidden
    QString deckLabel;
    int32_t sideBetStake = 0;
    bool sideBetWinnerLit = false;
    bool sideBetLostLit = false;
    QList<int32_t> betChips;
    QList<int32_t> insuranceChips;
    bool startNewGameShown = false;
    bool musicPlaying = false;

    QString lastStatus() const { return statuses.isEmpty() ? QString() : statuses.last(); }
    // Every message text (advice box and message window) that contains the given text.
    bool told(const QString& part) const;
    void clearLog();

    void CardDealt(const cCard& card, int x, int y) override;
    void CardTurned(const cCard&) override { ++turned; }
    void CardMoved(const cCard&, int, int) override { ++moved; }
    void ClearFelt() override { ++feltCleared; }
    void UpdateDeckLabel(const QString& text) override { deckLabel = text; }
    void UpdateStatusLabel(const QString& text) override { statuses << text; }
    void UpdateBetLabel(int32_t amount) override { betLabel = amount; }
    void UpdateCurrentBalance(int32_t amount) override { balanceLabel = amount; }
    void UpdateWins(int32_t w, int32_t l, int32_t p) override;
    void UpdateGambler(const QString& name) override { gambler = name; }
    void UpdateTrainingMode(const QString& text) override { trainingMode = text; }
    void UpdateHandTotals(const QString& player, const QString& dealer) override;
    void ShowHandTotals(bool visible) override { totalsShown = visible; }
    void UpdateCurrentCount(const QString& text) override { countText = text; }
    void ShowPractice(const QString& caption) override { practice = caption; }
    void ShowStartNewGame(bool visible) override { startNewGameShown = visible; }
    void DrawBettedChips(const QList<int32_t>& chips) override { betChips = chips; }
    void DrawInsuranceChips(const QList<int32_t>& chips) override { insuranceChips = chips; }
    void UpdateSideBetStake(int32_t amount) override { sideBetStake = amount; }
    void ShowSideBetResult(bool winnerLit, bool lostLit) override;
    void ShowTableMessage(const QString& text, const QString& kind, bool adviceBox) override;
    // A cleared advice box is recorded as an empty advice message.
    void ClearAdvice() override { messages.append({QString(), true}); }
    void ShowOptionalMessage(const QString& text, int number) override;
    bool AskYesNo(const QString& title, const QString& text) override;
    void ShowInformation(const QString& title, const QString& text) override;
    void ShowWarning(const QString& title, const QString& text) override;
    void PlaySound(const QString& name, bool) override { sounds << name; }
    void StartMusic(bool, const QString&) override { musicPlaying = true; }
    void StopMusic() override { musicPlaying = false; }
    void Pause(int ms) override { pauses << ms; }
};
