#pragma once
// The music device answers the classic MIDI text commands, so the music loop can poll it the way it
// always has: "open \"<path>\" alias midi", "play midi", "stop midi", "close midi",
// "status midi length", "status midi position". Replies are text; a failed command returns non-zero.

#include <QString>

#include <functional>

class MidiCommandDevice {
public:
    virtual ~MidiCommandDevice() = default;
    // 0 on success, else an error code; reply receives the answer of a status command.
    virtual int SendCommand(const QString& command, QString* reply = nullptr) = 0;
};

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;
struct _fluid_player_t;
struct FluidLibrary;

// FluidSynth behind the text commands. Without a soundfont or an audio device it is unavailable and
// every open fails quietly.
class FluidMidiDevice : public MidiCommandDevice {
public:
    // Creates the audio driver once the settings name the driver to try and its buffer; tests replace
    // it to see those settings. The default is FluidSynth's own new_fluid_audio_driver.
    using DriverFactory = std::function<_fluid_audio_driver_t*(_fluid_hashtable_t*, _fluid_synth_t*)>;

    // Frames per period and periods per buffer given to the driver: 8192 frames are 186 ms at 44.1 kHz.
    static constexpr int kPeriodSize = 8192;
    static constexpr int kPeriods = 2;
    // FluidSynth's PulseAudio driver asks the server to hold a single period, and 8192 frames is the
    // longest period it takes; a busy machine still starves that. The PulseAudio client library reads
    // a longer latency from PULSE_LATENCY_MSEC, so that is set while the music stream is created (the
    // server then holds about half of it). Music needs no low latency: a stop is heard that much later.
    static constexpr int kPulseLatencyMs = 2000;

    explicit FluidMidiDevice(DriverFactory makeDriver = nullptr);
    ~FluidMidiDevice() override;
    FluidMidiDevice(const FluidMidiDevice&) = delete;
    FluidMidiDevice& operator=(const FluidMidiDevice&) = delete;

    bool isAvailable() const { return driver_ != nullptr && soundFontLoaded_; }
    int SendCommand(const QString& command, QString* reply = nullptr) override;

    static QString FindSoundFont();

private:
    bool ensureStarted();
    void closePlayer();

    DriverFactory makeDriver_;
    const FluidLibrary* fluid_ = nullptr; // loaded when the music first opens
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_audio_driver_t* driver_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    bool started_ = false;
    bool soundFontLoaded_ = false;
    bool playing_ = false;
};

// Parses "open \"path\" alias midi" (quotes optional); returns the path or "" when the text is not an
// open command for the alias midi.
QString ParseMidiOpenCommand(const QString& command);
