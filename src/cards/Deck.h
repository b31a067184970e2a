#pragma once
// The shoe: every card of one to eight decks in dealing order, the shuffle, the shuffle point, and the
// deal of one card onto its view. Dealing keeps the gauge, the cut card and the running count in step.
//
// Wiring: the table makes its shoe with its ShoeState, its ShoeHost, the felt's DeckView and the
// program's RandomSource, then calls Init(NumDecks). Any of the four may be null: a private state,
// host defaults (sounds off, counting off, no table cards), a silent view and a private clock-seeded
// generator stand in.
//
// Tests stack the shoe in two ways:
//  - a RandomSource of SequenceRandom({0.99999994f}) makes every shuffle keep the build order
//    (clubs A..K, diamonds, hearts, spades, deck after deck);
//  - StackForTest(names) puts the named cards on top of the shoe now, in the order given, and with
//    everyNewShoe on of every shoe built later too (after the cards on the table are left out).

#include "cards/Card.h"
#include "cards/DeckView.h"
#include "cards/ShoeState.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class RandomSource;

class cDeck {
public:
    explicit cDeck(ShoeState* state = nullptr, ShoeHost* host = nullptr, DeckView* view = nullptr,
                   RandomSource* random = nullptr);
    ~cDeck();
    cDeck(const cDeck&) = delete;
    cDeck& operator=(const cDeck&) = delete;

    void setState(ShoeState* state);
    void setHost(ShoeHost* host) { host_ = host; }
    // The window cards are dealt onto (PictureBox).
    void setPictureBox(DeckView* view) { view_ = view; }
    DeckView* PictureBox() const { return view_; }
    void setRandom(RandomSource* random);

    ShoeState& state() const { return *state_; }

    // NumDecks 0 (or less) is taken as 1, more than 8 as 8; builds a full shuffled shoe of NumDecks x 52
    // cards.
    void Init(int16_t NumDecks);
    // Builds, shuffles and prepares a full shoe; with keepTableCards the cards now on the table are
    // left out of it. Resets the running count to StartCount and hides the cut card.
    void NewDeck(bool keepTableCards = false);
    // Fisher-Yates over the full shoe, reseeding the generator first (see RandomSource::reseed).
    void Shuffle();

    // Deals the next card (rebuilding the shoe when it is empty or a reshuffle is due). faceUpDown 1
    // is face up, 0 face down. Returns null after a reported failure.
    CardPtr Deal(int32_t x, int32_t y, int16_t FaceUpDown, bool NoSound = false);
    // Deals the first card in shoe order named CardName ("Ace", "2" .. "King"); the top card when none.
    CardPtr DealSpecific(const QString& CardName, int32_t x, int32_t y, int16_t FaceUpDown,
                         bool NoSound = false);
    // As DealSpecific, matching name and suit.
    CardPtr DealReallySpecific(const QString& CardName, int16_t Suit, int32_t x, int32_t y,
                               int16_t FaceUpDown, bool NoSound = false);

    int16_t CardsRemaining() const { return static_cast<int16_t>(cards_.size()); }
    int16_t Count() const { return CardsRemaining(); }
    // Percentage of the shoe still undealt (halves to even); 0 when the shoe is empty.
    int16_t PercentDelt() const;
    int16_t NumDecks() const { return numDecks_; }
    int16_t TotalCards() const { return totalCards_; }

    // A card by 1-based position or by AbsoluteIndex key; a failure is reported as "cDeck.Item" and
    // gives null.
    CardPtr item(int position) const;
    CardPtr item(const QString& key) const;

    // NewEnum: range-for over the cards left, next card first.
    const QList<CardPtr>& cards() const { return cards_; }
    // The cards dealt from this shoe since it was built, in dealing order (face up or not): what a
    // counter has had the chance to see, so a running count can be worked out again under other tags.
    const QList<CardPtr>& dealtCards() const { return dealt_; }
    QList<CardPtr>::const_iterator begin() const { return cards_.cbegin(); }
    QList<CardPtr>::const_iterator end() const { return cards_.cend(); }

    static void SortSwap(int16_t& a, int16_t& b);
    // Int(low + r * (high - low + 1)) with r the next single in [0, 1): low..high inclusive.
    int16_t PickRandom(int16_t low, int16_t high);

    // The shuffle permutation of the last shuffle, 1-based positions (order[0] is order(1)).
    const std::vector<int16_t>& order() const { return order_; }

    // Puts the named cards on top of the shoe in the given order, each taken from the first card of
    // that kind still in the shoe. A name is a card name ("Ace", "7", "King"; also "A", "J", "Q", "K"),
    // optionally followed by a suit word ("Ace of Spades"). With everyNewShoe the same top is stacked
    // on every shoe built afterwards. Throws std::invalid_argument for an unknown name or a card the
    // shoe no longer holds.
    void StackForTest(const QStringList& names, bool everyNewShoe = false);

private:
    enum class DealKind { Next, ByName, ByNameAndSuit };
    CardPtr dealCommon(DealKind kind, const QString& place, const QString& name, int16_t suit, int32_t x,
                       int32_t y, int16_t faceUpDown, bool noSound);
    void applyStack(const QStringList& names, bool strict);
    bool sounds() const;
    bool countingMode() const;
    const cDeck* tableDeck() const;

    std::unique_ptr<ShoeState> ownState_;
    ShoeState* state_ = nullptr;
    ShoeHost* host_ = nullptr;
    DeckView* view_ = nullptr;
    DeckView silentView_; // stands in for a missing view: every method is an empty default
    std::unique_ptr<RandomSource> ownRandom_;
    RandomSource* random_ = nullptr;

    QList<CardPtr> cards_;
    QList<CardPtr> dealt_;
    std::vector<CardPtr> pool_; // every card of the shoe, made once per shoe size
    QList<CardPtr> scratch_;    // the shuffle's second buffer
    std::vector<int16_t> order_;
    int16_t totalCards_ = 52;
    int16_t numDecks_ = 1;
    bool built_ = false;
    QStringList stackEveryShoe_;
};
