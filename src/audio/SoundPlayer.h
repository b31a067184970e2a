#pragma once
// Wave sound effects, mixed into the program's one output: each plays to its last sample, several at
// once (a card dealt while the chips still rattle). A file is decoded on its first play and kept.
// Without an output device every call is silent, never an error.

#include "audio/Mixer.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // Plays into the program's shared output, opened here; a test hands in its own mixer instead (then
    // the sounds are mixed there and the device is whatever hasDevice says).
    explicit SoundPlayer(QObject* parent = nullptr);
    SoundPlayer(Mixer& mixer, bool hasDevice, QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Opens the program's output on first use: whether there is a device to play on.
    static bool HasOutputDevice();

    // pause is how "play to the end" waits; the table hands in its repainting pause.
    void setPause(std::function<void(int)> pause) { pause_ = std::move(pause); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Plays a wave file; with waitToEnd the call returns when the sound has finished.
    void PlaySound(const QString& path, bool waitToEnd = false);

    // Length of a PCM wave file in milliseconds from its header; 0 when it cannot be read.
    static int WaveDurationMs(const QString& path);

private:
    Mixer& mixer_;
    QHash<QString, std::shared_ptr<const SoundClip>> clips_; // null: the file cannot be played
    std::function<void(int)> pause_;
    bool enabled_ = true;
    bool hasDevice_ = false;
};
