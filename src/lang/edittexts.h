// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/languagetables.h"

#include <array>

// Texts of the Edit menu (undo and redo of the user's changes to the scores) and of pasting.
namespace pronosto::lang {

// The Edit menu and its items ("&" marks the access key). The menu bar shares its access keys with
// the window's buttons: English Edit takes the d, since Exit's button has the E.
inline constexpr std::array<CaptionRow, 3> EditMenuCaptions = {{
    {u"Edit1", {u"E&dit", u"&Edición", u"É&dition"}},
    {u"Undo1", {u"&Undo", u"&Deshacer", u"&Annuler"}},
    {u"Redo1", {u"&Redo", u"&Rehacer", u"&Rétablir"}},
}};

// Shown at a score box when what was pasted holds no digit.
inline constexpr Trilingual PasteNoDigitText = {u"Nothing pasted: a score box takes digits only.",
                                                u"No se ha pegado nada: una casilla de resultado solo admite cifras.",
                                                u"Rien n'a été collé : une case de score n'accepte que des chiffres."};

} // namespace pronosto::lang
