// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editions/edition.h"

#include <QByteArray>

#include <optional>

// The built-in editions in a packed binary form, made from their JSON files when the program is
// built (by editionpack, which checks each file as the program does). Reading JSON and checking
// every fact took most of a command's start; the packed form is read in a fraction of that time.
// The JSON files stay the source, and stay built in beside it. The packed form holds what the
// program plays and shows; the public sources of each fact stay in the JSON file only (nothing at
// run time reads them; `--check-edition` and the tests read the file), so an unpacked edition has
// empty `sources`.
namespace pronosto::editions {

QByteArray packEdition(const Edition &edition);
// The edition, or nothing for bytes that are not a packed edition of this program's format (then
// the JSON file is read instead).
std::optional<Edition> unpackEdition(const QByteArray &bytes);

} // namespace pronosto::editions
