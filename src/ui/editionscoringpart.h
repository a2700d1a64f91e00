// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/editiontournament.h"
#include "scoring/editionscoring.h"

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QWidget;

namespace pronosto::ui {

class EditionForm;
class Prompter;
class ScoreEdit;

// An edition window's comparison with the real results, its scoring scheme and its pools, as the
// 2002 window has them: View > Compare with the Actual Results colours every match the real
// results hold by what the prediction earns and shows the total at the menu bar's end; View >
// Scoring edits the scheme, kept in the file's section SCORING; File > Score Predictions scores
// files of the same edition. The core scores; this shows it.
class EditionScoringPart : public QObject
{
    Q_OBJECT

public:
    // `content`: the results file as read, whose section SCORING holds the scheme.
    EditionScoringPart(EditionForm &form, std::shared_ptr<Prompter> prompter, const QByteArray &content);
    ~EditionScoringPart() override;

    // Puts the actions in the window's menus (built before).
    void addActions();
    // After every change of the boxes or of the language.
    void refresh();

    const scoring::EditionScheme &scheme() const { return m_scheme; }
    bool isModified() const { return !(m_scheme == m_savedScheme); }
    // The file's content with the scheme in it, and that it was written.
    QByteArray withScheme(const QByteArray &content) const;
    void saved() { m_savedScheme = m_scheme; }

    bool isComparing() const { return m_comparing; }
    void setComparing(bool comparing);
    // The total the comparison shows; empty when it is off.
    QString compareStatusText() const;

    void editScheme();
    void scorePredictions();

private:
    struct Box
    {
        ScoreEdit *edit = nullptr;
        QColor background; // invalid: the palette's
    };
    struct MatchView
    {
        QWidget *frame = nullptr;
        Box boxes[2];
    };

    const scoring::EditionFacts &actual();
    void findWidgets();
    void refreshComparison();
    void clearComparison();
    void setFrameLine(QWidget *frame, const QString &line);
    QString compareLine(int number, scoring::Grade grade, int points) const;

    EditionForm &m_form;
    std::shared_ptr<Prompter> m_prompter;
    scoring::EditionScheme m_scheme;
    scoring::EditionScheme m_savedScheme;
    std::optional<scoring::EditionFacts> m_actual; // read once, when first needed
    EditionBoxes m_realBoxes;
    std::vector<scoring::ReachedStage> m_stages;
    bool m_hasRealResults = false;
    bool m_comparing = false;
    int m_captionLanguage = -1;
    std::vector<MatchView> m_views; // by match number - 1
    QLabel *m_status = nullptr;
    QAction *m_compare = nullptr;
    QAction *m_scoring = nullptr;
    QAction *m_pool = nullptr;
};

} // namespace pronosto::ui
