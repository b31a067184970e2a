#pragma once
// The table window's side of every dialog: its settings and game, its message window, the status panel's
// training word, and the table's reactions to a changed rule, card back or play set.

#include "ui/dialogs/DialogHost.h"

#include <memory>

class frmMain;
class AlsaMasterVolume;

class TableDialogHost : public DialogHost {
public:
    explicit TableDialogHost(frmMain& main);
    ~TableDialogHost() override;

    Settings& settings() override;
    Table* table() const override;
    bool HandInPlay() const override;
    bool DealerPlaying() const override;
    void Tell(QWidget* owner, const QString& text, QWidget* below = nullptr) override;
    void ShowHelpText(QWidget* owner, const QString& text) override;
    void SetTrainingWord(const QString& word) override;
    void PlayErrorSound() override;
    void RulesChanged() override;
    void SetCardBack(int back) override;
    void StartMusic(bool randomTrack, const QString& musicFile) override;
    void StopMusic() override;
    TrainingExtras* Extras() override;
    VolumeControl* Volume() override;
    void ReloadSettings() override;
    void StartNewGame() override;

private:
    frmMain& main_;
    std::unique_ptr<AlsaMasterVolume> volume_;
};
