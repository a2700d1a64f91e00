// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

namespace pronosto::links {

// The web pages of the View > Internet Links menus, keyed by the integer tag of the menu item:
// 50..54 the organisers, 1..32 the federations by team index. An item without an address holds
// NoAddress and is disabled in the menu.
inline const QString NoAddress = QStringLiteral("-1");

struct LinkEntry
{
    int tag;
    const char *menuItem;      // objectName of the menu item, "FIFA1", "Belgium1"
    const char16_t *address;   // a fixed https address, or u"-1"
};

inline constexpr int OrganiserLinkCount = 5;
inline constexpr int FederationLinkCount = 32;

// The 37 items: the five organisers (tags 50..54) first, then the federations (tags 1..32).
const std::array<LinkEntry, OrganiserLinkCount + FederationLinkCount> &linkTable();

// The address of a tag, or NoAddress for an item without one and for a tag outside the table.
QString linkForTag(int tag);

// Whether the menu item of the tag can be chosen (it has an address).
bool linkEnabled(int tag);

} // namespace pronosto::links
