#pragma once
// Everything a dialog needs from the program, in one place: the settings, the game and whether a hand is
// in play, questions and messages, the file chooser, the status panel's training word, and the table's
// reactions to a change. The table window gives its own (TableDialogHost); tests give a fake that records
// what was asked and answers from a script. A dialog takes a DialogHost& and nothing else of the window.

#include <QMessageBox>
#include <QString>
#include <cstdint>
#include <optional>

struct Settings;
class Table;
class TrainingExtras;
class QWidget;
class VolumeControl;

class DialogHost {
public:
    virtual ~DialogHost() = default;

    // ---- settings and the game
    virtual Settings& settings() = 0;
    // The game at the table; null before there is one.
    virtual Table* table() const { return nullptr; }
    virtual bool HandInPlay() const { return false; }
    // While the dealer plays and the hands are settled every button of a dialog waits by doing nothing.
    virtual bool DealerPlaying() const { return false; }

    // ---- questions and messages
    // A standard message box over owner; gives the button pressed.
    virtual QMessageBox::StandardButton Ask(QWidget* owner, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons);
    // A box titled "Attention" with OK: information for missing or out-of-range input, a warning for
    // refused input or a file that failed.
    void Inform(QWidget* owner, QMessageBox::Icon icon, const QString& text);
    // A Yes / No question; true for Yes.
    bool AskYesNo(QWidget* owner, const QString& title, const QString& text);
    // The program's own message window over owner; below places it under that widget (so the cards it
    // speaks of stay in sight), null centres it on owner.
    virtual void Tell(QWidget* owner, const QString& text, QWidget* below = nullptr);
    // A whole number asked of the player; nullopt when not answered.
    virtual std::optional<int> AskNumber(QWidget* owner, const QString& title, const QString& question);
    // A help text of a dialog, in the program's message window.
    virtual void ShowHelpText(QWidget* owner, const QString& text) { Tell(owner, text); }

    // ---- files
    // The program's file dialog in the data folder; "" when cancelled. mode: 1 open, 2 save;
    // askBeforeReplacing: saving over an existing file asks first.
    virtual QString ChooseFile(QWidget* owner, int16_t mode, const QString& title, const QString& filter,
                               bool askBeforeReplacing = false);
    // A file anywhere to write something out to (the system's save dialog, starting at suggested); ""
    // when cancelled.
    virtual QString ChooseExportFile(QWidget* owner, const QString& title, const QString& suggested,
                                     const QString& filter);

    // ---- the table's reactions
    // The word after "Training:" on the status panel.
    virtual void SetTrainingWord(const QString& word) { (void)word; }
    // The error sound of a wrong move, when sounds are on.
    virtual void PlayErrorSound() {}
    // The house rules may have changed: the side bet spot the rules select, its stake back to the balance,
    // the felt laid out again (it prints the dealer's rule).
    virtual void RulesChanged() {}
    // The card back in use, at once.
    virtual void SetCardBack(int back) { (void)back; }
    // Music on with the settings' track and order, or off, at once.
    virtual void StartMusic(bool randomTrack, const QString& musicFile) {
        (void)randomTrack;
        (void)musicFile;
    }
    virtual void StopMusic() {}
    // The player's mistake record, the index plays and practice rounds of the table; null when the
    // window has none attached (the dialogs then leave out what needs them).
    virtual TrainingExtras* Extras() { return nullptr; }
    // The system speaker volume; null when there is no mixer.
    virtual VolumeControl* Volume() { return nullptr; }
    // A play set was put in use: every setting is loaded afresh from what the main settings file names.
    virtual void ReloadSettings() {}
    // After the play set's dialog has closed.
    virtual void StartNewGame() {}
};
