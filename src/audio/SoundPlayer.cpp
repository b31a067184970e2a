#include "audio/SoundPlayer.h"

#include "audio/AudioOutput.h"
#include "audio/AudioTrace.h"
#include "audio/WaveClip.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {
// Effects are a few hundred kilobytes at most; a file far larger is not an effect.
constexpr qint64 kLargestWave = 16 * 1024 * 1024;
} // namespace

SoundPlayer::SoundPlayer(QObject* parent)
    : SoundPlayer(AudioOutput::Shared().mixer(), HasOutputDevice(), parent) {}

SoundPlayer::SoundPlayer(Mixer& mixer, bool hasDevice, QObject* parent)
    : QObject(parent), mixer_(mixer), hasDevice_(hasDevice) {}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::HasOutputDevice() {
    return AudioOutput::Shared().open();
}

void SoundPlayer::PlaySound(const QString& path, bool waitToEnd) {
    if (!enabled_ || !hasDevice_) return;
    auto found = clips_.find(path);
    if (found == clips_.end()) {
        std::shared_ptr<const SoundClip> clip;
        QFile f(path);
        if (QFileInfo(path).isFile() && f.size() <= kLargestWave && f.open(QIODevice::ReadOnly))
            clip = DecodeWave(f.readAll());
        found = clips_.insert(path, clip);
    }
    if (!*found) return;
    mixer_.play(*found);
    audio::Trace("effect", path);
    // The file knows its length; the wait never depends on the device reporting the end.
    if (waitToEnd && pause_) pause_(WaveDurationMs(path));
}

int SoundPlayer::WaveDurationMs(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return 0;
    quint32 byteRate = 0;
    while (!f.atEnd()) {
        const QByteArray chunk = f.read(8);
        if (chunk.size() < 8) break;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = f.read(size);
            if (fmt.size() < 12) return 0;
            byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
            if (size % 2) f.read(1);
        } else if (chunk.startsWith("data")) {
            return byteRate ? static_cast<int>(1000.0 * size / byteRate) : 0;
        } else if (!f.seek(f.pos() + size + (size % 2))) {
            break;
        }
    }
    return 0;
}
