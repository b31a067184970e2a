/*
 * Checks and normalizes what the player forms enter: the name's characters and case, and the
 * balance and stake amounts. CheckGambler runs its checks in a fixed order and stops at the first
 * failure. It returns the notice, the box to focus and, for some failures, that box cleared. The
 * caller supplies the lookups for known players and for unlisted profiles.
 */
#include "players/PlayerNames.h"

#include "common/Vb.h"
#include "files/CIniManager.h"

#include <algorithm>

namespace players {

namespace {

// Path separators, wildcard and quote characters, the dot, and = ; [ ], which settings-file syntax
// uses; CheckNameCharacters also refuses control characters.
const QString kForbidden = QStringLiteral("\\/:*?\"<>|.=;[]");

// The largest amount the balance box can hold (seven digits); a pasted exponent cannot go past it.
constexpr double kBoxLimit = 9999999;

// The value is rounded half to even and clamped before the cast, so the int32_t stays in range:
// "2.5" gives 2 and a pasted "1e9" gives 9999999.
int32_t BoxAmount(const QString& text) {
    const double v = vb::RoundHalfEven(vb::Val(text));
    return static_cast<int32_t>(std::clamp(v, -kBoxLimit, kBoxLimit));
}

} // namespace

QString ForbiddenNameCharactersText() {
    return QStringLiteral("\\ / : * ? \" < > | . = ; [ ]");
}

QString ForbiddenNameMessage() {
    return QStringLiteral("A User name can not contain any of the following characters:\n") +
           ForbiddenNameCharactersText();
}

// Only the trimmed name is checked, so outer blanks are not refused here; DEL and codes below 0x20
// are.
bool CheckNameCharacters(const QString& name) {
    const QString t = name.trimmed();
    return std::none_of(t.begin(), t.end(), [](QChar c) {
        return kForbidden.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7f;
    });
}

// Returns the first character CIniManager cannot encode, or a null QChar when it can encode all of
// them.
QChar UnstorableNameCharacter(const QString& name) {
    for (const QChar c : name)
        if (!CIniManager::CanEncode(QString(c))) return c;
    return {};
}

// Lowercases everything, then raises the first letter and each letter after whitespace: "mARY
// ann" gives "Mary  Ann".
QString ProperCase(const QString& name) {
    QString out = name.toLower();
    bool wordStart = true;
    for (QChar& c : out) {
        if (c.isSpace()) {
            wordStart = true;
        } else {
            if (wordStart) c = c.toUpper();
            wordStart = false;
        }
    }
    return out;
}

// Decides the character the box receives, and a null QChar drops the key. The first character and
// any character right after a blank are raised, and a blank typed into an empty box is dropped. A
// selectionStart past the end is held to the text's end.
QChar CapitalizeKey(const QString& text, int selectionStart, QChar key) {
    if (key.unicode() < 0x20) return key; // backspace and the editing keys pass
    if (text.isEmpty()) {
        if (key == QLatin1Char(' ')) return {};
        return key.toUpper();
    }
    if (selectionStart <= 0) return key.toUpper();
    if (text.at(std::min<qsizetype>(selectionStart, text.size()) - 1) == QLatin1Char(' '))
        return key.toUpper();
    return key;
}

GamblerCheck CheckGambler(const GamblerForm& form, const std::function<bool(const QString&)>& playerExists,
                          const std::function<bool(const QString&)>& unlistedProfile) {
    GamblerCheck r;
    r.name = form.name;
    r.balanceText = form.balance;
    r.stakeText = form.stake;
    // Records the notice, the box to focus and, when clear is set, empties that box's text in the
    // result; returns a copy to hand back at once.
    const auto stop = [&r](bool warning, const QString& text, GamblerBox box, bool clear) {
        r.notices.append({warning, text});
        r.focus = box;
        r.clearFocusBox = clear;
        if (clear) {
            if (box == GamblerBox::Name) r.name.clear();
            if (box == GamblerBox::Balance) r.balanceText.clear();
            if (box == GamblerBox::Stake) r.stakeText.clear();
        }
        return r;
    };

    const QString trimmed = form.name.trimmed();
    if (trimmed.isEmpty())
        return stop(false, QStringLiteral("You must enter a Name."), GamblerBox::Name, false);
    if (!CheckNameCharacters(trimmed)) return stop(true, ForbiddenNameMessage(), GamblerBox::Name, true);
    if (const QChar c = UnstorableNameCharacter(trimmed); !c.isNull())
        return stop(true, QStringLiteral("A User name can not contain the character \"%1\".").arg(c),
                    GamblerBox::Name, true);
    // Runs of blanks inside the name would make two players whose names look the same.
    r.name = ProperCase(trimmed.simplified());
    // Compared after proper-casing, so "none" and "NONE" are refused too.
    if (form.mode == EditMode::NewPlayer && r.name == QLatin1String("None"))
        return stop(false,
                    QStringLiteral("\"None\" stands for no player at all.  Please choose another name."),
                    GamblerBox::Name, true);

    // A new name that matches an unlisted profile is accepted before balance and stake are looked
    // at, because that profile is listed again as it stands.
    if (form.mode == EditMode::NewPlayer && unlistedProfile && unlistedProfile(r.name)) {
        r.existingProfile = true;
        r.accepted = true;
        return r;
    }

    if (form.balanceEditable && form.balance.trimmed().isEmpty())
        return stop(false, QStringLiteral("You must enter a Starting Account Balance."), GamblerBox::Balance,
                    false);
    if (form.stake.trimmed().isEmpty())
        return stop(false, QStringLiteral("You must enter a Stake Amount."), GamblerBox::Stake, false);

    // Known names are checked after the empty-box checks, so a blank stake is reported first.
    if (form.mode == EditMode::NewPlayer && playerExists && playerExists(r.name))
        return stop(false,
                    QStringLiteral("A Player with this name already exists.  Please choose another name."),
                    GamblerBox::Name, false);

    // A balance that is not editable comes from the form's value without parsing.
    r.balance = form.balanceEditable ? BoxAmount(form.balance) : form.balanceValue;
    r.stake = BoxAmount(form.stake);

    // Stake above balance is reported before amounts of zero or less: a balance of 0 with a stake
    // of 5 reports the stake.
    if (r.stake > r.balance)
        return stop(false, QStringLiteral("Your stake can't be greater than your Balance."),
                    GamblerBox::Stake, false);
    if (r.stake <= 0)
        return stop(false, QStringLiteral("Your stake has to be greater than 0."), GamblerBox::Stake, true);
    if (r.balance <= 0)
        return stop(false, QStringLiteral("Your Balance has to be greater than 0."), GamblerBox::Balance,
                    true);

    // An over-limit starting balance is lowered with a notice and the checks go on. An over-limit
    // stake is lowered and then stops the check, so the player sees the corrected value.
    if (form.mode == EditMode::NewPlayer && r.balance > kMaxStartingBalance) {
        r.notices.append({false, QStringLiteral("Your Starting Balance can't be greater than $1,000,000.\n"
                                                "It was changed to $1,000,000")});
        r.balance = kMaxStartingBalance;
        r.balanceText = QString::number(r.balance);
    }
    if (r.stake > kMaxStake) {
        r.stake = kMaxStake;
        r.stakeText = QString::number(r.stake);
        return stop(false,
                    QStringLiteral("Your stake can't be greater than $100,000.\nIt was changed to $100,000"),
                    GamblerBox::Stake, false);
    }
    r.accepted = true;
    return r;
}

} // namespace players
