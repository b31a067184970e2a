/*
 * Keeps the shoe's cards in one fixed array. fillAll lays out each rank four times per deck, and
 * permute shuffles the array in place and rewinds to its first card. shuffleWithout and load fill
 * the array other ways, and whole_ tells shuffle whether the array still holds the full shoe or
 * must be refilled first.
 */
#include "sim/Shoe.h"

#include <algorithm>

namespace sim {

// Clamping to 8 decks keeps decks_ * 52 within kMaxCards.
Shoe::Shoe(int decks, uint64_t seed) : decks_(std::clamp(decks, 1, 8)), random_(seed) {
    fillAll();
}

void Shoe::fillAll() {
    size_ = 0;
    for (int d = 0; d < decks_ * 4; ++d)
        for (uint8_t rank = 1; rank <= 13; ++rank)
            cards_[size_++] = rank;
    whole_ = true;
}

void Shoe::permute() {
    // Fisher–Yates: position i swaps with a uniform j in [0, i], which below(i + 1) draws.
    for (int i = size_ - 1; i > 0; --i) {
        const uint32_t j = random_.below(static_cast<uint32_t>(i + 1));
        std::swap(cards_[i], cards_[j]);
    }
    next_ = 0;
    if (arrange) arrange(cards_, size_);
}

void Shoe::shuffle() {
    // The array already holds every card unless the last shoe was rebuilt around the table's cards.
    if (!whole_) fillAll();
    permute();
}

void Shoe::shuffleWithout(const uint8_t* onTable, int count) {
    int perRank[14] = {};
    for (int r = 1; r <= 13; ++r)
        perRank[r] = decks_ * 4;
    // Ranks outside 1..13 and ranks already used up are skipped, so no count goes negative.
    for (int i = 0; i < count; ++i)
        if (onTable[i] >= 1 && onTable[i] <= 13 && perRank[onTable[i]] > 0) --perRank[onTable[i]];
    size_ = 0;
    for (uint8_t r = 1; r <= 13; ++r)
        for (int k = 0; k < perRank[r]; ++k)
            cards_[size_++] = r;
    whole_ = count == 0;
    permute();
}

void Shoe::load(const uint8_t* cards, int count) {
    size_ = std::clamp(count, 0, kMaxCards);
    std::copy(cards, cards + size_, cards_);
    next_ = 0;
    whole_ = false;
}

} // namespace sim
