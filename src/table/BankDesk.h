#pragma once
// The Bank dialog's dealings with the game at the table, apart from its widgets: which player is current,
// creating, deleting and resetting players, changing a stake, and whether closing starts a new game.
//
// Two rules keep the money honest. While a hand is in play nothing changes: the table still holds the
// player's balance in memory and its next result would write it over a reset or a new stake. Between
// hands, chips on the felt go back to the player they belong to before anything changes, so a bet never
// moves from one player to another or lands on a profile that has just been reset.

#include "players/Bank.h"

#include <QString>
#include <cstdint>

class Table;

class BankDesk {
public:
    explicit BankDesk(Table& table);

    // What the dialog notes when it opens (its Form_Load).
    void Open();
    QString StartName; // "" when no player was current
    int32_t StartStake = 0;
    int32_t StartTableBalance = 0;
    bool Changed = false; // a reset, a stake or a balance changed

    enum class Outcome { Done, HandInPlay, NotWritten };
    // The refusal while a hand is in play, and the message of a folder that cannot be written.
    static QString HandInPlayText();
    QString NotWrittenText() const;

    players::PlayerList Players() const;
    // The current player's name, "" when none.
    QString Current() const;
    bool HandInPlay() const;

    Outcome Select(const QString& name);
    Outcome New(const QString& name, int32_t balance, int32_t stake);
    // A profile in the data folder that the list lost becomes a listed player again, the current one.
    Outcome ListExisting(const QString& name);
    Outcome Delete(const QString& name);
    Outcome Reset(const QString& name);
    Outcome Stakes(int32_t stake, int32_t balance);

    // Closing the dialog.
    enum class Closing {
        AskForPlayer, // no current player: ask whether to choose one (Yes stays open)
        SwitchBack,   // a hand is in play for another player: SwitchBackText() and stay open
        Close,        // nothing changed
        NewGame,      // close and start a new game
    };
    Closing QueryUnload() const;
    // The answer No to AskForPlayer: close, with a new game only when something changed.
    Closing CloseWithoutPlayer() const;
    QString SwitchBackText() const;
    // Closes: starts the new game when asked.
    void Finish(Closing closing);

private:
    bool ChangedSinceOpen() const;

    Table& table_;
};
