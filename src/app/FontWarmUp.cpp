#include "app/FontWarmUp.h"

#include <dlfcn.h>
#include <system_error>

FontWarmUp::FontWarmUp() {
    // The font library comes with Qt's own libraries, so it is looked up rather than linked: a Qt built
    // without it simply gets no warm-up. Loading the configuration is safe from any thread; when Qt asks
    // for it at the same moment, both load it and one copy is dropped.
    using InitFunction = int (*)();
    const auto init = reinterpret_cast<InitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init) return;
    try {
        reader_ = std::thread([init] { init(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself when it first needs it.
    }
}

FontWarmUp::~FontWarmUp() {
    if (reader_.joinable()) reader_.join();
}
