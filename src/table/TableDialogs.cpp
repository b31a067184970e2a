// What the dialogs tell the table: a player switched, the house rules changed, a drill opened or closed,
// automatic test play started or stopped. The dialogs call these instead of setting the table's flags.

#include "table/Table.h"

#include "training/strategy/Advisor.h"

void Table::PlayerSwitched() {
    PlayerChanged = true;
}

void Table::BankChanging() {
    if (HandInPlay || DealerPlaying) return;
    RemoveBetPlayed();
    SideBetReset();
    // The bank works on the files: they get all the record holds, and the record reads them again after.
    SavePlayerRecord();
    if (moneyProfile_) moneyProfile_->Forget();
}

// HouseRulesChanged is with the side bets, the one thing of a round between rounds that the rules decide.

void Table::DrillsOpened() {
    advisor_->SkipNextCheck = false;
    DrillsOpen = true;
}

void Table::DrillsClosed() {
    DrillsOpen = false;
}

void Table::FlashCardsOpened() {
    if (Shoe.FlashCardsOpen) return;
    runningCountAside_ = Shoe.RunningCount;
    Shoe.FlashCardsOpen = true;
}

void Table::FlashCardsClosed() {
    if (!Shoe.FlashCardsOpen) return;
    Shoe.FlashCardsOpen = false;
    Shoe.FlashCardFlipping = false;
    Shoe.RunningCount = runningCountAside_;
    if (GameInProgress) UpdateCurrentCount();
}

void Table::StartTestPlay(std::function<void(const QString&)> log) {
    TestLog = std::move(log);
    TestPlay = true;
    TestHandDone = false;
    NewGame();
}

void Table::StopTestPlay() {
    TestPlay = false;
    TestHandDone = false;
    TestLog = nullptr;
}
