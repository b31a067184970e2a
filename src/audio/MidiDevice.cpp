#include "audio/MidiDevice.h"

#include "audio/AudioOutput.h"
#include "audio/AudioTrace.h"
#include "audio/FluidLibrary.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace {
constexpr int kErrNotOpen = 263;    // the device is not open
constexpr int kErrCannotOpen = 275; // the file cannot be opened or played
constexpr int kErrUnknownCommand = 261;
// How long a stop waits for the mixer's fade-out to be rendered: several of the output's requests.
constexpr int kFadeWaitMs = 60;
} // namespace

QString ParseMidiOpenCommand(const QString& command) {
    static const QRegularExpression open(
        QStringLiteral(R"re(^\s*open\s+(?:"([^"]*)"|(\S+))\s+alias\s+midi\s*$)re"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = open.match(command);
    if (!m.hasMatch()) return QString();
    return m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
}

QString FluidMidiDevice::FindSoundFont() {
    for (const char* p : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                          "/usr/share/sounds/sf2/default-GM.sf2"})
        if (QFileInfo(QString::fromLatin1(p)).isFile()) return QString::fromLatin1(p);
    return QString();
}

FluidMidiDevice::FluidMidiDevice(Mixer* mixer) : mixer_(mixer ? *mixer : AudioOutput::Shared().mixer()) {}

FluidMidiDevice::~FluidMidiDevice() {
    if (!started_) return;
    mixer_.setMusicOn(false);
    mixer_.setMusicSource(nullptr); // returns once no render uses this device
    if (!fluid_) return;
    closePlayer();
    if (synth_) fluid_->delete_fluid_synth(synth_);
    if (settings_) fluid_->delete_fluid_settings(settings_);
}

bool FluidMidiDevice::ensureStarted() {
    if (started_) return isAvailable();
    started_ = true;
    fluid_ = FluidLibrary::Get();
    if (!fluid_) return false;
    fluid_->fluid_set_log_function(FLUID_PANIC, nullptr, nullptr);
    fluid_->fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
    fluid_->fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_->fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_->fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    const QString font = FindSoundFont();
    if (font.isEmpty()) return false;
    settings_ = fluid_->new_fluid_settings();
    if (!settings_) return false;
    fluid_->fluid_settings_setnum(settings_, "synth.sample-rate", Mixer::kRate);
    // The default gain is meant for mixing many voices; a lone background track needs more.
    fluid_->fluid_settings_setnum(settings_, "synth.gain", 0.7);
    // The player moves on as the synthesiser is rendered, so the music's position is the mix's.
    fluid_->fluid_settings_setstr(settings_, "player.timing-source", "sample");
    synth_ = fluid_->new_fluid_synth(settings_);
    if (!synth_) return false;
    soundFontLoaded_ = fluid_->fluid_synth_sfload(synth_, font.toLocal8Bit().constData(), 1) != FLUID_FAILED;
    if (!soundFontLoaded_) return false;
    mixer_.setMusicSource(this);
    return true;
}

void FluidMidiDevice::renderMusic(int16_t* stereo, int frames) {
    std::lock_guard guard(renderLock_);
    if (!synth_ || !soundFontLoaded_) {
        std::memset(stereo, 0, sizeof(int16_t) * 2 * static_cast<size_t>(frames));
        return;
    }
    fluid_->fluid_synth_write_s16(synth_, frames, stereo, 0, 2, stereo, 1, 2);
}

void FluidMidiDevice::stopPlayer() {
    if (playing_) audio::Trace("stop");
    // The fade is rendered from the sounding notes; only then are they cut.
    mixer_.setMusicOn(false);
    mixer_.waitMusicSilent(kFadeWaitMs);
    std::lock_guard guard(renderLock_);
    if (player_) fluid_->fluid_player_stop(player_);
    // Notes and the reverb's tail both go: the next track must not start with the end of this one.
    if (synth_) fluid_->fluid_synth_system_reset(synth_);
    playing_ = false;
}

void FluidMidiDevice::closePlayer() {
    if (!player_) return;
    stopPlayer();
    std::lock_guard guard(renderLock_);
    fluid_->delete_fluid_player(player_);
    player_ = nullptr;
}

int FluidMidiDevice::SendCommand(const QString& command, QString* reply) {
    if (reply) reply->clear();
    const QString cmd = command.trimmed().toLower();
    const QString openPath = ParseMidiOpenCommand(command);
    if (!openPath.isEmpty()) {
        if (!ensureStarted()) return kErrCannotOpen;
        closePlayer();
        const QByteArray path = openPath.toLocal8Bit();
        if (!QFileInfo(openPath).isFile() || !fluid_->fluid_is_midifile(path.constData()))
            return kErrCannotOpen;
        bool added = false;
        {
            std::lock_guard guard(renderLock_);
            player_ = fluid_->new_fluid_player(synth_);
            added = player_ && fluid_->fluid_player_add(player_, path.constData()) == FLUID_OK;
        }
        if (!added) {
            closePlayer();
            return kErrCannotOpen;
        }
        track_ = openPath;
        return 0;
    }
    if (cmd == QLatin1String("play midi")) {
        if (!player_) return kErrNotOpen;
        {
            std::lock_guard guard(renderLock_);
            fluid_->fluid_player_seek(player_, 0);
            playing_ = fluid_->fluid_player_play(player_) == FLUID_OK;
        }
        mixer_.setMusicOn(playing_);
        if (playing_) audio::Trace("play", track_);
        return playing_ ? 0 : kErrCannotOpen;
    }
    if (cmd == QLatin1String("stop midi")) {
        if (!player_) return kErrNotOpen;
        stopPlayer();
        return 0;
    }
    if (cmd == QLatin1String("close midi")) {
        if (!player_) return kErrNotOpen;
        closePlayer();
        return 0;
    }
    if (cmd == QLatin1String("status midi length") || cmd == QLatin1String("status midi position")) {
        int length = player_ ? fluid_->fluid_player_get_total_ticks(player_) : 0;
        if (length < 0) length = 0;
        if (cmd.endsWith(QLatin1String("length"))) {
            if (reply) *reply = QString::number(length);
            return player_ ? 0 : kErrNotOpen;
        }
        int pos = player_ ? fluid_->fluid_player_get_current_tick(player_) : 0;
        // The player keeps ticking past the end and reports DONE a little later: the end is the length.
        if (player_ && playing_ && fluid_->fluid_player_get_status(player_) == FLUID_PLAYER_DONE)
            pos = length;
        pos = std::clamp(pos, 0, length);
        if (reply) *reply = QString::number(pos);
        return player_ ? 0 : kErrNotOpen;
    }
    return kErrUnknownCommand;
}
