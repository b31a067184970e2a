#include "training/counting/IndexDrill.h"

#include "common/Random.h"

namespace counting {

QList<IndexQuestion> MakeIndexQuestions(const IndexSet& set, RandomSource& random) {
    QList<IndexQuestion> out;
    for (int i = 0; i < set.plays.size(); ++i)
        out.append({i, set.plays.at(i).count + random.pick(-2, 2)});
    for (qsizetype i = out.size() - 1; i > 0; --i)
        out.swapItemsAt(i, random.pick(0, int(i)));
    return out;
}

} // namespace counting
