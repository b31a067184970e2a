#include "cards/Deck.h"

#include "common/ErrorReport.h"
#include "common/FeltLayout.h"
#include "common/Random.h"
#include "common/Vb.h"

#include <algorithm>
#include <stdexcept>

namespace {

struct ShufflePointRow {
    const char* text;
    int divisor;    // 0: the point is fixed
    int fixedPoint; // used when divisor is 0
    double marker;  // fraction of the gauge width
};

constexpr ShufflePointRow kShufflePoints[] = {
    {"After Every Round", 0, -1, 1.0},      {"1/2 Cards Remaining", 2, 0, 1.0 / 2},
    {"1/3 Cards Remaining", 3, 0, 1.0 / 3}, {"1/4 Cards Remaining", 4, 0, 1.0 / 4},
    {"1/6 Cards Remaining", 6, 0, 1.0 / 6}, {"1/8 Cards Remaining", 8, 0, 1.0 / 8},
    {"0 Cards Remaining", 0, 0, 0.0},
};

QString CanonicalName(const QString& name) {
    const QString n = name.trimmed();
    if (n.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0) return QStringLiteral("Ace");
    if (n.compare(QLatin1String("J"), Qt::CaseInsensitive) == 0) return QStringLiteral("Jack");
    if (n.compare(QLatin1String("Q"), Qt::CaseInsensitive) == 0) return QStringLiteral("Queen");
    if (n.compare(QLatin1String("K"), Qt::CaseInsensitive) == 0) return QStringLiteral("King");
    for (int rank = 1; rank <= 13; ++rank) {
        const QString known = CardNameOfRank(rank);
        if (n.compare(known, Qt::CaseInsensitive) == 0) return known;
    }
    return {};
}

int SuitOfWord(const QString& word) {
    for (int suit = 1; suit <= 4; ++suit) {
        const QString plain = SuitName(suit).mid(3); // "Clubs" from "of Clubs"
        if (word.trimmed().compare(plain, Qt::CaseInsensitive) == 0) return suit;
    }
    return 0;
}

} // namespace

cDeck::cDeck(ShoeState* state, ShoeHost* host, DeckView* view, RandomSource* random)
    : host_(host), view_(view) {
    setState(state);
    setRandom(random);
}

cDeck::~cDeck() = default;

void cDeck::setState(ShoeState* state) {
    if (state) {
        state_ = state;
        ownState_.reset();
    } else {
        ownState_ = std::make_unique<ShoeState>();
        state_ = ownState_.get();
    }
}

void cDeck::setRandom(RandomSource* random) {
    if (random) {
        random_ = random;
        ownRandom_.reset();
    } else {
        ownRandom_ = std::make_unique<ClockRandom>();
        random_ = ownRandom_.get();
    }
}

bool cDeck::sounds() const {
    return host_ && host_->Sounds();
}
bool cDeck::countingMode() const {
    return host_ && host_->CountingMode();
}
const cDeck* cDeck::tableDeck() const {
    return host_ ? host_->TableDeck() : this;
}

void cDeck::Init(int16_t NumDecks) {
    // The shoe holds one to eight decks; 0 (and anything below) means a single deck.
    int decks = NumDecks < 1 ? 1 : NumDecks;
    decks = std::min(decks, 8);
    numDecks_ = static_cast<int16_t>(decks);
    totalCards_ = static_cast<int16_t>(52 * decks);
    NewDeck();
}

void cDeck::NewDeck(bool keepTableCards) {
    DeckView& view = view_ ? *view_ : silentView_;
    int line = 0;
    try {
        line = 1;
        view.ShowCutCard(false);

        line = 2;
        cards_.clear();
        dealt_.clear();
        order_.resize(totalCards_);
        for (int i = 0; i < totalCards_; ++i)
            order_[i] = static_cast<int16_t>(i + 1);

        line = 3;
        state_->RunningCount = state_->StartCount;

        line = 4;
        const QString pointText = host_ ? host_->ShufflePointText() : QString();
        for (const ShufflePointRow& row : kShufflePoints) {
            if (pointText != QLatin1String(row.text)) continue;
            state_->ShufflePoint = row.divisor == 0 ? static_cast<int16_t>(row.fixedPoint)
                                                    : vb::CInt(numDecks_ * 52.0 / row.divisor);
            view.SetShuffleMarker(row.marker);
            break;
        }

        line = 5;
        // The cards are made once per shoe size and reused by every later shoe; the deal and the table
        // set a card's face and place, so only what the build decides is set again here.
        const bool counting = countingMode();
        if (pool_.size() != static_cast<size_t>(totalCards_)) {
            pool_.clear();
            pool_.reserve(totalCards_);
            int sequence = 0;
            for (int deck = 1; deck <= numDecks_; ++deck) {
                for (int suit = 1; suit <= 4; ++suit) {
                    for (int rank = 1; rank <= 13; ++rank) {
                        CardPtr card = MakeCard(rank, suit);
                        card->AbsoluteIndex = QString::number(++sequence) + QLatin1Char('C');
                        pool_.push_back(std::move(card));
                    }
                }
            }
        }
        cards_.reserve(totalCards_);
        for (const CardPtr& card : pool_) {
            card->Played = false;
            card->Count = counting ? host_->CountTag(card->Value) : 0;
            cards_.append(card);
        }
        built_ = true;

        line = 6;
        Shuffle();

        line = 7;
        if (!state_->FlashCardsOpen && keepTableCards && host_) {
            const QStringList onTable = host_->TableCardKeys();
            if (!onTable.isEmpty()) {
                cards_.removeIf([&](const CardPtr& card) { return onTable.contains(card->AbsoluteIndex); });
            }
        }
        if (!stackEveryShoe_.isEmpty()) applyStack(stackEveryShoe_, false);

        line = 8;
        view.DrawShoeProgress(PercentDelt());
    } catch (const std::exception& e) {
        err::ReportError(QStringLiteral("cDeck.NewDeck"), line, e);
    }
}

void cDeck::Shuffle() {
    int line = 0;
    try {
        line = 1;
        random_->reseed();

        // Normally the full shoe; should anyone shuffle a shoe already dealt from, the cards left are
        // shuffled among themselves instead of being looked up at positions that no longer exist.
        const int n = static_cast<int>(cards_.size());
        if (static_cast<int>(order_.size()) != n) {
            order_.resize(n);
            for (int i = 0; i < n; ++i)
                order_[i] = static_cast<int16_t>(i + 1);
        }

        line = 2;
        for (int i = n; i >= 1; --i) {
            const int j = PickRandom(1, static_cast<int16_t>(i));
            SortSwap(order_[i - 1], order_[j - 1]);
        }

        line = 3;
        scratch_.clear();
        scratch_.reserve(n);
        for (int i = 0; i < n; ++i)
            scratch_.append(std::move(cards_[order_[i] - 1]));

        line = 4;
        cards_.swap(scratch_);

        line = 5;
        if (sounds() && view_) view_->PlaySound(QStringLiteral("shuffle.wav"));
    } catch (const std::exception& e) {
        err::ReportError(QStringLiteral("cDeck.Shuffle"), line, e);
    }
}

CardPtr cDeck::Deal(int32_t x, int32_t y, int16_t FaceUpDown, bool NoSound) {
    return dealCommon(DealKind::Next, QStringLiteral("cDeck.Deal"), {}, 0, x, y, FaceUpDown, NoSound);
}

CardPtr cDeck::DealSpecific(const QString& CardName, int32_t x, int32_t y, int16_t FaceUpDown, bool NoSound) {
    return dealCommon(DealKind::ByName, QStringLiteral("cDeck.DealSpecific"), CardName, 0, x, y, FaceUpDown,
                      NoSound);
}

CardPtr cDeck::DealReallySpecific(const QString& CardName, int16_t Suit, int32_t x, int32_t y,
                                  int16_t FaceUpDown, bool NoSound) {
    return dealCommon(DealKind::ByNameAndSuit, QStringLiteral("cDeck.DealReallySpecific"), CardName, Suit, x,
                      y, FaceUpDown, NoSound);
}

CardPtr cDeck::dealCommon(DealKind kind, const QString& place, const QString& name, int16_t suit, int32_t x,
                          int32_t y, int16_t faceUpDown, bool noSound) {
    DeckView& view = view_ ? *view_ : silentView_;
    const bool plain = kind == DealKind::Next;
    int line = 0;
    try {
        line = 1;
        if (!built_ || cards_.isEmpty() || state_->ShuffleDue) {
            state_->RunningCount = state_->StartCount;
            NewDeck(true);
            state_->ShuffleDue = false;
        }

        line = 2;
        if (cards_.isEmpty()) throw vb::VbError::subscript();
        qsizetype index = 0;
        if (!plain) {
            for (qsizetype i = 0; i < cards_.size(); ++i) {
                const cCard& candidate = *cards_[i];
                if (candidate.Name == name && (kind == DealKind::ByName || candidate.Suit == suit)) {
                    index = i;
                    break;
                }
            }
        }
        CardPtr card = cards_.takeAt(index);
        dealt_.append(card);

        line = 3;
        card->FACEUP = faceUpDown != 0;

        line = 4;
        if (sounds() && !noSound) view.PlaySound(QStringLiteral("setcard.wav"));

        line = 5;
        view.CardDealt(*card, faceUpDown, x, y);

        line = 6;
        if (!plain || !state_->FlashCardFlipping) view.Pause(host_ ? host_->DealDelayShort() : 0);

        line = 7;
        if (x + felt::kCardWidth > felt::kChipArea.x && y + felt::kCardHeight > felt::kChipArea.y) {
            view.DrawCardOnChipArea(*card, x - felt::kChipArea.x, y - felt::kChipArea.y);
            state_->CardOverChipArea = true;
        }

        line = 8;
        card->CurX = x;
        card->CurY = y;

        line = 9;
        if (!plain || !state_->FlashCardsOpen) view.DrawShoeProgress(PercentDelt());

        line = 10;
        const cDeck* table = tableDeck();
        if (countingMode() && faceUpDown == 1) {
            state_->RunningCount += card->Count;
            if (!plain || (table && !state_->FlashCardsOpen)) view.UpdateCurrentCount();
        }

        line = 11;
        if (table) view.ShowCutCard(state_->ShufflePoint >= table->CardsRemaining());

        return card;
    } catch (const std::exception& e) {
        err::ReportError(place, line, e);
        return {};
    }
}

int16_t cDeck::PercentDelt() const {
    int16_t percent = 0;
    err::Guarded(QStringLiteral("cDeck.PercentDeltErr"), 0, [&] {
        if (totalCards_ <= 0 || cards_.isEmpty()) return;
        percent = vb::CInt(cards_.size() * 100.0 / totalCards_);
    });
    return percent;
}

CardPtr cDeck::item(int position) const {
    if (position < 1 || position > cards_.size()) {
        err::ReportError(QStringLiteral("cDeck.Item"), 0, vb::ErrSubscript,
                         QStringLiteral("Subscript out of range"));
        return {};
    }
    return cards_[position - 1];
}

CardPtr cDeck::item(const QString& key) const {
    for (const CardPtr& card : cards_) {
        if (card->AbsoluteIndex.compare(key, Qt::CaseInsensitive) == 0) return card;
    }
    err::ReportError(QStringLiteral("cDeck.Item"), 0, vb::ErrInvalidCall,
                     QStringLiteral("Invalid procedure call or argument"));
    return {};
}

void cDeck::SortSwap(int16_t& a, int16_t& b) {
    std::swap(a, b);
}

int16_t cDeck::PickRandom(int16_t low, int16_t high) {
    // The generator never gives 1.0, but single-precision products near the top can round up: keep
    // the answer inside the range whatever the source delivers.
    const int picked = random_->pick(low, high);
    return static_cast<int16_t>(std::clamp(picked, static_cast<int>(low), static_cast<int>(high)));
}

void cDeck::StackForTest(const QStringList& names, bool everyNewShoe) {
    stackEveryShoe_ = everyNewShoe ? names : QStringList();
    applyStack(names, true);
}

void cDeck::applyStack(const QStringList& names, bool strict) {
    qsizetype top = 0;
    for (const QString& entry : names) {
        const int split = entry.indexOf(QLatin1String(" of "), 0, Qt::CaseInsensitive);
        const QString name = CanonicalName(split < 0 ? entry : entry.left(split));
        const int suit = split < 0 ? 0 : SuitOfWord(entry.mid(split + 4));
        if (name.isEmpty() || (split >= 0 && suit == 0)) {
            if (strict) throw std::invalid_argument("unknown card name: " + entry.toStdString());
            continue;
        }
        qsizetype found = -1;
        for (qsizetype i = top; i < cards_.size(); ++i) {
            if (cards_[i]->Name == name && (suit == 0 || cards_[i]->Suit == suit)) {
                found = i;
                break;
            }
        }
        if (found < 0) {
            if (strict) throw std::invalid_argument("no such card left in the shoe: " + entry.toStdString());
            continue;
        }
        cards_.move(found, top);
        ++top;
    }
}
