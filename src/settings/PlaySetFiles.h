#pragma once
// What the Play Sets dialog does that is not drawing: the files each list offers, reading a play set file
// with its missing components, the checks of OK and Save as, and making a play set current.

#include <QString>
#include <QStringList>
#include <array>

struct Settings;

namespace config {

enum class PlaySetPart { HouseRules, GameOptions, CountingSystem, Strategy };
inline constexpr std::array<PlaySetPart, 4> kPlaySetParts = {
    PlaySetPart::HouseRules, PlaySetPart::GameOptions, PlaySetPart::CountingSystem, PlaySetPart::Strategy};

// ".HRL", ".OPT", ".CSY", ".BST".
QString PartExtension(PlaySetPart part);
// "<name> no longer exists." and, on a new line, what to do about it.
QString MissingPartMessage(PlaySetPart part, const QString& fullPath);

// The four components as full paths; "" means none.
struct PlaySetFiles {
    std::array<QString, 4> path; // indexed by PlaySetPart
    QString& operator[](PlaySetPart p) { return path[static_cast<size_t>(p)]; }
    const QString& operator[](PlaySetPart p) const { return path[static_cast<size_t>(p)]; }
};

// "None" followed by the names (without extension) of the data folder's files of that kind, sorted
// without regard to case; names beginning with "." are left out.
QStringList PlaySetChoices(const Settings& settings, PlaySetPart part);

// The list text for a component: its name, or "None".
QString ChoiceFor(const QString& fullPath);

// Binds PlaySetIni to PlaySet and reads the four components. A component whose file is gone becomes ""
// and its warning is added, in the order house rules, game options, counting system, strategy.
struct PlaySetRead {
    PlaySetFiles files;
    QStringList warnings;
};
PlaySetRead ReadPlaySet(Settings& settings);
// Without a current play set the lists start from what is in use: the current house rules and game
// options, the strategy while training mode is on and the counting system while counting mode is on
// (so OK keeps the game as it is). Files that are gone are left out.
PlaySetFiles FilesInUse(const Settings& settings);

// The four list texts as paths. nullopt-like: `ok` false with the warning of the first missing file.
struct Selection {
    bool ok = false;
    PlaySetFiles files;
    QString warning;
};
Selection TakeSelections(const Settings& settings, const std::array<QString, 4>& choices);

// The refusal of Save as while a list shows "None", or "".
QString SavePlaySetRefusal(const std::array<QString, 4>& choices);

// Save as: writes the four keys to `file`; only then it becomes PlaySet (named in TBX.DAT).
// Returns "" on success, else the message for the player.
QString SavePlaySetAs(Settings& settings, const QString& file, const PlaySetFiles& files);
// Open: `file` becomes PlaySet (named in TBX.DAT) and is read.
PlaySetRead OpenPlaySetFile(Settings& settings, const QString& file);

// OK: the four components become current, training mode follows the strategy and counting mode the
// counting system, and TBX.DAT names them. Refused while a hand is in play (returns the message); the
// caller then reloads the settings and starts a new game.
QString UsePlaySet(Settings& settings, const PlaySetFiles& files, bool handInPlay);

QString PlaySetNameLabel(const Settings& settings);

inline const QString kPlaySetLockedMessage =
    QStringLiteral("The Play Set can't be changed while a hand is in play.\nPlease finish the hand first.");

} // namespace config
