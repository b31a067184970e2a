#pragma once
// The simulator's generator: xoshiro256** (Blackman and Vigna), seeded through splitmix64. Fast enough to
// shuffle a shoe in a few microseconds; jump() gives a thread a stream 2^128 draws away from the previous
// one, so threads seeded alike never overlap.

#include <cstdint>

namespace sim {

class Xoshiro256 {
public:
    explicit Xoshiro256(uint64_t seed = 0) { reseed(seed); }

    void reseed(uint64_t seed) {
        for (uint64_t& word : s_) {
            seed += 0x9e3779b97f4a7c15ULL;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
    }

    uint64_t next() {
        const uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // A whole number in [0, bound), unbiased (Lemire's multiply and reject).
    uint32_t below(uint32_t bound) {
        uint64_t m = static_cast<uint64_t>(static_cast<uint32_t>(next() >> 32)) * bound;
        uint32_t low = static_cast<uint32_t>(m);
        if (low < bound) {
            const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
            while (low < threshold) {
                m = static_cast<uint64_t>(static_cast<uint32_t>(next() >> 32)) * bound;
                low = static_cast<uint32_t>(m);
            }
        }
        return static_cast<uint32_t>(m >> 32);
    }

    // A real number in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // Advances the state by 2^128 draws.
    void jump() {
        static constexpr uint64_t kJump[] = {0x180ec6d33cfd0abaULL, 0xd5a61266f0c9392cULL,
                                             0xa9582618e03fc9aaULL, 0x39abdc4529b1661cULL};
        uint64_t t[4] = {0, 0, 0, 0};
        for (uint64_t word : kJump) {
            for (int b = 0; b < 64; ++b) {
                if (word & (uint64_t{1} << b)) {
                    for (int i = 0; i < 4; ++i)
                        t[i] ^= s_[i];
                }
                next();
            }
        }
        for (int i = 0; i < 4; ++i)
            s_[i] = t[i];
    }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t s_[4];
};

} // namespace sim
