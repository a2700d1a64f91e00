// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "version.h"

namespace pronosto {

// Anchors the core library; its parts live in the per-folder libraries it links.
const char *coreVersion()
{
    return PRONOSTO_VERSION;
}

} // namespace pronosto
