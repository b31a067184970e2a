#include "training/strategy/Drills.h"

#include <gtest/gtest.h>

// The kind filters of the drills: 360 hard hands, 80 soft, 100 pairs among the 540, each of its kind.
TEST(DrillKinds, FiltersKeepOnlyTheKindsChosen) {
    QRandomGenerator random(7);
    config::RulesAndOptions rules;
    const QList<drills::DrillHand> all = drills::CreateTableOrdered(random);
    using K = drills::HandKind;
    const struct {
        QList<K> kinds;
        int count;
    } cases[] = {{{K::Hard}, 360}, {{K::Soft}, 80}, {{K::Pair}, 100}, {{K::Hard, K::Soft}, 440}, {{}, 540}};
    for (const auto& c : cases) {
        const QList<drills::DrillHand> hands = drills::OfKinds(all, c.kinds, rules);
        EXPECT_EQ(hands.size(), c.count);
        if (c.kinds.isEmpty()) continue;
        for (const drills::DrillHand& h : hands)
            EXPECT_TRUE(c.kinds.contains(drills::KindOf(drills::Situation(h, rules))));
    }
}
