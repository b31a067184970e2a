#pragma once
// The whole-number keys of the house rules and game options: file key, the Settings field it fills, the
// value a missing key gives and the values that make sense. Start-up loading, the dialogs and the checks of
// shipped files all read through these tables, so a key's default and range are written down once.

#include <QString>
#include <cstdint>
#include <span>

namespace config {

struct RulesAndOptions;

struct Int16Key {
    const char* key;
    int16_t RulesAndOptions::*field;
    int16_t def;
    int16_t low;
    int16_t high;
};

struct Int32Key {
    const char* key;
    int32_t RulesAndOptions::*field;
    int32_t def;
    int32_t low;
    int32_t high;
};

inline constexpr int32_t kTableMaxCap = 100000;

// Section names.
inline const QString kOptions = QStringLiteral("Options");
inline const QString kHouseRules = QStringLiteral("House Rules");
inline const QString kMessages = QStringLiteral("Messages");
inline const QString kCurrentGambler = QStringLiteral("CurrentGambler");
inline const QString kGamblers = QStringLiteral("Gamblers");

// House rules read at start-up, in reading order: the six option groups, then the eleven check boxes.
std::span<const Int16Key> HouseRuleGroupKeys();
std::span<const Int16Key> HouseRuleCheckKeys();
// Kept in the file only; read by the house rules dialog, not at start-up.
const Int16Key& DealHoleCardFaceUpKey();

// Every rule a house rules file holds, in the order of CaptureHouseRules: the groups, the check boxes,
// then the hole card dealt face up.
template <typename Fn> void ForEachRuleKey(Fn fn) {
    for (const Int16Key& k : HouseRuleGroupKeys())
        fn(k);
    for (const Int16Key& k : HouseRuleCheckKeys())
        fn(k);
    fn(DealHoleCardFaceUpKey());
}

// 16-bit game options in file order (NumDecks, NumPlayers, BetIncrement, Sounds, ... WindowState,
// ScaleTable).
std::span<const Int16Key> GameOptionInt16Keys();
const Int16Key* FindGameOptionInt16(const QString& key);
// "TableMin", "TableMax".
std::span<const Int32Key> GameOptionInt32Keys();

// "NumDecks" as stored becomes the deck count the shoe supports: 3 -> 2, 5 -> 4, 7 -> 6.
int16_t AdjustNumDecks(int16_t stored);

// The value of a stored text for a key, with the adjustments made at load ("NumDecks" 3 -> 2, 5 -> 4,
// 7 -> 6; "TableMax" above 100000 becomes 100000). Throws vb::VbError 13 when the text is not a number,
// 6 when it does not fit the type and 380 when it is none of the key's values; the description names
// the key and the text.
int16_t ConvertInt16(const Int16Key& k, const QString& text);
int32_t ConvertInt32(const Int32Key& k, const QString& text);
inline constexpr int kInvalidValue = 380;

} // namespace config
