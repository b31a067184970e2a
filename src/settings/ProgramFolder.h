#pragma once
// The program folder holds everything the player keeps: Data (settings, rules, strategies, profiles) and
// Sounds. It is the folder given with --home (or FELTMORE_HOME), else the user's data folder. Every start
// fills it from the installed assets, but never replaces a file the player already has: a changed
// strategy or a player's profile must survive an upgrade.

#include <QString>
#include <QStringList>

namespace programfolder {

// Where the program folder is: "--home DIR" or "--home=DIR" on the command line wins, then the
// environment value (FELTMORE_HOME), then the user's data folder. Relative paths are made absolute.
// Empty when --home is given without a folder.
QString Choose(const QStringList& arguments, const QString& environmentHome, const QString& userDataFolder);

// The folder of installed assets: <exe>/../share/feltmore when it exists (an installed program), else the
// source tree's assets folder the build was made from. Empty when neither exists.
QString InstalledAssets(const QString& executableFolder);

// Folders of the assets that are not copied into the program folder: the help pages belong to the
// program, not to the player, so they are always read from the installation.
QStringList NotCopied();

struct FillResult {
    QStringList copied;      // relative paths of the files copied
    QStringList failed;      // relative paths that could not be copied (read-only folder, disk full)
    QStringList keptDeleted; // shipped before and deleted by the player since: not brought back
};

// The list, in the program folder, of the shipped files it has been given.
inline QString ManifestName() {
    return QStringLiteral(".feltmore-shipped");
}

// Copies every file of assetsFolder into programFolder that the program folder does not have yet. A file
// or folder that exists under any case of its name counts as present ("DATA" is "Data"). A file that an
// earlier start delivered and the player has deleted since is not brought back; a file new in the
// installation is. Each copy goes through a temporary file and a rename, so an interrupted start never
// leaves a half-copied file.
FillResult Fill(const QString& assetsFolder, const QString& programFolder);

// Whether the bytes can be a keyed settings file: empty, or text (no control characters but tab, CR, LF
// and the old end-of-file mark) with at least one "[Section]" line.
bool LooksLikeSettingsText(const QByteArray& bytes);

// When the file at path is not settings text, renames it to the first free of "<file>.bad", "<file>.bad2",
// ... (an earlier unreadable file keeps its name too) and returns that file name; otherwise, or when it
// cannot be read or moved, returns an empty string and leaves it where it is.
QString KeepAsideIfUnreadable(const QString& path);

struct SetAsideResult {
    QString keptAs; // the name the unreadable file was kept under ("TBX.DAT.bad"); empty when untouched
    bool restored = false; // the shipped main settings file was put in its place
};

// A main settings file (Data/TBX.DAT) that is not a settings file at all would be read as all defaults
// and then have every change appended to the garbage. It is kept aside under a name of its own, never
// deleted, and the shipped file of assetsFolder takes its place.
SetAsideResult SetAsideUnreadableMainSettings(const QString& assetsFolder, const QString& programFolder);

// A save replaces its file through a temporary beside it, "<file>.<six random letters>", renamed over the
// file at the end; a save cut off at that moment leaves the temporary behind. At start-up, when no save of
// ours is running, those of the Data and Sounds folders are removed. Only names that cannot be the
// player's own go: the file itself must be there with an extension of ours, and the six letters must mix
// upper and lower case as the random names do (a suffix a person types, "backup" or "OLD123", never
// matches). Returns the names removed.
QStringList RemoveStaleSaveTemporaries(const QString& programFolder);

// Whether a file name is such a leftover temporary of the named file of ours.
bool IsSaveTemporaryOf(const QString& name, const QString& ourFile);

} // namespace programfolder
