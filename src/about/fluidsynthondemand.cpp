// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FluidSynth, with the thirty-odd sound libraries it brings, is loaded on the tribute's first tune
// rather than with every window. The tune player calls these definitions of the FluidSynth
// functions it uses; each forwards to the library, opened on the first call. Should the library
// be missing, every call fails as FluidSynth itself fails (a null object, FLUID_FAILED), so the
// tune is reported as one that cannot be played.

#include <QLibrary>

#include <fluidsynth.h>

namespace {

QFunctionPointer resolve(const char *name)
{
    static QLibrary library(QStringLiteral(PRONOSTO_FLUIDSYNTH_LIBRARY));
    static const bool loaded = library.load();
    return loaded ? library.resolve(name) : nullptr;
}

template<typename Function>
Function *real(const char *name)
{
    return reinterpret_cast<Function *>(resolve(name));
}

} // namespace

// A forwarder for each function, with what it gives when the library is missing.
#define PRONOSTO_FORWARD(Result, name, failed, parameters, arguments)                                   \
    Result name parameters                                                                              \
    {                                                                                                   \
        static const auto function = real<Result parameters>(#name);                                   \
        return function ? function arguments : failed;                                                  \
    }
#define PRONOSTO_FORWARD_VOID(name, parameters, arguments)                                              \
    void name parameters                                                                                \
    {                                                                                                   \
        static const auto function = real<void parameters>(#name);                                     \
        if (function)                                                                                   \
            function arguments;                                                                         \
    }

extern "C" {

// A missing library passes a file as MIDI, so that the synthesizer's failure names the cause.
PRONOSTO_FORWARD(int, fluid_is_midifile, 1, (const char *filename), (filename))
PRONOSTO_FORWARD_VOID(fluid_free, (void *ptr), (ptr))
PRONOSTO_FORWARD(fluid_log_function_t, fluid_set_log_function, nullptr,
                 (int level, fluid_log_function_t fun, void *data), (level, fun, data))
PRONOSTO_FORWARD_VOID(fluid_default_log_function, (int level, const char *message, void *data),
                      (level, message, data))

PRONOSTO_FORWARD(fluid_settings_t *, new_fluid_settings, nullptr, (void), ())
PRONOSTO_FORWARD_VOID(delete_fluid_settings, (fluid_settings_t * settings), (settings))
PRONOSTO_FORWARD(int, fluid_settings_setint, FLUID_FAILED,
                 (fluid_settings_t * settings, const char *name, int val), (settings, name, val))
PRONOSTO_FORWARD(int, fluid_settings_setstr, FLUID_FAILED,
                 (fluid_settings_t * settings, const char *name, const char *str), (settings, name, str))
PRONOSTO_FORWARD(int, fluid_settings_dupstr, FLUID_FAILED,
                 (fluid_settings_t * settings, const char *name, char **str), (settings, name, str))
PRONOSTO_FORWARD(int, fluid_settings_getnum, FLUID_FAILED,
                 (fluid_settings_t * settings, const char *name, double *val), (settings, name, val))

PRONOSTO_FORWARD(fluid_synth_t *, new_fluid_synth, nullptr, (fluid_settings_t * settings), (settings))
PRONOSTO_FORWARD_VOID(delete_fluid_synth, (fluid_synth_t * synth), (synth))
PRONOSTO_FORWARD(int, fluid_synth_sfload, FLUID_FAILED,
                 (fluid_synth_t * synth, const char *filename, int reset_presets),
                 (synth, filename, reset_presets))
PRONOSTO_FORWARD(int, fluid_synth_all_sounds_off, FLUID_FAILED, (fluid_synth_t * synth, int chan),
                 (synth, chan))
PRONOSTO_FORWARD(int, fluid_synth_write_float, FLUID_FAILED,
                 (fluid_synth_t * synth, int len, void *lout, int loff, int lincr, void *rout, int roff, int rincr),
                 (synth, len, lout, loff, lincr, rout, roff, rincr))

PRONOSTO_FORWARD(fluid_audio_driver_t *, new_fluid_audio_driver, nullptr,
                 (fluid_settings_t * settings, fluid_synth_t *synth), (settings, synth))
PRONOSTO_FORWARD_VOID(delete_fluid_audio_driver, (fluid_audio_driver_t * driver), (driver))

PRONOSTO_FORWARD(fluid_player_t *, new_fluid_player, nullptr, (fluid_synth_t * synth), (synth))
PRONOSTO_FORWARD_VOID(delete_fluid_player, (fluid_player_t * player), (player))
PRONOSTO_FORWARD(int, fluid_player_add, FLUID_FAILED, (fluid_player_t * player, const char *midifile),
                 (player, midifile))
PRONOSTO_FORWARD(int, fluid_player_play, FLUID_FAILED, (fluid_player_t * player), (player))
PRONOSTO_FORWARD(int, fluid_player_stop, FLUID_FAILED, (fluid_player_t * player), (player))
PRONOSTO_FORWARD(int, fluid_player_seek, FLUID_FAILED, (fluid_player_t * player, int ticks), (player, ticks))
PRONOSTO_FORWARD(int, fluid_player_get_status, FLUID_PLAYER_DONE, (fluid_player_t * player), (player))
PRONOSTO_FORWARD(int, fluid_player_get_current_tick, FLUID_FAILED, (fluid_player_t * player), (player))
PRONOSTO_FORWARD(int, fluid_player_get_total_ticks, FLUID_FAILED, (fluid_player_t * player), (player))

} // extern "C"
