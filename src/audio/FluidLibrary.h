#pragma once
// FluidSynth is loaded when the music first plays, not when the program starts: it pulls in some thirty
// shared libraries of its own (audio servers, codecs, GLib) that a table without music never needs.
// The declarations come from FluidSynth's header; the functions are looked up in the loaded library.

#include <fluidsynth.h>

#define FELTMORE_FLUID_FUNCTIONS(X)                                                                          \
    X(new_fluid_settings)                                                                                    \
    X(delete_fluid_settings)                                                                                 \
    X(fluid_settings_setnum)                                                                                 \
    X(fluid_settings_setint)                                                                                 \
    X(fluid_settings_setstr)                                                                                 \
    X(new_fluid_synth)                                                                                       \
    X(delete_fluid_synth)                                                                                    \
    X(fluid_synth_sfload)                                                                                    \
    X(fluid_synth_system_reset)                                                                              \
    X(fluid_synth_write_s16)                                                                                 \
    X(fluid_set_log_function)                                                                                \
    X(fluid_is_midifile)                                                                                     \
    X(new_fluid_player)                                                                                      \
    X(delete_fluid_player)                                                                                   \
    X(fluid_player_add)                                                                                      \
    X(fluid_player_play)                                                                                     \
    X(fluid_player_stop)                                                                                     \
    X(fluid_player_seek)                                                                                     \
    X(fluid_player_get_total_ticks)                                                                          \
    X(fluid_player_get_current_tick)                                                                         \
    X(fluid_player_get_status)

struct FluidLibrary {
#define FELTMORE_FLUID_POINTER(name) decltype(&::name) name = nullptr;
    FELTMORE_FLUID_FUNCTIONS(FELTMORE_FLUID_POINTER)
#undef FELTMORE_FLUID_POINTER

    // The library, loaded on the first call; null when it is not installed or lacks a function (the
    // music then stays off, as without a sound card).
    static const FluidLibrary* Get();
    // Whether the library has been loaded into this process (by Get, or linked by a test).
    static bool Loaded();
};
