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
    // A record that could not be written (a full disk) is kept: reading the file again would drop the
    // results it holds.
    if (SavePlayerRecord() && moneyProfile_) {
        moneyProfile_->Forget();
        // The bank may now change the file: until the table's money goes into the record again (the
        // next result, or a new game reading the file) it is not saved over what the bank wrote.
        moneyFromProfile_ = false;
    }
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
