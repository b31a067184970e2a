#include "config/HouseRulesForm.h"

#include "common/Paths.h"
#include "config/RulesAndOptions.h"
#include "config/SettingKeys.h"

#include <QFileInfo>

namespace config {

namespace {

const Int16Key& GroupKey(RuleGroup group) {
    return HouseRuleGroupKeys()[static_cast<size_t>(group)];
}

const Int16Key& CheckKey(int check) {
    return HouseRuleCheckKeys()[static_cast<size_t>(check)];
}

} // namespace

QString DescribeProblems(const QString& fileName, const QList<ValueProblem>& problems) {
    QStringList lines;
    for (const ValueProblem& p : problems)
        lines << QStringLiteral("%1=%2 (%3 is used)").arg(p.key, p.text, p.used);
    return QStringLiteral("These values of %1 could not be used and were replaced:\n%2")
        .arg(fileName, lines.join(QLatin1Char('\n')));
}

HouseRuleValues CaptureHouseRules(const RulesAndOptions& s) {
    HouseRuleValues v{};
    size_t i = 0;
    ForEachRuleKey([&](const Int16Key& k) { v[i++] = s.*(k.field); });
    return v;
}

void RestoreHouseRules(RulesAndOptions& s, const HouseRuleValues& v) {
    size_t i = 0;
    ForEachRuleKey([&](const Int16Key& k) { s.*(k.field) = v[i++]; });
}

int16_t GroupValue(const RulesAndOptions& s, RuleGroup group) {
    return s.*(GroupKey(group).field);
}

int16_t CheckValue(const RulesAndOptions& s, int check) {
    return s.*(CheckKey(check).field);
}

int16_t GroupLow(RuleGroup group) {
    return GroupKey(group).low;
}

int16_t GroupHigh(RuleGroup group) {
    return GroupKey(group).high;
}

void ClickRuleGroup(RulesAndOptions& s, RuleGroup group, int16_t value) {
    if (value < GroupLow(group) || value > GroupHigh(group)) return;
    // A dealer who peeks has a hole card to peek at.
    if (group == RuleGroup::DealerPeeks && value != FileValue(PeekRule::Never)) s.NoHoleCard = 0;
    s.*(GroupKey(group).field) = value;
}

void ClickRuleCheck(RulesAndOptions& s, int check, bool checked) {
    if (check < 0 || check >= kRuleCheckCount) return;
    s.*(CheckKey(check).field) = checked ? 1 : 0;
    if (check == chkNoHoleCard && checked) s.DealerPeeks = FileValue(PeekRule::Never);
    if (check == chkResplitAces && checked) s.DrawToSplitAce = 1;
    // Resplitting aces that could not be drawn to would leave a split ace with one card for good.
    if (check == chkDrawToSplitAce && !checked && s.ResplitAces) s.DrawToSplitAce = 1;
}

QString DisplayName(const QString& path) {
    return QFileInfo(paths::FileName(path)).completeBaseName();
}

} // namespace config
