#pragma once
// The files a command line names are read with suspicion: a file that is not a regular file, is larger
// than any settings file can be, is empty, holds binary data or lacks the section the command needs is
// refused with a message naming it, instead of being read as defaults ("S" everywhere, a count of 0).

#include <QString>

class IniDocument;
struct CountingSystemValues;
struct StrategyTables;

namespace cli {

// No settings file of the program comes near this; /dev/zero or a file of gigabytes must not be read whole.
inline constexpr qint64 kMaxSettingsFileBytes = 16 * 1024 * 1024;

// Reads the bytes of a file the user named. "" when read, else the message (naming the file).
QString ReadNamedFile(const QString& path, QByteArray& bytes);

// Reads a keyed settings file that must hold `section` ("" accepts any). `what` names the kind of file
// in the message ("house rules", "game options").
QString ReadSettingsFile(const QString& path, const QString& what, const QString& section, IniDocument& doc);

// A strategy file: the three sections, every cell given a move code.
QString ReadStrategy(const QString& path, StrategyTables& tables);
// A counting system file: the [System] section, values in range, and at least one card that counts.
QString ReadCountingSystem(const QString& path, CountingSystemValues& values);

} // namespace cli
