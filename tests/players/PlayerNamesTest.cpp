// The player dialog's rules: the checks of OK in their order, the name characters, proper case and the
// capitalising key filter.

#include "players/PlayerNames.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using players::EditMode;
using players::GamblerBox;

struct OkCase {
    const char* label;
    EditMode mode;
    const char* name;
    const char* balance;
    const char* stake;
    QStringList messages; // in the order shown
    bool accepted;
    GamblerBox focus;
    bool cleared;
    const char* finalName;
    const char* finalBalance; // box texts afterwards
    const char* finalStake;
};

const QString kBalanceCut =
    QStringLiteral("Your Starting Balance can't be greater than $1,000,000.\nIt was changed to $1,000,000");
const QString kStakeCut =
    QStringLiteral("Your stake can't be greater than $100,000.\nIt was changed to $100,000");

const OkCase kOk[] = {
    {"empty_name",
     EditMode::NewPlayer,
     "   ",
     "1000",
     "100",
     {"You must enter a Name."},
     false,
     GamblerBox::Name,
     false,
     "   ",
     "1000",
     "100"},
    {"dot",
     EditMode::NewPlayer,
     "j.smith",
     "1000",
     "100",
     {players::ForbiddenNameMessage()},
     false,
     GamblerBox::Name,
     true,
     "",
     "1000",
     "100"},
    {"colon",
     EditMode::NewPlayer,
     "a:b",
     "1000",
     "100",
     {players::ForbiddenNameMessage()},
     false,
     GamblerBox::Name,
     true,
     "",
     "1000",
     "100"},
    // These would end or break a line of the players list in TBX.DAT.
    {"equals",
     EditMode::NewPlayer,
     "a=b",
     "1000",
     "100",
     {players::ForbiddenNameMessage()},
     false,
     GamblerBox::Name,
     true,
     "",
     "1000",
     "100"},
    {"bracket",
     EditMode::NewPlayer,
     "[a]",
     "1000",
     "100",
     {players::ForbiddenNameMessage()},
     false,
     GamblerBox::Name,
     true,
     "",
     "1000",
     "100"},
    {"semicolon",
     EditMode::NewPlayer,
     "a;b",
     "1000",
     "100",
     {players::ForbiddenNameMessage()},
     false,
     GamblerBox::Name,
     true,
     "",
     "1000",
     "100"},
    {"tab",
     EditMode::NewPlayer,
     "a\tb",
     "1000",
     "100",
     {players::ForbiddenNameMessage()},
     false,
     GamblerBox::Name,
     true,
     "",
     "1000",
     "100"},
    {"not_in_the_file_encoding",
     EditMode::NewPlayer,
     "\xce\xa9mega",
     "1000",
     "100",
     {QStringLiteral("A User name can not contain the character \"\u03a9\".")},
     false,
     GamblerBox::Name,
     true,
     "",
     "1000",
     "100"},
    {"no_balance",
     EditMode::NewPlayer,
     "ann",
     "",
     "100",
     {"You must enter a Starting Account Balance."},
     false,
     GamblerBox::Balance,
     false,
     "Ann",
     "",
     "100"},
    {"no_stake",
     EditMode::NewPlayer,
     "ann",
     "1000",
     "",
     {"You must enter a Stake Amount."},
     false,
     GamblerBox::Stake,
     false,
     "Ann",
     "1000",
     ""},
    {"exists",
     EditMode::NewPlayer,
     "lucky lou",
     "1000",
     "100",
     {"A Player with this name already exists.  Please choose another name."},
     false,
     GamblerBox::Name,
     false,
     "Lucky Lou",
     "1000",
     "100"},
    {"none_is_no_player",
     EditMode::NewPlayer,
     "none",
     "1000",
     "100",
     {"\"None\" stands for no player at all.  Please choose another name."},
     false,
     GamblerBox::Name,
     true,
     "",
     "1000",
     "100"},
    {"stake_over_balance",
     EditMode::NewPlayer,
     "ann",
     "500",
     "600",
     {"Your stake can't be greater than your Balance."},
     false,
     GamblerBox::Stake,
     false,
     "Ann",
     "500",
     "600"},
    {"stake_zero",
     EditMode::NewPlayer,
     "ann",
     "500",
     "0",
     {"Your stake has to be greater than 0."},
     false,
     GamblerBox::Stake,
     true,
     "Ann",
     "500",
     ""},
    {"balance_zero",
     EditMode::NewPlayer,
     "ann",
     "0",
     "10",
     {"Your stake can't be greater than your Balance."},
     false,
     GamblerBox::Stake,
     false,
     "Ann",
     "0",
     "10"},
    {"balance_negative",
     EditMode::NewPlayer,
     "ann",
     "-5",
     "-10",
     {"Your stake has to be greater than 0."},
     false,
     GamblerBox::Stake,
     true,
     "Ann",
     "-5",
     ""},
    {"balance_cut_then_created",
     EditMode::NewPlayer,
     "ann",
     "5000000",
     "500",
     {kBalanceCut},
     true,
     GamblerBox::None,
     false,
     "Ann",
     "1000000",
     "500"},
    {"balance_and_stake_cut",
     EditMode::NewPlayer,
     "ann",
     "5000000",
     "200000",
     {kBalanceCut, kStakeCut},
     false,
     GamblerBox::Stake,
     false,
     "Ann",
     "1000000",
     "100000"},
    // A stake change keeps any balance: only a new player's starting balance is capped.
    {"stake_change_keeps_big_balance",
     EditMode::ChangeStake,
     "Ann",
     "5000000",
     "500",
     {},
     true,
     GamblerBox::None,
     false,
     "Ann",
     "5000000",
     "500"},
    {"proper_case",
     EditMode::NewPlayer,
     "  john   SMITH ",
     "1000",
     "100",
     {},
     true,
     GamblerBox::None,
     false,
     "John Smith",
     "1000",
     "100"},
};

TEST(PlayerNames, OkChecksInOrder) {
    for (const OkCase& c : kOk) {
        SCOPED_TRACE(c.label);
        players::GamblerForm form;
        form.mode = c.mode;
        form.name = QString::fromUtf8(c.name);
        form.balance = QString::fromUtf8(c.balance);
        form.stake = QString::fromUtf8(c.stake);
        const auto exists = [](const QString& n) {
            return n.compare(QStringLiteral("lucky lou"), Qt::CaseInsensitive) == 0;
        };
        const players::GamblerCheck r = players::CheckGambler(form, exists);
        QStringList shown;
        for (const players::GamblerNotice& n : r.notices)
            shown << n.text;
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(r.accepted, c.accepted);
        EXPECT_EQ(r.focus, c.focus);
        EXPECT_EQ(r.clearFocusBox, c.cleared);
        EXPECT_EQ(r.name, QString::fromUtf8(c.finalName));
        EXPECT_EQ(r.balanceText, QString::fromUtf8(c.finalBalance));
        EXPECT_EQ(r.stakeText, QString::fromUtf8(c.finalStake));
    }
}

TEST(PlayerNames, ForbiddenCharactersAreWarnings) {
    players::GamblerForm form;
    form.name = QStringLiteral("a|b");
    form.balance = QStringLiteral("1000");
    form.stake = QStringLiteral("100");
    const players::GamblerCheck r = players::CheckGambler(form, {});
    ASSERT_EQ(r.notices.size(), 1);
    EXPECT_TRUE(r.notices.first().warning);
    EXPECT_EQ(players::ForbiddenNameMessage(),
              QStringLiteral("A User name can not contain any of the following characters:\n"
                             "\\ / : * ? \" < > | . = ; [ ]"));
}

TEST(PlayerNames, DisabledBalanceBoxKeepsTheProfilesBalance) {
    // A balance of eight digits does not fit the seven-digit box; OK must not write the cut text back.
    players::GamblerForm form;
    form.mode = EditMode::ChangeStake;
    form.name = QStringLiteral("Ann");
    form.balance = QStringLiteral("1234567");
    form.balanceEditable = false;
    form.balanceValue = 12345678;
    form.stake = QStringLiteral("500");
    const players::GamblerCheck r = players::CheckGambler(form, {});
    ASSERT_TRUE(r.accepted);
    EXPECT_EQ(r.balance, 12345678);
    EXPECT_EQ(r.stake, 500);
}

TEST(PlayerNames, CapitalizeKey) {
    struct Row {
        const char* text;
        int selectionStart;
        char key;
        char expected; // 0: refused
    } rows[] = {
        {"", 0, ' ', 0},      {"", 0, 'j', 'J'},     {"John ", 5, 's', 'S'},  {"John", 4, 's', 's'},
        {"ohn", 0, 'j', 'J'}, {"John", 2, 'X', 'X'}, {"John", 4, '\b', '\b'},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.text) + " + " + r.key);
        const QChar got =
            players::CapitalizeKey(QString::fromLatin1(r.text), r.selectionStart, QLatin1Char(r.key));
        EXPECT_EQ(got, r.expected ? QChar(QLatin1Char(r.expected)) : QChar());
    }
}

} // namespace

namespace {

// A name whose profile the players list lost is taken as that player's, even with the amount boxes
// empty; a changed stake never is.
TEST(PlayerNames, ANameWithAnUnlistedProfileIsOfferedThatProfile) {
    const auto exists = [](const QString&) { return true; };
    const auto unlisted = [](const QString& n) { return n == QLatin1String("Lucky Lou"); };
    players::GamblerForm form;
    form.name = QStringLiteral("lucky lou");
    const players::GamblerCheck r = players::CheckGambler(form, exists, unlisted);
    EXPECT_TRUE(r.accepted);
    EXPECT_TRUE(r.existingProfile);
    EXPECT_TRUE(r.notices.isEmpty());
    EXPECT_EQ(r.name, QStringLiteral("Lucky Lou"));
    form.mode = players::EditMode::ChangeStake;
    form.stake = QStringLiteral("50");
    form.balance = QStringLiteral("100");
    EXPECT_FALSE(players::CheckGambler(form, exists, unlisted).existingProfile);
}

} // namespace
