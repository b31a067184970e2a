#include "audio/AudioTrace.h"

#include <QFileInfo>

#include <cstdio>
#include <ctime>
#include <mutex>

void audio::Trace(const char* event, const QString& detail) {
    static const QByteArray path = qgetenv("FELTMORE_AUDIO_TRACE");
    if (path.isEmpty()) return;
    static std::mutex lock;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const QByteArray name = QFileInfo(detail).fileName().toUtf8();
    std::lock_guard guard(lock);
    if (FILE* f = std::fopen(path.constData(), "a")) {
        std::fprintf(f, "%lld.%09ld %s %s\n", static_cast<long long>(now.tv_sec), now.tv_nsec, event,
                     name.constData());
        std::fclose(f);
    }
}
