#pragma once
// Everything table play does to the window, in the game's own terms. The table engine calls nothing else
// of the window: frmMain implements this port with Qt, tests use a recording fake with scripted answers,
// and the benchmark runs on the do-nothing defaults below (every operation silent, every pause instant,
// every question answered No).
//
// Positions are felt pixels (the felt is 560 x 306 as designed); cards are 71 x 96. Amounts are whole
// currency units. Texts are final: the window shows them as given, except that a message may hold
// alternatives separated by "|", of which only the first is shown.

#include "cards/Card.h"

#include <QList>
#include <QString>
#include <cstdint>

class TableView {
public:
    virtual ~TableView() = default;

    // ---- Cards on the felt. The window keeps what it is told so a repaint can draw every card again.
    // A card dealt from the shoe at (x, y); card.FACEUP says face up or down, card.Absolute (1..52) which
    // face, card.AbsoluteIndex identifies the physical card ("17C") while it lies on the felt.
    virtual void CardDealt(const cCard& card, int x, int y) { (void)card, (void)x, (void)y; }
    // The card's face state changed (the hole card turned up); draw it again at (card.CurX, card.CurY).
    virtual void CardTurned(const cCard& card) { (void)card; }
    // A split: the card left (fromX, fromY) and now lies at (card.CurX, card.CurY).
    virtual void CardMoved(const cCard& card, int fromX, int fromY) { (void)card, (void)fromX, (void)fromY; }
    // The card reaches into the chip area (which covers the felt from (356, 279)): draw it there too, at
    // (x, y) in chip-area pixels (negative coordinates clip).
    virtual void CardOnChipArea(const cCard& card, int x, int y) { (void)card, (void)x, (void)y; }
    // All cards leave the felt / the chip area.
    virtual void ClearFelt() {}
    virtual void ClearChipArea() {}
    // Redraw the felt with everything on it (and let the window catch up on painting).
    virtual void Repaint() {}
    // The arrow over the hand being played: its tip points at the hand whose first card lies at (x, y).
    virtual void ShowHandPointer(int x, int y) { (void)x, (void)y; }
    virtual void HideHandPointer() {}

    // ---- The shoe
    // The shoe gauge: the share of the shoe still undealt, 0..100.
    virtual void DrawShoeProgress(int percent) { (void)percent; }
    // The red shuffle marker on the gauge, as a fraction 0..1 of its width.
    virtual void SetShuffleMarker(double fraction) { (void)fraction; }
    virtual void ShowShuffleMarker(bool visible) { (void)visible; }
    // The red cut card on the felt (the shuffle point has been reached).
    virtual void ShowCutCard(bool visible) { (void)visible; }
    // "1 Deck", "6 Decks".
    virtual void UpdateDeckLabel(const QString& text) { (void)text; }

    // ---- Status panel and bet plate
    virtual void UpdateStatusLabel(const QString& text) { (void)text; }
    virtual void UpdateBetLabel(int32_t amount) { (void)amount; }
    virtual void UpdateCurrentBalance(int32_t amount) { (void)amount; }
    // This game's hands won, lost and pushed, shown as "w-l-p".
    virtual void UpdateWins(int32_t wins, int32_t losses, int32_t pushes) {
        (void)wins, (void)losses, (void)pushes;
    }
    // The player's name (the window shows its first 20 characters); "None" without a player.
    virtual void UpdateGambler(const QString& name) { (void)name; }
    // The word after "Training:": "Off", "Basic", "Basic/Counting", "Counting" or "Error Logging".
    virtual void UpdateTrainingMode(const QString& text) { (void)text; }
    // The status panel marks practice rounds: the practice mode's caption, or "" when playing for real.
    virtual void ShowPractice(const QString& caption) { (void)caption; }
    // The total labels, complete ("Player: 7/17", "Dealer: 10", or " - " for both).
    virtual void UpdateHandTotals(const QString& player, const QString& dealer) {
        (void)player, (void)dealer;
    }
    // Show or hide the total labels and the "vs" caption between them.
    virtual void ShowHandTotals(bool visible) { (void)visible; }
    // The count label's text ("5 / 2", a single number, or "Hidden"); its tool tip follows from it.
    virtual void UpdateCurrentCount(const QString& text) { (void)text; }
    // The flashing "Start a New Game" invitation: shown and flashing, or out of sight and stopped.
    virtual void ShowStartNewGame(bool visible) { (void)visible; }

    // ---- Chips on the felt: the values of the chips of each stack, largest denomination first
    // (1187 -> 1000, 100, 25, 25, 25, 5, 5, 1, 1). An empty list clears the stacks.
    virtual void DrawBettedChips(const QList<int32_t>& chips) { (void)chips; }
    virtual void DrawInsuranceChips(const QList<int32_t>& chips) { (void)chips; }

    // ---- Side-bet panels (only the panel of the side bet in force is visible)
    // The stake label of both panels: "$" + amount.
    virtual void UpdateSideBetStake(int32_t amount) { (void)amount; }
    // The "Winner!" and "Lost" labels: each red, or green when that result applies.
    virtual void ShowSideBetResult(bool winnerLit, bool lostLit) { (void)winnerLit, (void)lostLit; }
    // The green "X" of Over/Under at (x, y) in panel pixels, or hidden.
    virtual void ShowOverUnderMarker(bool visible, int x, int y) { (void)visible, (void)x, (void)y; }

    // ---- Messages
    // A remark for the advice box (adviceBox true) or the modal message window (false, waits for OK).
    // kind names the message ("Announce", "Greet", "GetAttention", "Error"); it is not shown.
    virtual void ShowTableMessage(const QString& text, const QString& kind, bool adviceBox) {
        (void)text, (void)kind, (void)adviceBox;
    }
    // The advice box goes blank (a hint that no longer applies).
    virtual void ClearAdvice() {}
    // A notice the player can switch off ("Don't Show This Message Again."); number 5 = no current player.
    virtual void ShowOptionalMessage(const QString& text, int number) { (void)text, (void)number; }
    // A question box with Yes and No; true for Yes.
    virtual bool AskYesNo(const QString& title, const QString& text) {
        (void)title, (void)text;
        return false;
    }
    // Standard message boxes with an information or a warning icon.
    virtual void ShowInformation(const QString& title, const QString& text) { (void)title, (void)text; }
    virtual void ShowWarning(const QString& title, const QString& text) { (void)title, (void)text; }

    // ---- Sound and time
    // A wave file of the program folder's Sounds folder ("setchips.wav"); wait = play to its end first.
    virtual void PlaySound(const QString& name, bool wait) { (void)name, (void)wait; }
    // Music: a random track of the list, or the given track (full path); then the loop keeps it going.
    virtual void StartMusic(bool randomTrack, const QString& musicFile) {
        (void)randomTrack, (void)musicFile;
    }
    virtual void StopMusic() {}
    // The wait between dealt cards: play goes on from here after ms. The window answers the player
    // meanwhile and may cut the wait short (a key pressed mid-deal); it never starts another operation of
    // the table before this one has returned.
    virtual void Pause(int ms) { (void)ms; }
};
