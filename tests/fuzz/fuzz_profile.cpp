// A player's profile of any bytes, with results applied to it: the statistics never wrap, and what is
// written reads back as it was.

#include "common/ErrorReport.h"
#include "files/CIniManager.h"
#include "players/PlayerProfile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class QuietSink : public err::ErrorSink {
public:
    void report(const err::ErrorInfo&) override {}
};

bool Same(const players::PlayerStatsValues& a, const players::PlayerStatsValues& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietSink sink;
    static err::ScopedErrorSink scoped(&sink);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    IniDocument doc = IniDocument::FromBytes(bytes);
    players::PlayerStatsValues v = players::ReadPlayerStats(doc);
    // Nothing negative is taken from a file.
    for (int32_t x : {v.Hands, v.Wins, v.Losses, v.Pushes, v.BlackJacks, v.Surrenders, v.CurrentBalance,
                      v.CurrentStake, v.S7Wins, v.S7Losses, v.OUWins, v.OULosses, v.S7_WinAmount,
                      v.S7_LossAmount, v.OU_WinAmount, v.OU_LossAmount})
        if (x < 0) std::abort();

    // Every result code, with amounts taken from the input's first bytes.
    int32_t amounts[3] = {0, 0, 0};
    std::memcpy(amounts, data, std::min(size, sizeof amounts));
    for (int code = 0; code <= 11; ++code) {
        players::StatsInput in;
        in.code = code;
        in.countHand = (code % 2) == 0;
        in.BankBalance = amounts[0] & 0x7fffffff;
        in.CurrentStake = amounts[1] < 0 ? 0 : amounts[1];
        in.SideBetPayout = amounts[2] < 0 ? 0 : amounts[2];
        players::ApplyPlayerStats(v, in);
        if (v.Hands < 0 || v.Wins < 0 || v.S7_WinAmount < 0 || v.OU_LossAmount < 0) std::abort();
    }
    players::WritePlayerStats(doc, v);
    if (!Same(players::ReadPlayerStats(doc), v)) std::abort();
    return 0;
}
