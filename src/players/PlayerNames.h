#pragma once
// The player dialog's rules: which names a player may have, how a typed name is capitalised, and the
// checks of its OK button, free of widgets so each rule is tested on its own.
//
// A name becomes a file name (<name>.GAM, <name>.HIS) and a key and value of the players section of
// TBX.DAT, so besides the characters a file name cannot hold it may not hold what would end or break a
// settings line ("=", ";", "[", "]") nor control characters.

#include <QChar>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace players {

// The characters a name may not hold, as the refusal lists them.
QString ForbiddenNameCharactersText();

// The refusal of a name with a forbidden character: two lines, the second the list above.
QString ForbiddenNameMessage();

// Yes when the trimmed name holds none of the forbidden characters and no control character.
bool CheckNameCharacters(const QString& name);

// A character Windows-1252 cannot hold, which the players list could not keep; null when none.
QChar UnstorableNameCharacter(const QString& name);

// First letter of each word upper case, the rest lower case.
QString ProperCase(const QString& name);

// The name box's key filter: the character to put in for a typed one, or a null QChar to refuse it.
// text is the box's text and selectionStart where the caret or the selection begins.
QChar CapitalizeKey(const QString& text, int selectionStart, QChar key);

// ---- The OK button of the player dialog
enum class GamblerBox { None, Name, Balance, Stake };
enum class EditMode : int16_t { ChangeStake = 1, NewPlayer = 2 };

struct GamblerForm {
    EditMode mode = EditMode::NewPlayer;
    QString name;
    QString balance;
    QString stake;
    // While the balance box is disabled the balance is the profile's, whatever the box could show.
    bool balanceEditable = true;
    int32_t balanceValue = 0;
};

struct GamblerNotice {
    bool warning = false; // warning icon; information otherwise
    QString text;
};

struct GamblerCheck {
    bool accepted = false;        // close the dialog with OK
    QList<GamblerNotice> notices; // shown in this order
    GamblerBox focus = GamblerBox::None;
    bool clearFocusBox = false;
    // What the boxes show afterwards (the name proper-cased, amounts cut to their limits).
    QString name;
    QString balanceText;
    QString stakeText;
    int32_t balance = 0;
    int32_t stake = 0;
    // The name is that of a profile in the data folder the players list does not hold: the player is
    // offered that profile instead of a refusal (accepted is set; the amounts are the profile's).
    bool existingProfile = false;
};

// Runs the checks of OK in order. playerExists tells whether a player of that name is already known
// (a profile file or an entry of the players list).
// unlistedProfile, when given, tells whether a profile of that name is in the data folder while the list
// does not hold the player: such a name is accepted as that player's (existingProfile).
GamblerCheck CheckGambler(const GamblerForm& form, const std::function<bool(const QString&)>& playerExists,
                          const std::function<bool(const QString&)>& unlistedProfile = {});

inline constexpr int32_t kMaxStartingBalance = 1000000;
inline constexpr int32_t kMaxStake = 100000;

} // namespace players
