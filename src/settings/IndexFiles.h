#pragma once
// Which index file (.IDX, in the data folder) goes with which counting system: chosen in the counting
// systems dialog and kept in the main settings file, section "IndexPlays", one key per system name, the
// value a stored path ("\DATA\Hi-Lo 6D S17.IDX") or "None". A system without a choice gets the file named
// after it whose deck count ("1D", "2D", "6D") is nearest the game's, if there is one.

#include <QString>
#include <QStringList>

struct Settings;

namespace indexfiles {

inline const QString kNone = QStringLiteral("None");

// The base names of the index files in the data folder, sorted.
QStringList Available(const Settings& settings);
// The file named "<system> <n>D ..." among names with n nearest numDecks (ties: the larger n); "" when
// none is named after the system.
QString DefaultFor(const QString& systemName, int numDecks, const QStringList& names);
// The base name chosen for the system: the stored choice (kNone included), else the default; "" for none.
QString ChosenFor(const Settings& settings, const QString& systemName);
// The full path of the index file for the counting system in force; "" when none.
QString PathForCurrentSystem(const Settings& settings);
// Keeps the choice (a base name, or kNone / ""). False when the settings file could not be written.
bool SaveChoice(Settings& settings, const QString& systemName, const QString& baseName);

} // namespace indexfiles
