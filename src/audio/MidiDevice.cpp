#include "audio/MidiDevice.h"

#include "audio/FluidLibrary.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <alsa/asoundlib.h>

namespace {
// ALSA prints every failed card probe to stderr; without a card that is pure noise.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

constexpr int kErrNotOpen = 263;    // the device is not open
constexpr int kErrCannotOpen = 275; // the file cannot be opened or played
constexpr int kErrUnknownCommand = 261;
constexpr char kLatencyVar[] = "PULSE_LATENCY_MSEC";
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

FluidMidiDevice::FluidMidiDevice(DriverFactory makeDriver) : makeDriver_(std::move(makeDriver)) {
    if (!makeDriver_)
        makeDriver_ = [](fluid_settings_t* s, fluid_synth_t* synth) {
            return FluidLibrary::Get()->new_fluid_audio_driver(s, synth);
        };
}

FluidMidiDevice::~FluidMidiDevice() {
    closePlayer();
    if (driver_) fluid_->delete_fluid_audio_driver(driver_);
    if (synth_) fluid_->delete_fluid_synth(synth_);
    if (settings_) fluid_->delete_fluid_settings(settings_);
}

bool FluidMidiDevice::ensureStarted() {
    if (started_) return isAvailable();
    started_ = true;
    snd_lib_error_set_handler(quietAlsa);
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
    // The default gain is meant for mixing many voices; a lone background track needs more.
    fluid_->fluid_settings_setnum(settings_, "synth.gain", 0.7);
    // The default buffer (64 frames) runs dry whenever the machine is busy for a moment, and the sound
    // server fills the hole with silence: background music is better served by a long one.
    fluid_->fluid_settings_setint(settings_, "audio.period-size", kPeriodSize);
    fluid_->fluid_settings_setint(settings_, "audio.periods", kPeriods);
    synth_ = fluid_->new_fluid_synth(settings_);
    if (!synth_) return false;
    soundFontLoaded_ = fluid_->fluid_synth_sfload(synth_, font.toLocal8Bit().constData(), 1) != FLUID_FAILED;
    if (!soundFontLoaded_) return false;
    for (const char* drv : {"pulseaudio", "alsa"}) {
        fluid_->fluid_settings_setstr(settings_, "audio.driver", drv);
        // Only the music stream gets the long latency: the effects keep theirs, and a latency the
        // user chose is left alone.
        const bool setLatency = qstrcmp(drv, "pulseaudio") == 0 && !qEnvironmentVariableIsSet(kLatencyVar);
        if (setLatency) qputenv(kLatencyVar, QByteArray::number(kPulseLatencyMs));
        driver_ = makeDriver_(settings_, synth_);
        if (setLatency) qunsetenv(kLatencyVar);
        if (driver_) break;
    }
    return isAvailable();
}

void FluidMidiDevice::closePlayer() {
    if (!player_) return;
    fluid_->fluid_player_stop(player_);
    fluid_->fluid_player_join(player_);
    fluid_->delete_fluid_player(player_);
    player_ = nullptr;
    playing_ = false;
    if (synth_) fluid_->fluid_synth_all_notes_off(synth_, -1);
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
        player_ = fluid_->new_fluid_player(synth_);
        if (!player_ || fluid_->fluid_player_add(player_, path.constData()) != FLUID_OK) {
            closePlayer();
            return kErrCannotOpen;
        }
        return 0;
    }
    if (cmd == QLatin1String("play midi")) {
        if (!player_) return kErrNotOpen;
        fluid_->fluid_player_seek(player_, 0);
        playing_ = fluid_->fluid_player_play(player_) == FLUID_OK;
        return playing_ ? 0 : kErrCannotOpen;
    }
    if (cmd == QLatin1String("stop midi")) {
        if (!player_) return kErrNotOpen;
        fluid_->fluid_player_stop(player_);
        playing_ = false;
        if (synth_) fluid_->fluid_synth_all_notes_off(synth_, -1);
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
