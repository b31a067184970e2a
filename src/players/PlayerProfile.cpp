#include "players/PlayerProfile.h"

#include "common/ErrorReport.h"
#include "common/Vb.h"
#include "settings/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace players {

namespace {

// A stored whole amount; ok false when the text is present but is not one (garbage, fractions that
// overflow, numbers beyond 32 bits) or lies below the least the key can hold: counts, stakes and money
// are never negative, and a negative one is refused like any other garbage rather than carried on.
int32_t ReadAmount(const IniDocument& doc, const QString& key, int32_t fallback, bool* ok = nullptr,
                   int32_t least = 0) {
    const QString text = doc.Setting(kSection, key);
    if (ok) *ok = true;
    if (text.isEmpty()) return fallback;
    try {
        const int32_t v = vb::CLngText(text);
        if (v >= least) return v;
    } catch (const vb::VbError&) {
    }
    if (ok) *ok = false;
    return fallback;
}

} // namespace

PlayerStatsValues ReadPlayerStats(const CIniManager& file) {
    return ReadPlayerStats(IniDocument::Load(file.path()));
}

PlayerStatsValues ReadPlayerStats(const IniDocument& file) {
    PlayerStatsValues v;
    v.Hands = ReadAmount(file, QStringLiteral("Hands"), 0);
    v.Wins = ReadAmount(file, QStringLiteral("Wins"), 0);
    v.Losses = ReadAmount(file, QStringLiteral("Losses"), 0);
    v.Pushes = ReadAmount(file, QStringLiteral("Pushes"), 0);
    v.BlackJacks = ReadAmount(file, QStringLiteral("BlackJacks"), 0);
    v.CurrentBalance = ReadAmount(file, QStringLiteral("CurrentBalance"), 0);
    v.CurrentStake = ReadAmount(file, QStringLiteral("CurrentStake"), 0);
    // A missing (or unreadable) high or low starts from the balance: the balance has been there, nothing
    // beyond it has.
    // The marks are shown as they stand, whatever their sign.
    constexpr int32_t anyAmount = std::numeric_limits<int32_t>::min();
    v.BalanceHigh = ReadAmount(file, QStringLiteral("BalanceHigh"), v.CurrentBalance, nullptr, anyAmount);
    v.BalanceLow = ReadAmount(file, QStringLiteral("BalanceLow"), v.CurrentBalance, nullptr, anyAmount);
    v.Surrenders = ReadAmount(file, QStringLiteral("Surrenders"), 0);
    v.OUWins = ReadAmount(file, QStringLiteral("OUWins"), 0);
    v.OULosses = ReadAmount(file, QStringLiteral("OULosses"), 0);
    v.S7Wins = ReadAmount(file, QStringLiteral("S7Wins"), 0);
    v.S7Losses = ReadAmount(file, QStringLiteral("S7Losses"), 0);
    v.S7_WinAmount = ReadAmount(file, QStringLiteral("S7_WinAmount"), 0);
    v.S7_LossAmount = ReadAmount(file, QStringLiteral("S7_LossAmount"), 0);
    v.OU_WinAmount = ReadAmount(file, QStringLiteral("OU_WinAmount"), 0);
    v.OU_LossAmount = ReadAmount(file, QStringLiteral("OU_LossAmount"), 0);
    return v;
}

namespace {

QString WinLoseSound(const StatsInput& in) {
    if (!in.WinLoseSounds) return QString();
    if (in.code == StatsWin) return QStringLiteral("win.wav");
    if (in.code == StatsLoss) return QStringLiteral("Lose.wav");
    return QString();
}

} // namespace

StatsOutcome UpdatePlayerStats(CIniManager* file, const StatsInput& in) {
    if (!file) {
        StatsOutcome out;
        out.sound = WinLoseSound(in);
        return out;
    }
    StatsOutcome out;
    bool applied = false;
    const bool written = file->Update([&](IniDocument& doc) {
        PlayerStatsValues v = ReadPlayerStats(doc);
        out = ApplyPlayerStats(v, in);
        if (!out.written) return;
        WritePlayerStats(doc, v);
        applied = true;
    });
    out.written = applied && written;
    return out;
}

StatsOutcome ApplyPlayerStats(PlayerStatsValues& stats, const StatsInput& in) {
    StatsOutcome out;
    out.sound = WinLoseSound(in);
    err::Guarded(QStringLiteral("theGame.UpdatePlayerStats"), 0, [&] {
        PlayerStatsValues v = stats;
        if (in.countHand) v.Hands = vb::AddLong(v.Hands, 1);
        switch (in.code) {
        case StatsWin:
            v.Wins = vb::AddLong(v.Wins, 1);
            break;
        case StatsLoss:
            v.Losses = vb::AddLong(v.Losses, 1);
            break;
        case StatsPush:
            v.Pushes = vb::AddLong(v.Pushes, 1);
            break;
        case StatsBlackJack:
            v.BlackJacks = vb::AddLong(v.BlackJacks, 1);
            break;
        case StatsSurrender:
            v.Surrenders = vb::AddLong(v.Surrenders, 1);
            break;
        case StatsOverUnderWon:
            v.OUWins = vb::AddLong(v.OUWins, 1);
            v.OU_WinAmount = vb::AddLong(v.OU_WinAmount, in.SideBetPayout);
            break;
        case StatsOverUnderLost:
            v.OULosses = vb::AddLong(v.OULosses, 1);
            v.OU_LossAmount = vb::AddLong(v.OU_LossAmount, in.SideBetPayout);
            break;
        case StatsSuperSevensWon:
            v.S7Wins = vb::AddLong(v.S7Wins, 1);
            v.S7_WinAmount = vb::AddLong(v.S7_WinAmount, in.SideBetPayout);
            break;
        case StatsSuperSevensLost:
            v.S7Losses = vb::AddLong(v.S7Losses, 1);
            v.S7_LossAmount = vb::AddLong(v.S7_LossAmount, in.SideBetPayout);
            break;
        default:
            break;
        }
        v.CurrentBalance = in.BankBalance;
        v.CurrentStake = in.CurrentStake;
        v.BalanceHigh = std::max(v.BalanceHigh, v.CurrentBalance);
        v.BalanceLow = std::min(v.BalanceLow, v.CurrentBalance);
        // Hands played is only ever a count of settled hands; a hand dealt but not yet settled shows up
        // when its result does.
        // Every sum is checked: a count that would leave 32 bits is an Overflow and the profile keeps
        // what it held, never a wrapped negative count.
        const int32_t settled = vb::AddLong(vb::AddLong(v.Wins, v.Losses), v.Pushes);
        if (v.Hands != settled) v.Hands = settled;

        if (in.Debug && v.CurrentStake == 0) {
            out.debugText =
                QStringLiteral("CurrentStake=%1\nCurrentBalance= %2\nBalanceHigh= %3\nBalanceLow= %4\n"
                               "Hands= %5\nWins= %6\nLosses= %7\nPushes= %8\nBlackJacks= %9\n"
                               "Surrenders= %10")
                    .arg(v.CurrentStake)
                    .arg(v.CurrentBalance)
                    .arg(v.BalanceHigh)
                    .arg(v.BalanceLow)
                    .arg(v.Hands)
                    .arg(v.Wins)
                    .arg(v.Losses)
                    .arg(v.Pushes)
                    .arg(v.BlackJacks)
                    .arg(v.Surrenders);
        }

        stats = v;
        out.written = true;
    });
    return out;
}

void WritePlayerStats(IniDocument& file, const PlayerStatsValues& v) {
    const auto n = [](int32_t x) { return QString::number(x); };
    const IniEntries entries = {
        {QStringLiteral("Hands"), n(v.Hands)},
        {QStringLiteral("Wins"), n(v.Wins)},
        {QStringLiteral("Losses"), n(v.Losses)},
        {QStringLiteral("Pushes"), n(v.Pushes)},
        {QStringLiteral("BlackJacks"), n(v.BlackJacks)},
        {QStringLiteral("Surrenders"), n(v.Surrenders)},
        {QStringLiteral("CurrentBalance"), n(v.CurrentBalance)},
        {QStringLiteral("CurrentStake"), n(v.CurrentStake)},
        {QStringLiteral("BalanceHigh"), n(v.BalanceHigh)},
        {QStringLiteral("BalanceLow"), n(v.BalanceLow)},
        {QStringLiteral("S7Wins"), n(v.S7Wins)},
        {QStringLiteral("S7Losses"), n(v.S7Losses)},
        {QStringLiteral("OUWins"), n(v.OUWins)},
        {QStringLiteral("OULosses"), n(v.OULosses)},
        {QStringLiteral("OU_LossAmount"), n(v.OU_LossAmount)},
        {QStringLiteral("OU_WinAmount"), n(v.OU_WinAmount)},
        {QStringLiteral("S7_LossAmount"), n(v.S7_LossAmount)},
        {QStringLiteral("S7_WinAmount"), n(v.S7_WinAmount)},
    };
    for (const IniEntry& e : entries)
        file.Set(kSection, e.first, e.second);
}

ProfileMoney ReadProfileMoney(const CIniManager& profile) {
    const IniDocument file = IniDocument::Load(profile.path());
    ProfileMoney money;
    bool ok = true;
    money.CurrentStake = ReadAmount(file, QStringLiteral("CurrentStake"), 100, &ok);
    if (!ok) money.unreadable << QStringLiteral("CurrentStake");
    money.CurrentBalance = ReadAmount(file, QStringLiteral("CurrentBalance"), 1000, &ok);
    if (!ok) money.unreadable << QStringLiteral("CurrentBalance");
    money.Name = file.Setting(kSection, QStringLiteral("Name"));
    if (money.Name.isEmpty()) money.Name = QStringLiteral("None");
    return money;
}

int32_t ReadBankFigure(const CIniManager& file) {
    return ReadAmount(IniDocument::Load(file.path()), QStringLiteral("CurrentBalance"), 0);
}

void LowerHandsPlayed(CIniManager& file, int hands) {
    file.Update([&](IniDocument& doc) {
        const int32_t played = ReadAmount(doc, QStringLiteral("Hands"), 0);
        doc.Set(kSection, QStringLiteral("Hands"),
                QString::number(std::max<int64_t>(0, int64_t{played} - hands)));
    });
}

QString SetAsideUnreadableProfile(const QString& path) {
    const QString kept = programfolder::KeepAsideIfUnreadable(path);
    if (kept.isEmpty()) return kept;
    CIniManager fresh(path);
    fresh.Update([&](IniDocument& doc) {
        doc = IniDocument();
        doc.Set(kSection, QStringLiteral("Name"), QFileInfo(path).completeBaseName());
    });
    return kept;
}

} // namespace players
