// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editions/edition.h"
#include "persistence/editionresults.h"

#include <QDateTime>
#include <QDialog>
#include <QTimeZone>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace pronosto::ui {

class Prompter;

// The favourite's name in a language: empty for none, or for a number that names no team of the
// edition (which is kept as read, and highlights nothing).
QString editionFavoriteName(const editions::Edition &edition, int favorite, int language);

// The Options dialog of an edition's window: the language, the favourite team among the edition's
// (sorted by their names in the language), and the zone of the kick-offs, from a list that a few
// typed letters narrow down. It changes nothing itself: its opener takes preferences() after OK.
// As in 2002's dialog, picking another language puts the team list in that language at once; the
// captions follow once the dialog is closed.
class EditionOptionsForm : public QDialog
{
    Q_OBJECT

public:
    // `at`: the moment whose UTC offsets the zone list shows; `system`: the computer's zone.
    EditionOptionsForm(const editions::Edition &edition, const results::EditionPreferences &preferences,
                       Prompter &prompter, QWidget *parent = nullptr,
                       const QDateTime &at = QDateTime::currentDateTimeUtc(),
                       const QTimeZone &system = QTimeZone::systemTimeZone());

    // The preferences given, with the dialog's choices.
    results::EditionPreferences preferences() const;

public Q_SLOTS:
    // OK: needs a time zone (one stored that this computer does not know shows none).
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillFavorites(int language);
    void filterZones(const QString &typed);

    const editions::Edition &m_edition;
    results::EditionPreferences m_preferences;
    Prompter &m_prompter;
    QComboBox *m_language;
    QComboBox *m_favorite;
    QLineEdit *m_search;
    QListWidget *m_zones;
};

} // namespace pronosto::ui
