// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pronosto::editions {

// Whether an address read from an edition's file may be handed to the web browser: a whole http or
// https address naming a host, with no name or password before the host (which can pass one site
// off as another), no blank and no control character. Anything else (a local file, a script, an
// argument for the opener, a mail address) is not opened. A user's edition file may hold anything.
bool isWebAddress(const QString &address);

} // namespace pronosto::editions
