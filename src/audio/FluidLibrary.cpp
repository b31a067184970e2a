#include "audio/FluidLibrary.h"

#include <dlfcn.h>
#include <mutex>

namespace {

constexpr const char* kNames[] = {"libfluidsynth.so.3", "libfluidsynth.so"};

} // namespace

const FluidLibrary* FluidLibrary::Get() {
    static FluidLibrary library;
    static bool ok = false;
    static std::once_flag once;
    std::call_once(once, [] {
        void* handle = nullptr;
        for (const char* name : kNames)
            if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
        if (!handle) return;
        bool all = true;
#define FELTMORE_FLUID_LOOKUP(name)                                                                          \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));                           \
    all = all && library.name != nullptr;
        FELTMORE_FLUID_FUNCTIONS(FELTMORE_FLUID_LOOKUP)
#undef FELTMORE_FLUID_LOOKUP
        // The library stays loaded for the life of the program: the output thread may still render it.
        ok = all;
    });
    return ok ? &library : nullptr;
}

bool FluidLibrary::Loaded() {
    for (const char* name : kNames)
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_NOLOAD)) {
            dlclose(handle);
            return true;
        }
    return false;
}
