// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's part in the explanations of the tables, the actual results and the scoring of
// predictions. The core computes everything; the window shows it.

#include "ui/mainform.h"

#include "files/outputfile.h"
#include "lang/explanationhint.h"
#include "lang/scoringtexts.h"
#include "scoring/pool.h"
#include "ui/comparecolours.h"
#include "ui/edithistory.h"
#include "ui/needsform.h"
#include "ui/scoreedit.h"
#include "ui/scoringforms.h"
#include "widgets/busycursor.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

namespace {

// The slots of a match by its scoring index: its two score boxes and its two team-name labels.
struct MatchControls
{
    SlotId score1, score2, label1, label2;
};

MatchControls matchControls(int index)
{
    constexpr int GroupMatches = GroupCount * GroupMatchCount;
    if (index < GroupMatches) {
        const int group = index / GroupMatchCount;
        const int match = index % GroupMatchCount + 1;
        return {slot::groupScore(group, match, 1), slot::groupScore(group, match, 2),
                slot::fixtureLabel(group, match, 1), slot::fixtureLabel(group, match, 2)};
    }
    for (Stage stage : AllStages) {
        for (int match = 1; match <= matchCount(stage); ++match) {
            if (scoring::matchIndex(stage, match) == index)
                return {slot::knockoutScore(stage, match, 1), slot::knockoutScore(stage, match, 2),
                        slot::knockoutName(stage, match, 1), slot::knockoutName(stage, match, 2)};
        }
    }
    Q_UNREACHABLE();
    return {};
}

const std::array<MatchControls, scoring::MatchCount> &allMatchControls()
{
    static const std::array<MatchControls, scoring::MatchCount> controls = [] {
        std::array<MatchControls, scoring::MatchCount> all{};
        for (int i = 0; i < scoring::MatchCount; ++i)
            all[size_t(i)] = matchControls(i);
        return all;
    }();
    return controls;
}

QString text(const lang::Trilingual &t, int language)
{
    return t.text(lang::languageColumn(language));
}

void setHintIfChanged(QWidget *widget, const QString &hint)
{
    const QString shown = displayLines(hint);
    if (widget->toolTip() != shown)
        widget->setToolTip(shown);
}

// "Actual result 1-1 pen. 3-2: 3 points (exact score)".
QString compareLine(const MatchControls &m, scoring::Grade grade, int points, int language)
{
    const BoxTexts &actual = scoring::actualBoxTexts();
    const slot::Address address = slot::address(m.score1);
    const bool knockout = address.kind == slot::Kind::KnockoutScore;
    const auto score = [&](int side) {
        return knockout ? actual.knockoutScore(address.stage, address.match, side)
                        : actual.groupScore(address.group, address.match, side);
    };
    QString result = score(1) % u'-' % score(2);
    if (knockout) {
        const QString &pk1 = actual.knockoutPenalty(address.stage, address.match, 1);
        const QString &pk2 = actual.knockoutPenalty(address.stage, address.match, 2);
        if (!pk1.isEmpty() && !pk2.isEmpty())
            result += u' ' % text(lang::PenaltiesAbbreviationTable, language) % u' ' % pk1 % u'-' % pk2;
    }
    const int column = lang::languageColumn(language);
    const bool singular = points == 1 || (column == lang::French && points == 0);
    const QString word = text(singular ? lang::PointSingularTable : lang::PointPluralTable, language);
    const QString why = text(lang::CompareGradeTable[size_t(int(grade) - int(scoring::Grade::OtherTeams))], language);
    return text(lang::CompareHintTable, language).arg(result, QString::number(points), word, why);
}

} // namespace

// --- Why a team stands where it does ------------------------------------------------------------

void TMainForm::refreshTableHints()
{
    if (!m_tableHintsDirty || m_bindings.empty())
        return;
    for (int group = 0; group < GroupCount; ++group) {
        if (!(m_tableHintsDirty & (1u << group)))
            continue;
        for (int place = 1; place <= PlacesPerGroup; ++place) {
            QWidget *name = m_bindings[size_t(slot::groupName(group, place))].widget;
            setHintIfChanged(name, lang::placeHint(m_tournament, group, place, m_preferences.Language));
        }
    }
    m_tableHintsDirty = 0;
}

// --- The actual results -------------------------------------------------------------------------

void TMainForm::FillInActual1Click()
{
    if (!m_tournament.boxTexts().isEmpty()
        && m_prompter->warnYesNo(this, displayLines(text(lang::FillInQuestionTable, m_preferences.Language)))
               != Answer::Yes)
        return;
    const BusyCursor busy;
    // As a load into an empty tournament: every box emptied, then written in tournament order; one
    // undo step brings the user's own predictions back.
    m_history->runAsOneStep([this] {
        m_tournament.ClearAll();
        m_tournament.setBoxTexts(scoring::actualBoxTexts());
    });
}

void TMainForm::CompareActual1Click(bool checked)
{
    if (QAction *action = m_actions.value(u"CompareActual1"_s); action && action->isChecked() != checked)
        action->setChecked(checked);
    m_comparing = checked;
    if (!m_compareStatus) {
        // The total sits at the right end of the menu bar: a status bar would take the height the
        // tournament needs on a screen 768 pixels high.
        m_compareStatus = new QLabel(menuBar());
        m_compareStatus->setObjectName(u"CompareStatusLbl"_s);
        m_compareStatus->setContentsMargins(0, 0, m_metrics.spacing, 0);
        menuBar()->setCornerWidget(m_compareStatus, Qt::TopRightCorner);
    }
    m_compareStatus->setVisible(checked);
    if (checked)
        refreshComparison();
    else
        clearComparison();
}

QString TMainForm::compareStatusText() const
{
    return m_comparing && m_compareStatus ? m_compareStatus->text() : QString();
}

void TMainForm::setMatchHint(SlotId label, const QString &compareLine)
{
    const QString base = m_captions->hint(slot::name(label));
    setHintIfChanged(m_bindings[size_t(label)].widget, compareLine.isEmpty() ? base : base % u'\r' % compareLine);
}

void TMainForm::refreshComparison()
{
    if (m_bindings.empty())
        return;
    const int language = m_preferences.Language;
    const scoring::ScoreCard card =
        scoring::score(scoring::factsOf(m_tournament), scoring::actualFacts(), m_preferences.Scoring);
    const QPalette palette;
    for (int i = 0; i < scoring::MatchCount; ++i) {
        const MatchControls &m = allMatchControls()[size_t(i)];
        const scoring::Grade grade = card.grades[size_t(i)];
        const CompareColours colours = compareColours(palette, grade);
        const QString line = grade == scoring::Grade::NotCompared
                                 ? QString()
                                 : compareLine(m, grade, card.matchPoints[size_t(i)], language);
        for (SlotId box : {m.score1, m.score2}) {
            Colourable &c = m_colourables[size_t(m_colourableOfSlot[size_t(box)])];
            if (c.background != colours.background || c.backgroundText != colours.text) {
                c.background = colours.background;
                c.backgroundText = colours.text;
                applyPalette(c);
            }
            setHintIfChanged(c.widget, line);
        }
        setMatchHint(m.label1, line);
        setMatchHint(m.label2, line);
    }
    const QString status = text(lang::CompareStatusTable, language)
                               .arg(QString::number(card.points), QString::number(card.maximum),
                                    QString::number(card.exact), QString::number(card.goalDifference),
                                    QString::number(card.outcome), QString::number(card.teamsReached));
    if (status != m_compareStatus->text()) {
        m_compareStatus->setText(status);
        // The menu bar sizes its corner widget only when the widget is set, shown or hidden: set it
        // again, or a longer total would be cut off.
        menuBar()->setCornerWidget(m_compareStatus, Qt::TopRightCorner);
    }
}

void TMainForm::clearComparison()
{
    if (m_bindings.empty())
        return;
    for (const MatchControls &m : allMatchControls()) {
        for (SlotId box : {m.score1, m.score2}) {
            Colourable &c = m_colourables[size_t(m_colourableOfSlot[size_t(box)])];
            if (c.background.isValid()) {
                c.background = QColor();
                applyPalette(c);
            }
            setHintIfChanged(c.widget, QString());
        }
        setMatchHint(m.label1, QString());
        setMatchHint(m.label2, QString());
    }
    if (m_compareStatus)
        m_compareStatus->clear();
}

// --- Scoring ------------------------------------------------------------------------------------

void TMainForm::Scoring1Click()
{
    TScoringForm form(m_preferences.Scoring, m_translator->texts().TitlePrefix, m_preferences.Language, this);
    if (m_prompter->execDialog(form) != QDialog::Accepted)
        return;
    m_preferences.Scoring = form.scheme();
    if (m_comparing)
        refreshComparison();
    // The scheme is kept in the results file: a change is one to save.
    updateModified();
}

void TMainForm::ScorePredictions1Click()
{
    const int language = m_preferences.Language;
    const QString folder = QFileInfo(m_results->path()).absolutePath();
    const QStringList files = m_prompter->chooseFiles(
        this, {FileDialogKind::OpenSeveral, text(lang::PoolChooseTable, language),
               text(lang::PoolFilesFilterTable, language), folder, u"OpenDlg"_s});
    if (files.isEmpty())
        return;

    std::vector<scoring::PoolEntry> pool;
    QStringList notes;
    {
        const BusyCursor busy;
        const std::vector<scoring::ReadFile> read = scoring::loadResultsFiles(files);
        const QStringList names = scoring::poolNames(files);
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString &path = files[i];
            const QString &name = names[i];
            const scoring::LoadedFile &loaded = read[static_cast<size_t>(i)].loaded;
            for (const QString &message : read[static_cast<size_t>(i)].modelErrors)
                notes << name % u": "_s % message;
            if (loaded.problem != scoring::LoadProblem::None) {
                const lang::Trilingual &why = loaded.problem == scoring::LoadProblem::Missing  ? lang::PoolMissingTable
                                              : loaded.problem == scoring::LoadProblem::TooLarge ? lang::PoolTooLargeTable
                                              : loaded.problem == scoring::LoadProblem::OtherEdition
                                                  ? lang::PoolOtherEditionTable
                                              : loaded.problem == scoring::LoadProblem::NoPredictions
                                                  ? lang::PoolNoPredictionsTable
                                                                                                 : lang::PoolFirstRunTable;
                notes << text(why, language).arg(QDir::toNativeSeparators(path));
                continue;
            }
            pool.push_back({name, path, scoring::score(loaded.facts, scoring::actualFacts(), m_preferences.Scoring), 0});
        }
    }
    if (pool.empty()) {
        m_prompter->showError(this, text(lang::PoolEmptyTable, language) % u'\n' % notes.join(u'\n'));
        return;
    }
    scoring::rankPool(pool);

    TScoresForm form(pool, notes, m_translator->texts().TitlePrefix, language, this);
    form.setExporter([this, &form, &pool, language, folder] {
        const QString path = m_prompter->chooseFile(
            &form, {FileDialogKind::Save, QString(), text(lang::PoolCsvFilterTable, language),
                    QDir(folder).filePath(text(lang::PoolCsvNameTable, language)), u"SaveDlg"_s});
        if (path.isEmpty())
            return;
        writeOutput(path, [&pool](QString *) { return scoring::poolCsv(pool); },
                    [language](const QString &file) {
                        return text(lang::ExportOverResultsText, language)
                            .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
                    },
                    &form);
    });
    m_prompter->execDialog(form);
}

// --- What a team needs ---------------------------------------------------------------------------

void TMainForm::Needs1Click(int team)
{
    TNeedsForm form(m_tournament, team > 0 ? team : m_preferences.Favorite, m_translator->texts().TitlePrefix,
                    m_preferences.Language, this);
    m_prompter->execDialog(form);
}

QMenu *TMainForm::teamNameMenu(TeamNameLabel *label)
{
    auto *menu = new QMenu(label);
    menu->setObjectName(u"TeamNameMenu"_s);
    int team = 0;
    for (int t = 1; t <= TeamCount; ++t) {
        if (m_tournament.TeamNames[size_t(t)] == label->text())
            team = t;
    }
    QAction *needs = menu->addAction(m_actions.value(u"Needs1"_s)->text());
    needs->setObjectName(u"TeamNeeds1"_s);
    needs->setEnabled(team > 0);
    connect(needs, &QAction::triggered, this, [this, team] { Needs1Click(team); });
    return menu;
}

} // namespace pronosto::ui
