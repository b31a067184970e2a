// A bank near the top of what a 32-bit balance holds: a win that would carry it past must not wrap it to a
// large negative number. The sum is refused as an Overflow and the balances stay as they were.

#include "table/TableFixture.h"

#include <limits>

namespace {

class TableMoneyOverflow : public TableFixture {};

TEST_F(TableMoneyOverflow, WinBeyondTheLargestBalanceIsRefusedNotWrapped) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    withPlayer(kMax - 10, 100);
    Table& t = start();
    stack({"Ace", "9", "King", "7"});
    betAndDeal(100);
    const int32_t bankBefore = kMax - 110; // the bet of 100 went onto the felt
    EXPECT_EQ(t.bankBalance(), bankBefore);
    EXPECT_EQ(t.tableBalance(), 0);
    ASSERT_FALSE(errorLog.reports.isEmpty());
    EXPECT_EQ(errorLog.reports[0].number, 6);
    EXPECT_EQ(errorLog.reports[0].description, QStringLiteral("Overflow"));
    EXPECT_GT(profileValue("CurrentBalance"), 0);
    errorLog.reports.clear();
}

TEST(TableMoneySums, AddLongRefusesWhatLeaves32Bits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const struct {
        int32_t a;
        int64_t b;
        bool overflow;
    } cases[] = {{kMax - 1, 1, false},
                 {kMax, 1, true},
                 {kMin + 1, -1, false},
                 {kMin, -1, true},
                 {0, kMax, false},
                 {-1, int64_t{kMax} + 2, true},
                 {5, std::numeric_limits<int64_t>::max(), true},
                 {5, std::numeric_limits<int64_t>::min(), true}};
    for (const auto& c : cases) {
        if (c.overflow)
            EXPECT_THROW(vb::AddLong(c.a, c.b), vb::VbError) << c.a << " + " << c.b;
        else
            EXPECT_EQ(vb::AddLong(c.a, c.b), int64_t{c.a} + c.b);
    }
}

} // namespace
