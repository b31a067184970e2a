#pragma once
// The simulator's shoe: the ranks (1 = Ace .. 13 = King) of every card in a fixed array, dealt from the
// front and shuffled in place. A shoe that runs out in the middle of a round is rebuilt without the cards
// on the table, as the table does.

#include "sim/Random.h"

#include <cstdint>
#include <functional>

namespace sim {

class Shoe {
public:
    static constexpr int kMaxCards = 8 * 52;

    explicit Shoe(int decks = 6, uint64_t seed = 0);

    Xoshiro256& random() { return random_; }

    // Every card of the shoe, shuffled.
    void shuffle();
    // Every card but those given (ranks of cards on the table), shuffled.
    void shuffleWithout(const uint8_t* onTable, int count);
    // These cards, to be dealt in this order (a situation planned for an index run); the next shuffle
    // brings back the whole shoe.
    void load(const uint8_t* cards, int count);
    uint8_t* cards() { return cards_; }
    const uint8_t* cards() const { return cards_; }

    bool empty() const { return next_ >= size_; }
    uint8_t draw() { return cards_[next_++]; }
    int left() const { return size_ - next_; }
    int size() const { return size_; }
    int decks() const { return decks_; }
    int totalCards() const { return decks_ * 52; }
    // The cards still to come, next first.
    const uint8_t* remaining() const { return cards_ + next_; }

    // Tests put a shoe of their choosing in place of each shuffle: called after every shuffle with the
    // cards and their count; it may reorder them (keeping the same cards).
    std::function<void(uint8_t* cards, int count)> arrange;

private:
    void fillAll();
    void permute();

    uint8_t cards_[kMaxCards];
    int size_ = 0;
    int next_ = 0;
    int decks_ = 6;
    bool whole_ = false; // cards_ holds every card of the shoe (in some order)
    Xoshiro256 random_;
};

} // namespace sim
