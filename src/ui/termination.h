// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace pronosto::ui {

// A request to end the program from outside (SIGTERM, SIGINT or SIGHUP: a logout, kill, Ctrl+C in
// the terminal) closes the window as its frame's close button would, so nothing unsaved is lost
// without the question; while that question is open, further requests add nothing. Does nothing
// on platforms without these signals.
void closeOnTerminationRequest(QWidget *window);

} // namespace pronosto::ui
