#include "audio/SoundPlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent), hasDevice_(HasOutputDevice()) {}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::HasOutputDevice() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void SoundPlayer::PlaySound(const QString& path, bool waitToEnd) {
    if (!enabled_ || !hasDevice_ || !QFileInfo(path).isFile()) return;
    QSoundEffect*& effect = effects_[path];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    if (current_ && current_ != effect) current_->stop();
    current_ = effect;
    effect->stop();
    effect->play();
    // Never wait on playingChanged: without a working sink it never fires. The file knows its length.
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
