// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

namespace pronosto::venues {

// The twenty stadiums of the tournament, in menu order, which is also the circle the viewer's
// arrows walk (after Yokohama comes Busan again). Window-free: menus, the viewer and tests share it.
struct Venue
{
    int code;                  // tag of the venue's menu item: 100..109 Korea, 150..159 Japan
    const char *menuItem;      // objectName of the menu item, "Busan1"
    const char16_t *city;      // built-in (English) caption of the menu item, "Busan"
    const char16_t *stadium;   // stadium text, ends in ", "; never translated
    int country;               // 1 Korea, 2 Japan: index into the language's host country names
    const char16_t *capacity;  // digits only, shown as they are
    const char *picture;       // objectName of the venue's picture in the viewer, "BusanImage"
    const char16_t *cityAddress;    // empty when the city has none
    const char16_t *stadiumAddress; // empty when the stadium has none
};

inline constexpr int VenueCount = 20;
inline constexpr int KoreaCountry = 1;
inline constexpr int JapanCountry = 2;

const std::array<Venue, VenueCount> &venueTable();

// The row of a venue code, or nullptr for a code outside the table.
const Venue *findVenue(int code);

// One step forward (right arrow) or back (left arrow) around the circle. A code outside the table
// stays where it is.
int nextVenueCode(int code);
int previousVenueCode(int code);

// The venue's photograph as a Qt resource, ":/pictures/venues/busan.png".
QString venuePicturePath(const Venue &venue);

// The menu picture of the venue items (one picture serves all twenty).
QString venueMenuPicturePath();

// The stadium line of the viewer: the stadium text followed by the host country's name in the
// current language ("Busan Stadium, Corea" in Spanish).
QString stadiumLine(const Venue &venue, const QString &koreaName, const QString &japanName);

} // namespace pronosto::venues
