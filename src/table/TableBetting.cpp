// Betting between rounds, the clicks and keys of the table, and closing the window.

#include "table/Table.h"

#include "common/FeltLayout.h"
#include "files/SafeWrite.h"
#include "players/PlayerProfile.h"
#include "settings/Settings.h"
#include "training/strategy/Advisor.h"

#include <QFileInfo>

// ------------------------------------------------------------------------------------------ the bet

void Table::ChooseBet(int32_t amount) {
    Bet = amount;
}

void Table::AdjustPlayersBet(int direction, int32_t amount) {
    Run("frmMain.AdjustPlayersBet", [&](int& line) {
        line = 1;
        if (BetOnTable) {
            if (BetChips && BetChips->TotalValue() > 0)
                return; // a bet on the felt is taken back before it is changed
            BetChips = std::make_unique<cChips>();
            BetOnTable = false;
        }
        if (!BetChips) BetChips = std::make_unique<cChips>();
        line = 2;
        if (direction == 1) {
            if (Bet + amount <= settings_.TableMax && Bet + amount <= TableBalance) {
                Bet += amount;
                BetChips->Add().Value = static_cast<int16_t>(amount);
            }
        } else if (direction == 2) {
            line = 3;
            if (Bet - amount >= settings_.TableMin) {
                Bet -= amount;
                BetChips->Remove(amount);
            }
        }
        line = 4;
        view_->UpdateBetLabel(Bet);
    });
}

void Table::PlaceBet() {
    Run("frmMain.picFelt_MouseUp", [&](int& line) {
        line = 1;
        if (!GameInProgress || HandInPlay || DealerPlaying) return;
        // Chips already on the felt are the bet (riding from the last hand, or placed and not yet dealt):
        // placing again would charge the balance for them a second time.
        if (BetChips && BetChips->Count() > 0 && BetOnTable) return;
        line = 2;
        if (TableBalance < Bet) {
            Bet = std::max(TableBalance, 0);
            view_->UpdateBetLabel(Bet);
            LastBet = Bet;
        }
        line = 3;
        if (TableBalance != 0 && Sounds()) PlaySound(QStringLiteral("setchips.wav"));
        line = 4;
        DrawBettedChips(false);
        view_->Repaint();
        line = 5;
        if (BetChips) {
            TakeMoney(BetChips->TotalValue());
            UpdatePlayerStats(players::StatsMoneyMoved, false);
            BetCommitted = true;
            if (BetChips->TotalValue() > 0) FirstBetLanded();
        }
        line = 6;
        ShowBalance();
    });
}

void Table::RemoveBetPlayed() {
    Run("frmMain.RemoveBetPlayed", [&](int& line) {
        line = 1;
        if (!BetOnTable || DealerPlaying) return;
        line = 2;
        if (HandInPlay) {
            Advise(QStringLiteral(
                "The Pit Boss doesn't like it if you try to remove your bet while a hand is in "
                "play."));
            return;
        }
        line = 3;
        if (BetChips) {
            ReturnMoney(BetChips->TotalValue());
            UpdatePlayerStats(players::StatsMoneyMoved, false);
            ShowBalance();
            Bet = LastBet;
            view_->UpdateBetLabel(Bet);
            ClearBetChips();
        }
        line = 4;
        if (Hands) {
            for (const HandPtr& hand : *Hands)
                hand->setBet(0);
        }
        UpdatePlayerStats(players::StatsMoneyMoved, false);
    });
}

// ------------------------------------------------------------------------------------------ felt clicks

bool Table::OnCurrentCard(int x, int y) const {
    HandPtr hand = CurrentPlayerHand();
    if (!hand || hand->Count() == 0) return false;
    CardPtr card = hand->item(hand->Count());
    return felt::Rect{card->CurX, card->CurY, card->CurX + felt::kCardWidth, card->CurY + felt::kCardHeight}
        .contains(x, y);
}

void Table::MouseUpOnTable(int x, int y, bool leftButton, bool inCircle) {
    bool elsewhere = !inCircle;
    if (inCircle) {
        if (HandInPlay) {
            if (!PlayerHand || !CurrentPlayerHand()) {
                HandInPlay = false;
                return;
            }
            if (OnCurrentCard(x, y)) elsewhere = true;
        }
        if (!elsewhere) {
            if (!leftButton)
                RemoveBetPlayed();
            else if (BetCommitted)
                elsewhere = true;
            else
                PlaceBet();
        }
    }
    if (!elsewhere) return;
    if (HandInPlay) {
        if (!PlayerHand || !CurrentPlayerHand()) {
            HandInPlay = false;
            return;
        }
        if (OnCurrentCard(x, y)) {
            if (leftButton)
                DealToPlayer();
            else
                Stand();
        }
    } else if (leftButton) {
        DealToPlayer();
    }
}

void Table::FeltMouseUp(int x, int y, bool leftButton) {
    Run("frmMain.picFelt_MouseUp", [&](int& line) {
        line = 1;
        if (!GameInProgress || DealerPlaying || MessageShowing) return;
        line = 2;
        const bool inCircle = felt::kBettingCircle.contains(x, y);
        MouseUpOnTable(x, y, leftButton, inCircle);
    });
}

void Table::FrameMouseUp(int x, int y, bool leftButton) {
    Run("frmMain.picFelt_MouseUp", [&](int& line) {
        line = 1;
        if (!GameInProgress || DealerPlaying) return;
        line = 2;
        const bool inCircle = felt::kBettingCircleInFrame.contains(x, y);
        MouseUpOnTable(x, y, leftButton, inCircle);
    });
}

bool Table::FeltPointIsActive(int x, int y) const {
    if (felt::kBettingCircle.contains(x, y)) return true;
    return HandInPlay && OnCurrentCard(x, y);
}

// ------------------------------------------------------------------------------------------ keys, buttons

namespace {

// The action button 1..5 a move key stands for, or 0.
int ActionButtonOf(TableKey key) {
    switch (key) {
    case TableKey::Hit:
        return 1;
    case TableKey::Stand:
        return 2;
    case TableKey::Double:
        return 3;
    case TableKey::Split:
        return 4;
    case TableKey::Surrender:
        return 5;
    default:
        return 0;
    }
}

} // namespace

int Table::HotKeyDown(TableKey key, bool shift) {
    int pressed = 0;
    Run("frmMain.HotKeyDown.HotKeyDown", [&](int& line) {
        line = 1;
        // A key wishes luck, except while the game's first bet is still being explained.
        Advise(firstBet_ == FirstBet::NotPlaced  ? FirstBetHint()
               : firstBet_ == FirstBet::NotDealt ? FirstDealHint()
                                                 : QStringLiteral("Good Luck..."));
        line = 2;
        if (DealerPlaying) return;
        line = 3;
        if (!advisor_->SkipNextCheck && shift) advisor_->SkipNextCheck = true;
        line = 4;
        pressed = ActionButtonOf(key);
        switch (key) {
        case TableKey::PlaceBet:
            if (GameInProgress && !BetCommitted) PlaceBet();
            break;
        case TableKey::TakeBetBack:
            if (!HandInPlay) RemoveBetPlayed();
            break;
        case TableKey::BetUp:
            if (!HandInPlay && GameInProgress) {
                if (!BetChips) BetChips = std::make_unique<cChips>();
                AdjustPlayersBet(1, settings_.BetIncrement);
            }
            break;
        case TableKey::BetDown:
            if (!HandInPlay && GameInProgress) {
                if (!BetChips) BetChips = std::make_unique<cChips>();
                AdjustPlayersBet(2, settings_.BetIncrement);
            }
            break;
        case TableKey::SideBetUp:
            SideBet_Up();
            break;
        case TableKey::SideBetDown:
            SideBet_Down();
            break;
        case TableKey::Over:
            ChooseOverUnder(true);
            break;
        case TableKey::Under:
            ChooseOverUnder(false);
            break;
        default:
            break;
        }
    });
    return pressed;
}

int Table::HotKeyUp(TableKey key, bool shift) {
    int released = 0;
    Run("frmMain.HotKeyUp", [&](int& line) {
        line = 1;
        if (DealerPlaying) return;
        if (!advisor_->SkipNextCheck && shift) advisor_->SkipNextCheck = true;
        line = 2;
        released = ActionButtonOf(key);
        if (released) ActionButtonUp(released, shift);
    });
    return released;
}

void Table::ActionButtonUp(int number, bool shift) {
    Run("frmMain.ActionButtonUp", [&](int& line) {
        line = 1;
        if (!advisor_->SkipNextCheck && shift) advisor_->SkipNextCheck = true;
        if (settings_.LoggingMode) advisor_->SkipNextCheck = false;
        line = 2;
        if (DealerPlaying) return;
        line = 3;
        if (number == 1) {
            DealToPlayer();
            return;
        }
        if (!HandInPlay) return;
        switch (number) {
        case 2:
            Stand();
            break;
        case 3:
            DoubleDown();
            break;
        case 4:
            Split();
            break;
        case 5:
            Surrender();
            break;
        default:
            break;
        }
    });
}

void Table::BetButtonUp(int number, bool shift, bool leftButton) {
    (void)shift;
    Run("frmMain.ActionButtonUp", [&](int& line) {
        line = 1;
        if (DealerPlaying || !GameInProgress) return;
        static constexpr int32_t kValues[] = {1, 5, 25, 100, 1000};
        if (number < 1 || number > 5) return;
        line = 2;
        AdjustPlayersBet(leftButton ? 1 : 2, kValues[number - 1]);
    });
}

// ------------------------------------------------------------------------------------------ closing

bool Table::QueryUnload() {
    // Closing while a move is still being carried out (a pause lets the window's events through) would
    // pull the table out from under it; the window stays until the move is done.
    if (busy_ > 0 || DealerPlaying) return false;
    bool mayClose = true;
    Run("frmMain.Form_Unload", [&](int& line) {
        line = 1;
        // A practice round is given up without a question: its money is play money, and the real bet it
        // was dealt for goes back to the player before the profile is written.
        if (PracticeRound()) {
            EndPracticeRound();
            HandInPlay = false;
        }
        if (HandInPlay && settings_.HasCurrentPlayer()) {
            const bool no =
                !Ask(QStringLiteral("Attention"),
                     QStringLiteral("If you don't finish playing this hand you will lose all bets on "
                                    "the table.\nDo you want to finish this hand?"));
            if (!no) {
                mayClose = false;
                return;
            }
            // A practice round's hands were never counted.
            if (players::PlayerRecord* record = PracticeRound() ? nullptr : MoneyProfile()) {
                record->stats().Hands -= Hands ? Hands->Count() : 0;
                record->Changed();
            }
        } else if (!HandInPlay) {
            line = 2;
            if (BetOnTable) {
                RemoveBetPlayed();
                UpdatePlayerStats(players::StatsBalances, false);
            }
            if (SideBet > 0 && !sideBetDealt_) SideBetReset();
        }
        line = 3;
        view_->StopMusic();
    });
    if (mayClose && !SavePlayerRecord(true) && !TestPlay) {
        // Closing drops what the record holds in memory: the player decides.
        const files::WriteFailure failure = files::LastWriteFailure();
        const players::PlayerRecord* record = MoneyProfile();
        const QString name = record ? QFileInfo(record->path()).completeBaseName() : QString();
        const bool full =
            record && failure.diskFull() && QFileInfo(failure.path) == QFileInfo(record->path());
        mayClose = Ask(QStringLiteral("Attention"),
                       QStringLiteral("The record of %1 could not be saved%2.\nIf you close now, the results "
                                      "since its last save are lost.\nClose anyway?")
                           .arg(name, full ? QStringLiteral(": the disk is full") : QString()));
    }
    return mayClose;
}
