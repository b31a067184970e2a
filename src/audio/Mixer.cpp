#include "audio/Mixer.h"

#include <algorithm>
#include <chrono>

void Mixer::play(std::shared_ptr<const SoundClip> clip) {
    if (!clip || clip->frames() == 0) return;
    {
        std::lock_guard guard(lock_);
        pending_.push_back(Voice{std::move(clip), 0});
    }
}

void Mixer::setMusicSource(MusicSource* source) {
    std::lock_guard guard(sourceLock_);
    source_ = source;
}

void Mixer::setMusicOn(bool on) {
    {
        std::lock_guard guard(lock_);
        musicOn_ = on;
    }
}

void Mixer::waitMusicSilent(int timeoutMs) {
    std::unique_lock guard(lock_);
    if (!driven_.load()) return;
    silent_.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                     [this] { return musicOn_ || musicGain_ == 0 || !driven_.load(); });
}

void Mixer::setDriven(bool driven) {
    {
        std::lock_guard guard(lock_);
        driven_.store(driven);
    }
    silent_.notify_all();
}

bool Mixer::isIdle() const {
    std::lock_guard guard(lock_);
    return pending_.empty() && sounding_.load() == 0 && !musicOn_ && musicGain_ == 0;
}

void Mixer::render(int16_t* out, int frames) {
    if (frames <= 0) return;
    bool on = false;
    int gain = 0;
    {
        std::lock_guard guard(lock_);
        for (Voice& v : pending_)
            if (voices_.size() < static_cast<size_t>(kMaxVoices)) voices_.push_back(std::move(v));
        pending_.clear();
        sounding_.store(static_cast<int>(voices_.size()));
        on = musicOn_;
        gain = musicGain_;
    }
    const size_t samples = static_cast<size_t>(frames) * kChannels;
    sum_.assign(samples, 0);

    if (on || gain > 0) {
        std::lock_guard guard(sourceLock_);
        if (source_) {
            music_.resize(samples);
            source_->renderMusic(music_.data(), frames);
            for (int f = 0; f < frames; ++f) {
                if (on && gain < kFadeFrames)
                    ++gain;
                else if (!on && gain > 0)
                    --gain;
                if (gain == 0) continue;
                for (int c = 0; c < kChannels; ++c) {
                    const size_t i = static_cast<size_t>(f) * kChannels + c;
                    sum_[i] += gain == kFadeFrames ? music_[i] : music_[i] * gain / kFadeFrames;
                }
            }
        } else {
            gain = on ? kFadeFrames : 0;
        }
    }

    for (Voice& v : voices_) {
        const int64_t n = std::min<int64_t>(frames, v.clip->frames() - v.position);
        const int16_t* from = v.clip->samples.data() + v.position * kChannels;
        for (int64_t i = 0; i < n * kChannels; ++i)
            sum_[static_cast<size_t>(i)] += from[i];
        v.position += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.position >= v.clip->frames(); });

    for (size_t i = 0; i < samples; ++i)
        out[i] = static_cast<int16_t>(std::clamp<int32_t>(sum_[i], INT16_MIN, INT16_MAX));

    {
        std::lock_guard guard(lock_);
        musicGain_ = gain;
        sounding_.store(static_cast<int>(voices_.size()));
    }
    if (gain == 0) silent_.notify_all();
}
