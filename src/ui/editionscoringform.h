// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editions/edition.h"
#include "scoring/editionscoring.h"

#include <QDialog>

#include <vector>

class QLabel;
class QSpinBox;

namespace pronosto::ui {

// The scoring scheme of an edition: the points per match and per team reached in each of the
// edition's knockout stages (a round of 32 has its own row), with the most points its real results
// allow under it. OK keeps the values (scheme()), Cancel drops them. The boxes are named after the
// keys of the file's section SCORING, as 2002's dialog names them ("Round32TeamEdit").
class EditionScoringForm : public QDialog
{
    Q_OBJECT

public:
    EditionScoringForm(const editions::Edition &edition, const scoring::EditionScheme &scheme,
                       const QString &titlePrefix, int language, QWidget *parent = nullptr);

    scoring::EditionScheme scheme() const;
    void setScheme(const scoring::EditionScheme &scheme);

private:
    void updateMaximum();

    int m_language;
    int m_matches = 0;
    int m_played = 0;
    scoring::EditionScheme m_scheme; // the keys without a row keep their values
    scoring::EditionFacts m_actual;
    std::vector<scoring::ReachedStage> m_stages;
    std::vector<scoring::SchemeRow> m_rows;
    std::vector<QSpinBox *> m_edits; // by m_rows
    QLabel *m_maximum = nullptr;
};

} // namespace pronosto::ui
