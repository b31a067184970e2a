#pragma once
// Start-up loading of module theGame: fills Settings from TBX.DAT, the current game options and house rules
// files, the current strategy and counting system, and names the current player. Runs once at start-up and
// again after a play set is chosen. Each value that cannot be converted is reported as
// "theGame.LoadRulesAndOptions" with the line of its step, keeps the value it had, and loading goes on.

#include <QString>
#include <QStringList>
#include <cstdint>

struct Settings;

// What loading does to the table window. The window implements it; tests record it.
class LoadHooks {
public:
    virtual ~LoadHooks() = default;
    // The status text colour, red + 256 * green + 65536 * blue.
    virtual void ApplyStatusColor(int32_t color) { (void)color; }
    // Called only for 1 (hide both spots), 2 (show Super Sevens, bring it to the front, hide Over/Under)
    // and 3 (show Over/Under, bring it to the front, hide Super Sevens).
    virtual void ShowSideBetSpot(int16_t sidebet) { (void)sidebet; }
    // The training-mode label text: "Basic", "Basic/Counting", "Counting" or "Error Logging".
    virtual void UpdateTrainingMode(const QString& word) { (void)word; }
    // The music list was rebuilt: track names (base names) in the order of Settings::MusicTracks.
    virtual void FillMusicList(const QStringList& trackNames) { (void)trackNames; }
};

// A caller showing the reports to the player runs it under an err::NoticeBatch: a file with every value
// bad then gives one message listing them all.
void LoadRulesAndOptions(Settings& settings, LoadHooks& hooks);

// Lists the music files of <program>/Sounds (".mid" in any case), skipping names that begin with ".",
// rebuilds settings.MusicTracks with the full paths and returns the track names.
QStringList LoadMusicList(Settings& settings);
