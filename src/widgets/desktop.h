// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/messagebox.h"

#include <QString>

#include <functional>

class QWidget;

// What the program asks of the desktop: the web browser, the mail program, message boxes and the
// sound outputs. Each goes through a replaceable hook so tests can answer it.
namespace pronosto::desktop {

// --- Message boxes --------------------------------------------------------------------------

// Receives every message box (Plain, Information or Error: OK only) of the venue, link, about and
// celebration windows. Without a hook (the default) the program's message box is shown.
using MessageHook = std::function<void(QWidget *parent, MessageKind kind, const QString &text)>;
void setMessageHook(MessageHook hook); // an empty hook restores the message box

void showMessage(QWidget *parent, MessageKind kind, const QString &text);
inline void showError(QWidget *parent, const QString &text) { showMessage(parent, MessageKind::Error, text); }
inline void showInformation(QWidget *parent, const QString &text)
{
    showMessage(parent, MessageKind::Information, text);
}
inline void showPlain(QWidget *parent, const QString &text) { showMessage(parent, MessageKind::Plain, text); }

// --- Launching the browser and the mail program --------------------------------------------

enum class LaunchResult {
    Started,   // the desktop's handler was started with the address
    NoHandler, // no handler is registered for web addresses: silently nothing
    Failed,    // a handler exists but could not be started
};

// Hands one address to the desktop. The default launcher starts `xdg-open` (the freedesktop
// default-application opener, looked up on PATH) with the address as its single argument, never
// through a shell. No `xdg-open` on PATH counts as NoHandler. xdg-open reports whether it found
// an application only when it ends, which may be much later (it can wait for the browser it
// started): the window does not wait for it, and `lateFailure`, if given, is called when it ends
// with a failure status (no browser configured) or is killed.
using Launcher = std::function<LaunchResult(const QString &address)>;
void setLauncher(Launcher launcher); // an empty launcher restores the default one
LaunchResult launch(const QString &address, std::function<void()> lateFailure = {});

// The text shown when the browser cannot be started.
QString browserFailureText();

// Whether the hourglass shows while the browser is being started.
enum class Pointer { Unchanged, Busy };

// Starts the default web browser on the address, unchanged. A browser that cannot be started, now
// or when xdg-open ends, is reported in an error box over `parent` (the normal pointer back first);
// no registered browser is silent. Returns the outcome of the start.
LaunchResult OpenInBrowser(const QString &address, QWidget *parent = nullptr,
                           Pointer pointer = Pointer::Unchanged);

// Opens "mailto:" followed by the address in the user's mail program. Failures are not reported.
void openMail(const QString &emailAddress);

// --- Sound ------------------------------------------------------------------------------------

// Whether the system lists at least one audio output (QMediaDevices::audioOutputs()).
// Nothing is played, and no sound file is opened, without one.
using AudioOutputProbe = std::function<bool()>;
void setAudioOutputProbe(AudioOutputProbe probe); // an empty probe restores the real check
bool hasAudioOutput();

// The folders the program's data files (the sounds and the tune) are looked for in, in order:
// the program's own folder (a build tree, a portable copy), the per-user and system data folders
// (QStandardPaths: AppDataLocation, then "pronosto" in GenericDataLocation, such as
// ~/.local/share/pronosto, /usr/local/share/pronosto and /usr/share/pronosto), and last the
// installed layout beside the program (<prefix>/share/pronosto for <prefix>/bin), for a prefix
// outside the usual data folders.
QStringList dataFolders();
// The first of those folders that holds `fileName`; when none does, the name in the program's own
// folder, so that a message says where the file was expected.
QString dataFile(const QString &fileName);

// The program's own folder (QCoreApplication::applicationDirPath()). Tests point it elsewhere,
// and then data files are looked for there alone; empty restores the program's folder.
void setProgramFolder(const QString &folder);
QString programFolder();

} // namespace pronosto::desktop
