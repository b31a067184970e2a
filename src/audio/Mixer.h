#pragma once
// The program's one mix: sound effects and the music summed into the single output stream. The output's
// audio thread pulls frames with render(); the window thread starts effects and switches the music.
// Nothing here needs a device, so tests render by hand.
//
// Samples are 16-bit stereo, interleaved, at kRate. Effects play whole, several at once; the sum is
// clipped to 16 bits. The music comes from a MusicSource rendered on the audio thread, scaled by a gain
// that ramps over kFadeFrames when the music is switched, so a stop never ends on a step.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// A decoded effect at the mixer's rate: stereo frames, interleaved.
struct SoundClip {
    std::vector<int16_t> samples;
    int64_t frames() const { return static_cast<int64_t>(samples.size() / 2); }
};

// The music's side of the mix. renderMusic fills frames stereo frames (interleaved); it runs on the
// audio thread, never at the same time as a change of source.
class MusicSource {
public:
    virtual ~MusicSource() = default;
    virtual void renderMusic(int16_t* stereo, int frames) = 0;
};

class Mixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    // About 6 ms: short enough to count as "at once", long enough not to click.
    static constexpr int kFadeFrames = 256;
    // Effects sounding at once; a further one waits for none and is simply not started.
    static constexpr int kMaxVoices = 32;

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Starts an effect; it plays to its last frame alongside any others.
    void play(std::shared_ptr<const SoundClip> clip);
    // The music to mix (null for none). Waits for a render in progress to finish before it returns, so
    // the old source may be destroyed afterwards.
    void setMusicSource(MusicSource* source);
    // Fades the music in or out from the next rendered frame on.
    void setMusicOn(bool on);
    // Waits until a fade-out has reached silence, at most timeoutMs; returns at once when no output
    // pulls frames (then the next render starts from silence anyway).
    void waitMusicSilent(int timeoutMs);
    // Whether an output pulls frames from this mixer (set by the output).
    void setDriven(bool driven);
    bool isDriven() const { return driven_.load(); }
    // Whether nothing sounds: no effect playing and the music off and faded.
    bool isIdle() const;

    // The audio thread: the next frames of the mix, stereo interleaved.
    void render(int16_t* out, int frames);

private:
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        int64_t position = 0;
    };

    mutable std::mutex lock_;    // pending_, musicOn_ changes, the fade condition
    std::vector<Voice> pending_; // started, not yet seen by the audio thread
    std::condition_variable silent_;
    bool musicOn_ = false;
    int musicGain_ = 0; // 0 .. kFadeFrames; audio thread only, read under lock_
    std::atomic<bool> driven_{false};
    std::atomic<int> sounding_{0}; // voices the audio thread still plays

    std::mutex sourceLock_; // held while the source renders
    MusicSource* source_ = nullptr;

    std::vector<Voice> voices_;  // audio thread only
    std::vector<int32_t> sum_;   // audio thread only
    std::vector<int16_t> music_; // audio thread only
};
