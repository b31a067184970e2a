#include "audio/WaveClip.h"

#include <QtEndian>

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatExtensible = 0xFFFE;

// Rounds a / b to the nearest integer, halves upward (b > 0).
int64_t RoundedDivide(int64_t a, int64_t b) {
    const int64_t n = 2 * a + b;
    const int64_t d = 2 * b;
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

int16_t SampleAt(const uchar* p, int bits) {
    switch (bits) {
    case 8:
        return static_cast<int16_t>((int(p[0]) - 128) * 256);
    case 16:
        return qFromLittleEndian<qint16>(p);
    case 24:
        return static_cast<int16_t>(qFromLittleEndian<qint16>(p + 1));
    default:
        return static_cast<int16_t>(qFromLittleEndian<qint16>(p + 2));
    }
}

} // namespace

std::vector<int16_t> ResampleLinear(const std::vector<int16_t>& in, int from, int to) {
    if (in.empty() || from <= 0 || to <= 0 || from == to) return in;
    const int64_t n = static_cast<int64_t>(in.size());
    const int64_t count = (n - 1) * to / from + 1;
    std::vector<int16_t> out(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        const int64_t at = i * from;
        const int64_t index = at / to;
        const int64_t frac = at % to;
        if (frac == 0) {
            out[static_cast<size_t>(i)] = in[static_cast<size_t>(index)];
            continue;
        }
        const int64_t mixed = int64_t(in[static_cast<size_t>(index)]) * (to - frac) +
                              int64_t(in[static_cast<size_t>(index + 1)]) * frac;
        out[static_cast<size_t>(i)] = static_cast<int16_t>(RoundedDivide(mixed, to));
    }
    return out;
}

std::shared_ptr<const SoundClip> DecodeWave(const QByteArray& bytes, int rate) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return nullptr;
    quint16 format = 0, channels = 0, bits = 0;
    quint32 fileRate = 0;
    const uchar* samples = nullptr;
    qsizetype sampleBytes = 0;
    for (qsizetype at = 12; at + 8 <= size;) {
        const quint32 length = qFromLittleEndian<quint32>(data + at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = std::min<qsizetype>(length, size - body);
        if (bytes.mid(at, 4) == "fmt ") {
            if (available < 16) return nullptr;
            format = qFromLittleEndian<quint16>(data + body);
            channels = qFromLittleEndian<quint16>(data + body + 2);
            fileRate = qFromLittleEndian<quint32>(data + body + 4);
            bits = qFromLittleEndian<quint16>(data + body + 14);
            // The extensible header names the real format in its first two bytes of the sub-format.
            if (format == kFormatExtensible && available >= 26)
                format = qFromLittleEndian<quint16>(data + body + 24);
        } else if (bytes.mid(at, 4) == "data") {
            samples = data + body;
            sampleBytes = available; // a truncated file plays what it holds
            break;
        }
        at = body + qsizetype(length) + (length & 1);
    }
    if (format != kFormatPcm || channels == 0 || fileRate == 0 || !samples) return nullptr;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return nullptr;
    const qsizetype frameBytes = qsizetype(channels) * bits / 8;
    const qsizetype frames = sampleBytes / frameBytes;
    if (frames == 0) return nullptr;
    std::vector<int16_t> left(static_cast<size_t>(frames)), right(static_cast<size_t>(frames));
    for (qsizetype f = 0; f < frames; ++f) {
        const uchar* p = samples + f * frameBytes;
        left[static_cast<size_t>(f)] = SampleAt(p, bits);
        right[static_cast<size_t>(f)] =
            channels > 1 ? SampleAt(p + bits / 8, bits) : left[static_cast<size_t>(f)];
    }
    left = ResampleLinear(left, int(fileRate), rate);
    right = ResampleLinear(right, int(fileRate), rate);
    auto clip = std::make_shared<SoundClip>();
    clip->samples.resize(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        clip->samples[2 * i] = left[i];
        clip->samples[2 * i + 1] = right[i];
    }
    return clip;
}
