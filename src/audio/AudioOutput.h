#pragma once
// The program's one audio stream, on the sound server (PulseAudio, or PipeWire's PulseAudio service),
// fed by the mixer from the server's own thread whenever the server asks for more. Effects and music
// share it; it lives from the first sound to the end of the program.
//
// The stream holds kLatencyMs of audio, the server side included: short enough that an effect starts and
// the music stops at once, long enough that a busy machine still refills it in time (a refill is cheap:
// the effects are decoded already and the music renders a few milliseconds at a time, on a thread that
// asks for real-time priority). Should the stream still run dry, the buffer doubles, up to
// kLongestLatencyMs: a late stop is better than music full of holes.
//
// Without a server or without an output on it there is no stream and the mixer is never pulled.

#include "audio/Mixer.h"

#include <cstddef>
#include <cstdint>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

class AudioOutput {
public:
    static constexpr int kLatencyMs = 100;
    static constexpr int kLongestLatencyMs = 400;
    // The server asks for more once this much has been played.
    static constexpr int kRequestMs = 10;

    explicit AudioOutput(Mixer& mixer);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // The program's output and its mixer, made on first use; the stream is opened by open().
    static AudioOutput& Shared();
    Mixer& mixer() { return mixer_; }

    // Connects to the server and starts the stream, once; true when the stream plays.
    bool open();
    bool isOpen() const { return stream_ != nullptr; }
    // The buffer's length now, in milliseconds (longer after the stream ran dry).
    int latencyMs() const { return latencyMs_; }

private:
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWrite(pa_stream* stream, size_t bytes, void* self);
    static void onUnderflow(pa_stream* stream, void* self);
    void close();

    Mixer& mixer_;
    bool tried_ = false;
    bool promoted_ = false; // the stream's thread asked for its priority
    int latencyMs_ = kLatencyMs;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
};
