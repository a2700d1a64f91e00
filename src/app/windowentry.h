// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window part of the program: every window, with Qt Widgets, Print Support, Multimedia and
// FluidSynth, in a private library that the program loads only when it needs a window, so the
// headless commands start with QtCore alone. The library exports plain C entry points of one kind:
// they take main()'s arguments unchanged, create the application object themselves and return the
// exit status.

extern "C" {
using PronostoWindowEntry = int (*)(int argc, char **argv);
}

namespace pronosto::app {

// The main window on the command line's results file, until the user leaves.
inline constexpr char WindowMainEntry[] = "pronosto_window_main";
// The commands that draw without showing a window (--pdf, --picture).
inline constexpr char WindowDrawEntry[] = "pronosto_window_draw";
// --help-all: the options with those Qt reads for a window (-platform, -reverse...), which only a
// window application knows; printed without showing any window.
inline constexpr char WindowHelpAllEntry[] = "pronosto_window_help_all";

} // namespace pronosto::app
