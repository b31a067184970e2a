#include "training/counting/IndexPlays.h"

#include "files/IniDocument.h"

#include <QFileInfo>

namespace counting {

namespace {

int CardValue(const QString& text) {
    const QString t = text.trimmed().toUpper();
    if (t == QLatin1String("A")) return 1;
    if (t == QLatin1String("T") || t == QLatin1String("10")) return 10;
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok && v >= 2 && v <= 9 ? v : 0;
}

std::optional<Move> ParseMove(const QString& text) {
    return MoveFromLetter(text.trimmed().toUpper());
}

bool ParseHand(const QString& text, StrategyKind& kind, int& key) {
    const QString t = text.trimmed().toUpper();
    if (t.size() == 2 && !t.at(0).isDigit() && !t.at(1).isDigit() && t.at(0) == t.at(1)) {
        kind = StrategyKind::Pairs; // "TT", "AA"
        key = CardValue(t.left(1));
        return key != 0;
    }
    if (t.size() == 2 && t.at(0) == QLatin1Char('A')) {
        const int other = CardValue(t.mid(1));
        if (other == 1) { // "AA" handled above
            kind = StrategyKind::Pairs;
            key = 1;
            return true;
        }
        if (other < 2 || other > 10) return false;
        kind = StrategyKind::Soft;
        key = 11 + other;
        return true;
    }
    if (t.size() == 2 && t.at(0) == t.at(1) && t.at(0).isDigit() && t.at(0) != QLatin1Char('1')) {
        kind = StrategyKind::Pairs; // "88"
        key = CardValue(t.left(1));
        return key != 0;
    }
    bool ok = false;
    const int total = t.toInt(&ok);
    if (!ok || total < 4 || total > 21) return false;
    kind = StrategyKind::Hard;
    key = total;
    return true;
}

QString UpWords(int up) {
    if (up == 1) return QStringLiteral("an Ace");
    return (up == 8 ? QStringLiteral("an ") : QStringLiteral("a ")) + QString::number(up);
}

QString Verb(Move move) {
    switch (move) {
    case Move::Stand:
        return QStringLiteral("stand on");
    case Move::Hit:
        return QStringLiteral("hit");
    case Move::Double:
        return QStringLiteral("double down on");
    case Move::Split:
        return QStringLiteral("split");
    case Move::Surrender:
        return QStringLiteral("surrender");
    }
    return QString();
}

} // namespace

const IndexPlay* IndexSet::Find(StrategyKind kind, int key, int up, bool surrender) const {
    for (const IndexPlay& p : plays)
        if (p.kind == kind && p.key == key && p.up == up && (p.atOrAbove == Move::Surrender) == surrender)
            return &p;
    return nullptr;
}

QString ParseIndexPlay(const QString& text, IndexPlay& play) {
    const QStringList f = text.trimmed().split(QLatin1Char(':'));
    if (f.size() < 3 || f.size() > 4) return QStringLiteral("'%1' is not HANDvUP:COUNT:MOVE").arg(text);
    const int v = f[0].indexOf(QLatin1Char('v'), 0, Qt::CaseInsensitive);
    if (v <= 0) return QStringLiteral("'%1' is not HANDvUP:COUNT:MOVE").arg(text);
    if (!ParseHand(f[0].left(v), play.kind, play.key))
        return QStringLiteral("'%1': '%2' is not a hand (16, A7, TT)").arg(text, f[0].left(v));
    play.up = CardValue(f[0].mid(v + 1));
    if (play.up == 0)
        return QStringLiteral("'%1': '%2' is not an up-card (2..9, T, A)").arg(text, f[0].mid(v + 1));
    bool ok = false;
    play.count = f[1].trimmed().toInt(&ok);
    if (!ok) return QStringLiteral("'%1': the count is not a whole number").arg(text);
    const std::optional<Move> move = ParseMove(f[2]);
    if (!move) return QStringLiteral("'%1': '%2' is not a move (S, H, D, P, R)").arg(text, f[2].trimmed());
    play.atOrAbove = *move;
    play.below.reset();
    if (f.size() == 4) {
        play.below = ParseMove(f[3]);
        if (!play.below)
            return QStringLiteral("'%1': '%2' is not a move (S, H, D, P, R)").arg(text, f[3].trimmed());
    }
    play.text = text.trimmed();
    return {};
}

QString ReadIndexFile(const QString& path, IndexSet& set) {
    set = IndexSet();
    if (!QFileInfo(path).isFile()) return QStringLiteral("The index file %1 was not found.").arg(path);
    const IniDocument doc = IniDocument::Load(path);
    const QString section = QStringLiteral("Index Plays");
    if (!doc.HasSectionName(section))
        return QStringLiteral("The index file %1 has no [Index Plays] section.").arg(path);
    for (const IniEntry& e : doc.Entries(section)) {
        if (e.first.compare(QLatin1String("Insurance"), Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const int at = e.second.toInt(&ok);
            if (!ok) return QStringLiteral("%1: Insurance=%2 is not a whole number.").arg(path, e.second);
            set.insuranceAt = at;
            continue;
        }
        IndexPlay play;
        const QString fault = ParseIndexPlay(e.second, play);
        if (!fault.isEmpty()) return QStringLiteral("%1: key %2: %3").arg(path, e.first, fault);
        set.plays.append(play);
    }
    return {};
}

IndexAdvice AdviseByCount(const PlaySituation& s, const StrategyTables& tables, const IndexSet& set,
                          int trueCount) {
    IndexAdvice out;
    out.basic = AdviseMove(s, tables);
    out.move = out.basic.move;
    if (set.empty() || s.cards.isEmpty()) return out;
    const StrategyKind kind = out.basic.kind;
    const int key = out.basic.key;
    const int up = s.up.value;
    PlaySituation without = s; // the moves left once an index has ruled one out

    if (const IndexPlay* r = set.Find(kind, key, up, true)) {
        if (s.canSurrender && trueCount >= r->count) {
            out.move = Move::Surrender;
            out.play = r;
            out.reached = true;
            return out;
        }
        without.canSurrender = false;
        if (s.canSurrender) {
            // Below a surrender index the hand is played on; what it is played as comes next.
            out.play = r;
            out.reached = false;
        }
    } else if (s.canSurrender && out.basic.move == Move::Surrender) {
        return out;
    }
    if (const IndexPlay* p = set.Find(kind, key, up, false)) {
        const bool reached = trueCount >= p->count;
        std::optional<Move> move = reached ? std::optional<Move>(p->atOrAbove) : p->below;
        if (!move) {
            PlaySituation other = without;
            switch (p->atOrAbove) {
            case Move::Stand:
                move = Move::Hit;
                break;
            case Move::Hit:
                move = Move::Stand;
                break;
            case Move::Double:
                other.canDouble = false;
                move = AdviseMove(other, tables).move;
                break;
            case Move::Split:
                other.canSplit = false;
                move = AdviseMove(other, tables).move;
                break;
            case Move::Surrender:
                break;
            }
        }
        if (move && without.possible(*move)) {
            out.move = move;
            out.play = p;
            out.reached = reached;
            return out;
        }
    }
    out.move = AdviseMove(without, tables).move;
    return out;
}

QString SignedCount(int count) {
    return count > 0 ? QStringLiteral("+%1").arg(count) : QString::number(count);
}

QString HandWords(StrategyKind kind, int key) {
    switch (kind) {
    case StrategyKind::Soft:
        return QStringLiteral("soft %1").arg(key);
    case StrategyKind::Pairs:
        return key == 1 ? QStringLiteral("a pair of Aces") : QStringLiteral("a pair of %1's").arg(key);
    case StrategyKind::Hard:
        break;
    }
    return QString::number(key);
}

QString HandCode(StrategyKind kind, int key, int up) {
    const auto card = [](int v) {
        return v == 1 ? QStringLiteral("A") : v == 10 ? QStringLiteral("T") : QString::number(v);
    };
    QString hand;
    switch (kind) {
    case StrategyKind::Soft:
        hand = QStringLiteral("A") + card(key - 11);
        break;
    case StrategyKind::Pairs:
        hand = card(key) + card(key);
        break;
    case StrategyKind::Hard:
        hand = QString::number(key);
        break;
    }
    return hand + QLatin1Char('v') + card(up);
}

QString IndexSentence(const IndexPlay& play, bool reached, Move move, int trueCount) {
    const QString what = Verb(move) + QLatin1Char(' ') + HandWords(play.kind, play.key) +
                         QStringLiteral(" against ") + UpWords(play.up) + QLatin1Char('.');
    if (reached)
        return QStringLiteral("At a true count of %1 or more (now %2) ")
                   .arg(SignedCount(play.count), SignedCount(trueCount)) +
               what;
    return QStringLiteral("Below a true count of %1 (now %2) ")
               .arg(SignedCount(play.count), SignedCount(trueCount)) +
           what;
}

} // namespace counting
