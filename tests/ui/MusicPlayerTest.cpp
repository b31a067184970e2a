#include "audio/MusicPlayer.h"
#include "audio/MidiDevice.h"
#include "audio/Mixer.h"
#include "audio/SoundPlayer.h"
#include "common/Random.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The 16-bit samples of a PCM wave file's data chunk (first channel only is enough for mono sounds).
QList<qint16> WaveSamples(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = f.readAll();
    qsizetype at = 12;
    while (at + 8 <= all.size()) {
        const QByteArray id = all.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(all.constData() + at + 4);
        if (id == "data") {
            QList<qint16> out;
            const qsizetype end = std::min<qsizetype>(all.size(), at + 8 + size);
            for (qsizetype i = at + 8; i + 1 < end; i += 2)
                out << qFromLittleEndian<qint16>(all.constData() + i);
            return out;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}
} // namespace

// A device that plays nothing: it keeps the open file and lets the test say when the track ends.
class FakeMidi : public MidiCommandDevice {
public:
    int SendCommand(const QString& command, QString* reply) override {
        log << command;
        if (reply) reply->clear();
        const QString path = ParseMidiOpenCommand(command);
        if (!path.isEmpty()) {
            if (path.contains("broken")) return 275;
            open = path;
            position = 0;
            return 0;
        }
        if (command == "close midi") open.clear();
        if (command == "status midi length" && reply) *reply = open.isEmpty() ? "0" : "1000";
        if (command == "status midi position" && reply) *reply = QString::number(position);
        return 0;
    }
    QStringList log;
    QString open;
    int position = 0;
};

class MusicPlayerTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    void touch(const QString& name) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase() {
        touch("a.mid");
        touch("b.MID");
        touch("c.mid");
        touch("notes.txt");
    }

    void randomTracksPlayEachOnceThenRefill() {
        FakeMidi midi;
        SequenceRandom random({0.99f, 0.0f, 0.5f, 0.0f});
        MusicPlayer music(midi, random);
        music.setSoundFolder(dir.path());
        music.StartMusic();
        QVERIFY(music.loopTimer().isActive());
        QStringList played{midi.open};
        for (int i = 0; i < 2; ++i) {
            midi.position = 1000; // the track has reached its end
            music.LoopTick();
            played << midi.open;
        }
        played.sort();
        QCOMPARE(played, QStringList({dir.filePath("a.mid"), dir.filePath("b.MID"), dir.filePath("c.mid")}));
        QVERIFY(music.TrackList().isEmpty());
        midi.position = 1000;
        music.LoopTick(); // the fourth end refills the list
        QCOMPARE(music.TrackList().size(), 2);
    }

    void chosenTrackRestartsAndMidTrackWaits() {
        FakeMidi midi;
        SequenceRandom random;
        MusicPlayer music(midi, random);
        music.setRandomizeTracks(false);
        music.setMusicFile(dir.filePath("b.MID"));
        music.StartMusic();
        QCOMPARE(midi.log.mid(0, 4),
                 QStringList({"stop midi", "close midi",
                              QString("open \"%1\" alias midi").arg(dir.filePath("b.MID")), "play midi"}));
        midi.log.clear();
        midi.position = 500;
        music.LoopTick();
        QVERIFY(!midi.log.contains("play midi"));
        midi.position = 1000;
        music.LoopTick();
        QVERIFY(midi.log.contains("play midi"));
        music.StopMusic();
        QVERIFY(!music.loopTimer().isActive());
        QVERIFY(midi.open.isEmpty());
    }

    void trackThatCannotOpenStaysInList() {
        FakeMidi midi;
        SequenceRandom random;
        QTemporaryDir other;
        QFile f(other.filePath("broken.mid"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        MusicPlayer music(midi, random);
        music.setSoundFolder(other.path());
        music.PlayRandomTrack();
        QCOMPARE(music.TrackList().size(), 1);
        QVERIFY(!midi.log.contains("play midi"));
    }

    void parsesOpenCommands() {
        QCOMPARE(ParseMidiOpenCommand("open \"/a b/Echoes.mid\" alias midi"), QString("/a b/Echoes.mid"));
        QCOMPARE(ParseMidiOpenCommand("OPEN /x.mid ALIAS midi"), QString("/x.mid"));
        QCOMPARE(ParseMidiOpenCommand("play midi"), QString());
    }

    // The synthesiser plays into the mixer, and the mix drives the player: rendering moves the position
    // on, "stop midi" silences the output within one buffer, and a new "play midi" sounds again.
    void musicRendersIntoTheMixerAndStopsWithinABuffer() {
        if (FluidMidiDevice::FindSoundFont().isEmpty()) QSKIP("no soundfont installed");
        Mixer mixer;
        FluidMidiDevice midi(&mixer);
        const QString track = QStringLiteral(FELTMORE_SOURCE_ASSETS "/Sounds/Echoes.mid");
        QCOMPARE(midi.SendCommand(QString("open \"%1\" alias midi").arg(track)), 0);
        QVERIFY(midi.isAvailable());
        QCOMPARE(midi.SendCommand("play midi"), 0);
        std::vector<int16_t> buffer(2 * 1024);
        // The loudest sample of the next buffer from a frame on.
        auto loudest = [&](int from = 0) {
            mixer.render(buffer.data(), 1024);
            int peak = 0;
            for (size_t i = size_t(2 * from); i < buffer.size(); ++i)
                peak = std::max(peak, std::abs(int(buffer[i])));
            return peak;
        };
        int peak = 0;
        for (int i = 0; i < 90; ++i) // about two seconds
            peak = std::max(peak, loudest());
        QVERIFY2(peak > 1000, qPrintable(QString::number(peak)));
        QString reply;
        QCOMPARE(midi.SendCommand("status midi position", &reply), 0);
        QVERIFY2(reply.toInt() > 0, qPrintable(reply));

        QCOMPARE(midi.SendCommand("stop midi"), 0);
        QCOMPARE(loudest(Mixer::kFadeFrames), 0); // faded out within the buffer
        QCOMPARE(loudest(), 0);
        QCOMPARE(midi.SendCommand("play midi"), 0);
        peak = 0;
        for (int i = 0; i < 90; ++i)
            peak = std::max(peak, loudest());
        QVERIFY(peak > 1000);
        QCOMPARE(midi.SendCommand("close midi"), 0);
        QCOMPARE(loudest(Mixer::kFadeFrames), 0);
    }

    // A sound that starts on a non-zero sample, or drops from a loud sample straight into silence,
    // clicks. Every effect must rise from zero and die away before any silence.
    void effectsFadeInAndOut_data() {
        QTest::addColumn<QString>("path");
        const QDir sounds(QStringLiteral(FELTMORE_SOURCE_ASSETS "/Sounds"));
        const QStringList waves = sounds.entryList({"*.wav"}, QDir::Files);
        QVERIFY(waves.contains("setchips.wav") && waves.contains("shuffle.wav"));
        for (const QString& w : waves)
            QTest::newRow(qPrintable(w)) << sounds.filePath(w);
    }
    void effectsFadeInAndOut() {
        QFETCH(QString, path);
        const QList<qint16> s = WaveSamples(path);
        QVERIFY(s.size() > 1000);
        int peak = 1;
        for (qint16 v : s)
            peak = std::max(peak, std::abs(int(v)));
        const int oneMs = 22; // at 22050 Hz
        QCOMPARE(s.first(), qint16(0));
        QCOMPARE(s.last(), qint16(0));
        int firstMs = 0;
        for (int i = 0; i < oneMs; ++i)
            firstMs = std::max(firstMs, std::abs(int(s[i])));
        QVERIFY2(firstMs < peak / 4, qPrintable(QString("first ms reaches %1 of %2").arg(firstMs).arg(peak)));
        for (qsizetype i = 0; i + oneMs < s.size(); ++i) {
            if (s[i] == 0 || s[i + 1] != 0) continue;
            bool silence = true;
            for (qsizetype k = i + 1; k <= i + oneMs && silence; ++k)
                silence = s[k] == 0;
            if (silence)
                QVERIFY2(std::abs(int(s[i])) < peak / 50,
                         qPrintable(QString("drops from %1 into silence at sample %2").arg(s[i]).arg(i)));
        }
    }

    void waveDurationFromHeader() {
        const QString wav = QStringLiteral(FELTMORE_SOURCE_ASSETS "/Sounds/err.wav");
        const int ms = SoundPlayer::WaveDurationMs(wav);
        QVERIFY2(ms > 300 && ms < 500, qPrintable(QString::number(ms)));
        QCOMPARE(SoundPlayer::WaveDurationMs(dir.filePath("notes.txt")), 0);
    }
};

QTEST_MAIN(MusicPlayerTest)
#include "MusicPlayerTest.moc"
