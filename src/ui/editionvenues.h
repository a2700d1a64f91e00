// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace pronosto {
class EditionTournament;
}

namespace pronosto::ui {

class Prompter;

// The venue viewer of an edition other than 2002: one stadium at a time, with its city, its time
// zone, its picture where the program has one (and, where it has none, a word saying so) and the
// matches played there as the predictions stand, with two arrows that walk the venues in the order
// of the menu. Its texts are those of the language it opens in.
class TEditionVenueForm : public QDialog
{
    Q_OBJECT

public:
    // `order`: the venues the arrows walk, as indexes into the edition's venues.
    TEditionVenueForm(const EditionTournament &tournament, int language, QList<int> order, QWidget *parent = nullptr);

    // Shows a venue (an index into the edition's venues).
    void showVenue(int venue);
    int currentVenue() const { return m_venue; }

    void LeftButtonClick();
    void RightButtonClick();

private:
    void step(int by);

    const EditionTournament &m_tournament;
    int m_language;
    QList<int> m_order;
    int m_venue = -1;
    QLabel *m_stadium = nullptr;
    QLabel *m_city = nullptr;
    QLabel *m_timeZone = nullptr;
    QLabel *m_picture = nullptr;
    QTreeWidget *m_matches = nullptr;
};

// The venues of an edition in the order of its menu: by city in `language`, then by stadium.
QList<int> editionVenueOrder(const EditionTournament &tournament, int language);

// Adds View > Stadiums to `parent`: the edition's venues, "city - stadium" in the window's language
// at the moment the menu opens, each opening the viewer on its venue over `window` (through the
// Prompter, which runs every dialog). Returns the submenu; its title is the caller's to set.
QMenu *addEditionVenuesMenu(QMenu *parent, QWidget *window, const EditionTournament &tournament,
                            std::function<int()> language, std::shared_ptr<Prompter> prompter);

// A menu item's caption for a name read from a file: a "&" in it is shown as it is, and the first of
// its letters that no item before it (`taken`) claims becomes its access key.
QString captionWithAccessKey(const QString &name, QSet<QChar> &taken);

} // namespace pronosto::ui
