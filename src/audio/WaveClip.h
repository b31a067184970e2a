#pragma once
// Decoding a wave file into a clip for the mixer: PCM of 8, 16, 24 or 32 bits, mono or stereo (further
// channels are dropped), any rate. A rate other than the mixer's is converted by linear interpolation
// between neighbouring frames, rounded to the nearest sample; every frame of the file that falls on an
// output frame comes through unchanged, the last one included (at 22050 Hz into 44100 Hz: every
// second output frame is the file's own).

#include "audio/Mixer.h"

#include <QByteArray>
#include <memory>

// Null when the bytes are not a PCM wave the mixer can play.
std::shared_ptr<const SoundClip> DecodeWave(const QByteArray& bytes, int rate = Mixer::kRate);

// One channel's samples converted from rate `from` to rate `to` as above.
std::vector<int16_t> ResampleLinear(const std::vector<int16_t>& in, int from, int to);
