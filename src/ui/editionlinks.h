// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

class QMenu;
class QWidget;

namespace pronosto {
class EditionTournament;
}

namespace pronosto::ui {

class Prompter;

// Adds View > Federation Web Sites to `parent`: a team an item, in the window's language at the
// moment the menu opens, for each team whose federation's web address the edition's file gives, each
// opening that address in the web browser (desktop::OpenInBrowser) under the busy pointer. Only a
// web address (editions::isWebAddress) is opened: for anything else an error box over `window` says
// so. Teams without an address are left out: a list of a few usable sites reads better than one in
// which most of 48 items cannot be chosen; an edition whose file gives none shows that in one
// disabled item. Returns the submenu; its title is the caller's to set.
QMenu *addEditionLinksMenu(QMenu *parent, QWidget *window, const EditionTournament &tournament,
                           std::function<int()> language, std::shared_ptr<Prompter> prompter);

} // namespace pronosto::ui
