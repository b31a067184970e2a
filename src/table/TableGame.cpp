// Starting a game: the shoe, the stake from the player's profile (or 100 without a player), the bet at
// the table minimum and the greeting.

#include "table/Table.h"

#include "common/ErrorReport.h"
#include "players/PlayerProfile.h"
#include "settings/Settings.h"

#include <QFileInfo>

namespace {

const QString kAttention = QStringLiteral("Attention");

} // namespace

// ------------------------------------------------------------------------------------------ NewGame

QString Table::FirstBetHint() {
    return QStringLiteral("To bet, click the chips below (a right click takes one off) or press + and -, "
                          "then click the betting circle or press B. Then Hit (or H) deals.");
}

QString Table::FirstDealHint() {
    return QStringLiteral("Your bet is on the felt. Click Hit or press H to deal.");
}

void Table::FirstBetLanded() {
    if (firstBet_ != FirstBet::NotPlaced) return;
    firstBet_ = FirstBet::NotDealt;
    Advise(FirstDealHint(), QStringLiteral("Hint"));
}

void Table::FirstDealMade() {
    if (firstBet_ == FirstBet::Done) return;
    firstBet_ = FirstBet::Done;
    view_->ClearAdvice();
}

void Table::NewGame() {
    Run("frmMain.NewGame", [&](int& line) {
        line = 1;
        view_->ShowStartNewGame(false);

        line = 2;
        if (HandInPlay) {
            // A practice round is played for play money: giving it up loses nothing, so nothing is asked.
            if (settings_.HasCurrentPlayer() && !PlayerChanged && !PracticeRound()) {
                const bool finish =
                    !TestPlay &&
                    Ask(kAttention, QStringLiteral("If you don't finish playing this hand you will "
                                                   "lose all bets on the table.\nDo you want to "
                                                   "finish this hand?"));
                if (finish) {
                    view_->Repaint();
                    return;
                }
            }
            // The player gives the round up: the stakes on the felt are forfeited with it.
        } else if (BetOnTable) {
            RemoveBetPlayed();
            UpdatePlayerStats(players::StatsBalances, false);
        }

        line = 3;
        EndPracticeRound();
        PlayerChanged = false;
        firstBet_ = FirstBet::Done;
        Deck.reset();
        DealerHand = std::make_shared<cHand>(this);
        PlayerHand = std::make_shared<cHand>(this);
        Deck = std::make_unique<cDeck>(&Shoe, this, this, random_);
        GameInProgress = true;
        HandInPlay = false;
        BetCommitted = false;
        GameWins = GameLosses = GamePushes = 0;
        settledHands_.clear();
        InsuranceBet = 0;
        InsuranceTaken = false;
        DrawInsuranceChips();

        line = 4;
        ClearBetChips();
        ResetFelt();
        view_->ShowShuffleMarker(true);
        SideBetReset();
        HandPlayed = false;
        if (settings_.LeaveCardsOnTable) ResetFelt(true);

        line = 5;
        Advise(QStringLiteral("Good Luck Playing ") + err::ProgramTitle() + QStringLiteral("..."),
               QStringLiteral("Greet"));

        line = 6;
        Shoe.StartCount = settings_.StartCount;
        Deck->Init(settings_.NumDecks);
        Hands = std::make_unique<cHands>(this);

        line = 7;
        // From here on the money at the table is the new game's: it belongs to the current player.
        const bool saved = SavePlayerRecord();
        // The same player's record that could not be written (a full disk) stays as it is: it holds the
        // results the file does not, and the game goes on from them.
        const bool keepRecord = !saved && moneyProfile_ && settings_.PlayerFile &&
                                QFileInfo(settings_.PlayerFile->path()) == QFileInfo(moneyProfile_->path());
        QString profileKeptAs;
        if (!keepRecord) {
            if (settings_.HasCurrentPlayer())
                profileKeptAs = players::SetAsideUnreadableProfile(settings_.PlayerFile->path());
            moneyProfile_.reset();
            moneyFromProfile_ = false;
            if (settings_.PlayerFile) moneyProfile_.emplace(settings_.PlayerFile->path());
        }
        profileUnreadable_ = false;
        historySessionPending_ = true;
        if (!settings_.HasCurrentPlayer()) {
            if (settings_.NoCurrentPlayer && !TestPlay) {
                view_->ShowOptionalMessage(
                    QStringLiteral(
                        "You don't have a current Player selected. \nSelecting a Player will allow "
                        "you to keep track of your playing statistics. \nIf you'd like to create or "
                        "select a Player you can do so from the File \\ Bank & Players menu. "),
                    5);
                view_->Repaint();
            }
            CurrentStake = 100;
            TableBalance = 100;
            // Without a player there is no bank; it mirrors the table so every movement stays paired.
            BankBalance = 100;
            view_->UpdateGambler(QStringLiteral("None"));
        } else {
            players::ProfileMoney money = players::ReadProfileMoney(*settings_.PlayerFile);
            if (keepRecord) {
                const players::PlayerStatsValues& held = moneyProfile_->stats();
                money.CurrentBalance = held.CurrentBalance;
                money.CurrentStake = held.CurrentStake;
                money.unreadable.clear();
            }
            profileUnreadable_ = money.unreadable.contains(QStringLiteral("CurrentBalance"));
            if (profileUnreadable_) {
                // Guessing a balance would write a made-up amount over the player's money at the next
                // update; the game does not start until the profile is put right.
                GameInProgress = false;
                TableBalance = 0;
                ShowBalance();
                view_->UpdateGambler(money.Name);
                Tell(
                    QStringLiteral("The bank balance in the profile of %1 can't be read (%2).\nPlease put it "
                                   "right in the File \\ Bank & Players menu before you play.")
                        .arg(money.Name, settings_.PlayerFile->path()),
                    QStringLiteral("Error"));
                view_->ShowStartNewGame(true);
                return;
            }
            CurrentStake = money.CurrentStake;
            BankBalance = money.CurrentBalance;
            moneyFromProfile_ = true;
            // A kill after the profile's last save and before its history line leaves the history a
            // round behind: it is brought to the balance the game starts from.
            ReconcileBalanceHistory();
            if (BankBalance < CurrentStake) CurrentStake = BankBalance;
            if (CurrentStake <= 0) {
                TableBalance = 0;
                ShowBalance();
                view_->UpdateGambler(money.Name);
                Tell(QStringLiteral(
                    "Sorry, You have broken your bank.  You must deposit more money before you "
                    "can continue."));
                return;
            }
            TableBalance = CurrentStake;
            ShowBalance();
            view_->UpdateGambler(money.Name);
            if (!profileKeptAs.isEmpty())
                Tell(QStringLiteral("The profile of %1 could not be read and has been kept aside as %2.\n%1 "
                                    "starts again from a new profile.")
                         .arg(money.Name, profileKeptAs),
                     QStringLiteral("Error"));
        }

        line = 8;
        LastBet = Bet = settings_.TableMin;
        view_->UpdateBetLabel(Bet);
        ShowBalance();

        line = 9;
        view_->UpdateDeckLabel(settings_.NumDecks <= 1
                                   ? QStringLiteral("1 Deck")
                                   : QString::number(settings_.NumDecks) + QStringLiteral(" Decks"));

        line = 10;
        Status(QStringLiteral("Bets Please..."));
        ResetFelt();
        ShowWins();
        UpdateCurrentCount(Shoe.StartCount);

        line = 11;
        QString greeting;
        if (FirstGame) {
            const QString name =
                settings_.HasCurrentPlayer()
                    ? settings_.PlayerFile->GetSetting(players::kSection, QStringLiteral("Name"), "None")
                    : QStringLiteral("None");
            if (name != QStringLiteral("None")) {
                greeting = QStringLiteral("Good Luck ") + name + QStringLiteral(".|Welcome, ") + name +
                           QStringLiteral("!");
            } else {
                const QString title = err::ProgramTitle();
                greeting = QStringLiteral("Good Luck Playing ") + title + QStringLiteral(".|Welcome to ") +
                           title + QStringLiteral(".|Good Luck!|Have Fun!");
            }
            FirstGame = false;
        }
        if (TableBalance > 0) {
            // Every alternative of the greeting carries the hint, whichever of them is shown.
            firstBet_ = FirstBet::NotPlaced;
            QStringList parts =
                greeting.isEmpty() ? QStringList{QString()} : greeting.split(QLatin1Char('|'));
            for (QString& part : parts)
                part = part.isEmpty() ? FirstBetHint() : part + QStringLiteral("\n\n") + FirstBetHint();
            Advise(parts.join(QLatin1Char('|')), QStringLiteral("Greet"));
        } else if (!greeting.isEmpty()) {
            Advise(greeting, QStringLiteral("Greet"));
        }

        line = 12;
        if (settings_.Music) view_->StartMusic(settings_.RandomizeTracks != 0, settings_.MusicFile);
    });
}
