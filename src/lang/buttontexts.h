// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/languagetables.h"

#include <array>

// The standard buttons of the program's message boxes in the three languages. Qt's own
// translation normally names them; these stand in when that translation is missing, so that a
// Spanish or French question never offers English buttons. They match the answers the questions
// name ("Sí", "No", "Cancelar"; "Oui", "Non", "Annuler").
namespace pronosto::lang {

enum class BoxButton { Yes, No, Cancel, Ok };
inline constexpr int BoxButtonCount = 4;

// By BoxButton; "&" marks the access key.
inline constexpr std::array<Trilingual, BoxButtonCount> BoxButtonTable = {{
    {u"&Yes", u"&Sí", u"&Oui"},
    {u"&No", u"&No", u"&Non"},
    {u"Cancel", u"Cancelar", u"Annuler"},
    {u"OK", u"Aceptar", u"OK"},
}};

inline QString boxButtonText(BoxButton button, int language)
{
    return BoxButtonTable[static_cast<size_t>(button)].text(languageColumn(language));
}

} // namespace pronosto::lang
