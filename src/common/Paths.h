#pragma once
// Settings name other files as paths relative to the program folder with Windows separators
// ("\DATA\Single Deck.BST", "\Sounds\Echoes.mid"), and the names were written in more than one case.
// These helpers turn such a stored path into a real file under the program folder and back.

#include <QDir>
#include <QString>

namespace paths {

// Real path for a stored one: each component matched without regard to case against what exists
// (an exact match wins); components that do not exist are kept as written. "" stays "".
QString Resolve(const QString& programFolder, const QString& stored);

// The stored form of a file the player chose: "\DATA\" + its file name, whatever folder it came from.
QString StoredDataPath(const QString& realPath);

// The stored form of a real path under the program folder ("\Sounds\Echoes.mid");
// a path outside it comes back unchanged.
QString ToStored(const QString& programFolder, const QString& realPath);

// The entry of dir whose name equals name without regard to case; an exact match wins. "" when none.
QString FindEntry(const QDir& dir, const QString& name);

// The steps of a stored or real path, split at either separator; empty steps are dropped.
QStringList Steps(const QString& path);

// The file name part of a real or stored path.
QString FileName(const QString& path);

// Whether a name holds a line break or another control character: a setting cannot store it as it is.
bool HoldsControlCharacter(const QString& name);

} // namespace paths
