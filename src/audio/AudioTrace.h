#pragma once
// With FELTMORE_AUDIO_TRACE naming a file, every effect started and every start and stop of the music
// is appended to it with the time of the system's monotonic clock, so a recording of the output can be
// lined up with what the program asked for (scripts/audio-check). Without it nothing is written.

#include <QString>

namespace audio {
void Trace(const char* event, const QString& detail = QString());
}
