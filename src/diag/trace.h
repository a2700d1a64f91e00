// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/groupstandings.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace pronosto::trace {

// The standings trace log: a diagnostic dump of the group ranking's decisions. Off unless the build
// turns it on (PRONOSTO_TRACE) or a caller switches it on; while off nothing is ever created or written.
bool TraceEnabled();
void setTraceEnabled(bool enabled);

// Where the log goes; by default "aaatrace.log" in the user's own cache folder (made when needed).
// The file is emptied at each start; a symbolic link at that path is refused, never followed.
QString tracePath();
void setTracePath(const QString &path);

// Each returns false, with lastError() telling why, when the log cannot be created or written.
// A write that fails closes the log: the dumps after it do nothing.
bool TraceStart();
bool TraceEnd();
bool TraceRecords(const QString &caller, const QString &label, const GroupStandingsRecord *records);
bool TraceValue(const QString &caller, const QString &label, std::int32_t value);
QString lastError();

// Told (with lastError()) when a dump fails to write while the program runs: a full disk, a log
// taken away. The start and the end report through their result instead. The window shows it in
// its error box; an empty listener tells nobody.
using FailureListener = std::function<void(const QString &error)>;
void setFailureListener(FailureListener listener);

} // namespace pronosto::trace
