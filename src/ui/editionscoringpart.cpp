// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editionscoringpart.h"

#include "files/outputfile.h"
#include "lang/editionscoringtexts.h"
#include "lang/filetexts.h"
#include "lang/languagetables.h"
#include "lang/scoringtexts.h"
#include "persistence/inidocument.h"
#include "persistence/resultsfile.h"
#include "scoring/pool.h"
#include "ui/comparecolours.h"
#include "ui/editionform.h"
#include "ui/editionscoringform.h"
#include "ui/prompter.h"
#include "ui/scoreedit.h"
#include "ui/scoringforms.h"
#include "widgets/busycursor.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

namespace {

// Adds three things to an edition's window: scoring a pool of prediction files, editing the
// scoring scheme, and a live comparison of the predictions with the real results. addActions puts
// them in the menus, and refresh() keeps the captions in the window's language and regrades the
// matches while comparing is on. The scheme, read from the content given at construction, is the
// shared state: comparison and pool score with it, editScheme replaces it and withScheme writes it
// into a file's content. The real facts and the score boxes are collected at first need and then
// kept.
QString text(const lang::Trilingual &t, int language)
{
    return t.text(lang::languageColumn(language));
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// A frame's hint is the window's (the match, its kick-off and venue) with the comparison's line
// under it. The window rewrites its part when the language changes; the part kept here tells
// whether the hint shown is still the one composed from it.
const char *const HintBase = "pronostoCompareBase";
const char *const HintShown = "pronostoCompareShown";

} // namespace

EditionScoringPart::EditionScoringPart(EditionForm &form, std::shared_ptr<Prompter> prompter,
                                       const QByteArray &content)
    : QObject(&form)
    , m_form(form)
    , m_prompter(std::move(prompter))
    , m_stages(scoring::reachedStages(form.tournament().edition()))
    , m_hasRealResults(scoring::hasRealResults(form.tournament().edition()))
{
    // The scheme comes from the content handed in, not from the form. m_savedScheme starts out
    // equal to m_scheme, and editScheme changes only the latter, so the two can be told apart
    // after an edit.
    IniDocument ini;
    ini.load(content);
    m_scheme = scoring::readEditionScheme(ini);
    m_savedScheme = m_scheme;
}

EditionScoringPart::~EditionScoringPart() = default;

void EditionScoringPart::addActions()
{
    QMenuBar *bar = m_form.menuBar();
    QMenu *file = bar->findChild<QMenu *>(u"EditionFileMenu"_s);
    QMenu *view = bar->findChild<QMenu *>(u"EditionViewMenu"_s);
    // The menus are found by object name. If either is absent no action is made, which is why
    // refresh and setComparing test m_compare before they use it.
    if (!file || !view)
        return;
    // File: scoring a pool follows scoring the window's own prediction, as in 2002's File menu.
    m_pool = new QAction(this);
    m_pool->setObjectName(u"EditionScorePredictions"_s);
    const QList<QAction *> fileItems = file->actions();
    QAction *before = nullptr;
    // Looks for the item that follows "EditionScore", because insertAction puts the new one before
    // a given item. The loop stops short of the last item, which has no follower; `before` then
    // stays null and the action goes at the end of the menu.
    for (qsizetype k = 0; k + 1 < fileItems.size(); ++k) {
        if (fileItems[k]->objectName() == u"EditionScore"_s)
            before = fileItems[k + 1];
    }
    file->insertAction(before, m_pool);
    connect(m_pool, &QAction::triggered, this, &EditionScoringPart::scorePredictions);

    // View: the comparison and the scheme before what a team needs, as in 2002's View menu.
    m_compare = new QAction(this);
    m_compare->setObjectName(u"EditionCompare"_s);
    m_compare->setCheckable(true);
    // Both ways in, the menu and a direct call of setComparing, meet in that method, which keeps
    // the tick and m_comparing equal.
    connect(m_compare, &QAction::toggled, this, &EditionScoringPart::setComparing);
    m_scoring = new QAction(this);
    m_scoring->setObjectName(u"EditionScoring"_s);
    connect(m_scoring, &QAction::triggered, this, &EditionScoringPart::editScheme);
    QAction *needs = nullptr;
    for (QAction *action : view->actions()) {
        if (action->objectName() == u"EditionNeeds"_s)
            needs = action;
    }
    // Inserting both before the same item keeps them in this order: comparison, scheme, then what
    // a team needs. If that item is not found, `needs` is null and they are appended in the same
    // order.
    view->insertAction(needs, m_compare);
    view->insertAction(needs, m_scoring);

    // Nothing to compare with, nor to score a pool against, before the first real result.
    m_compare->setEnabled(m_hasRealResults);
    // The scheme's action is left enabled, as a scheme can be set before any result is known.
    m_pool->setEnabled(m_hasRealResults);
}

void EditionScoringPart::refresh()
{
    const int language = m_form.language();
    // Captions are rewritten only when the language differs from the one they were last set in.
    // The comparison below is redone at each refresh while it is on, since the predictions may
    // have changed.
    if (language != m_captionLanguage && m_compare) {
        m_captionLanguage = language;
        m_pool->setText(text(lang::EditionScorePredictionsText, language));
        m_compare->setText(text(lang::ScoringCaptionTable[2].caption, language));
        m_scoring->setText(text(lang::ScoringCaptionTable[3].caption, language));
    }
    if (m_comparing)
        refreshComparison();
}

QByteArray EditionScoringPart::withScheme(const QByteArray &content) const
{
    return scoring::withEditionScheme(content, m_form.tournament().edition(), m_scheme);
}

const scoring::EditionFacts &EditionScoringPart::actual()
{
    // m_realBoxes is filled together with m_actual, so compareLine, which reads the boxes, depends
    // on this having run first; refreshComparison sees to that.
    if (!m_actual) {
        const editions::Edition &edition = m_form.tournament().edition();
        m_actual = scoring::realFacts(edition);
        m_realBoxes = realResultBoxes(edition);
    }
    return *m_actual;
}

void EditionScoringPart::findWidgets()
{
    // The views are built once and keep plain pointers to the form's widgets. Their order is that
    // of the form's matches and must match the order of the grades, because refreshComparison uses
    // one index for both.
    if (!m_views.empty())
        return;
    for (const EditionForm::MatchWidgets &m : m_form.m_matches) {
        MatchView &v = m_views.emplace_back();
        v.frame = m.frame;
        for (int s = 0; s < 2; ++s)
            v.boxes[s].edit = m.score[s];
    }
}

void EditionScoringPart::setComparing(bool comparing)
{
    // When called from code, setChecked emits toggled at once, and that nested call does the whole
    // work. Back here m_comparing already equals `comparing`, so the next test ends the outer
    // call. From the menu the tick is already right and this step is passed over.
    if (m_compare && m_compare->isChecked() != comparing)
        m_compare->setChecked(comparing); // runs this again through toggled
    if (m_comparing == comparing)
        return;
    m_comparing = comparing;
    // The label is made the first time comparing is switched on, then only shown or hidden. It has
    // to exist before refreshComparison, which reads and sets its text.
    if (!m_status) {
        // At the menu bar's end, as in 2002's window: a status bar would take height the
        // tournament needs.
        m_status = new QLabel(m_form.menuBar());
        m_status->setObjectName(u"CompareStatusLbl"_s);
        m_status->setContentsMargins(0, 0, 6, 0);
        m_form.menuBar()->setCornerWidget(m_status, Qt::TopRightCorner);
    }
    m_status->setVisible(comparing);
    if (comparing)
        refreshComparison();
    else
        clearComparison();
}

QString EditionScoringPart::compareStatusText() const
{
    return m_comparing && m_status ? m_status->text() : QString();
}

// "Actual result 3-3 pen. 4-2: 3 points (exact score)", the real score as the boxes take it.
QString EditionScoringPart::compareLine(int number, scoring::Grade grade, int points) const
{
    const int language = m_form.language();
    // Match numbers start at 1 and m_realBoxes at 0.
    const MatchBoxes &real = m_realBoxes[size_t(number - 1)];
    QString result = real.score[0] % u'-' % real.score[1];
    // The penalty score is added only when both of its boxes are filled; otherwise the plain
    // result stands alone.
    if (!real.penalty[0].isEmpty() && !real.penalty[1].isEmpty())
        result += u' ' % text(lang::PenaltiesAbbreviationTable, language) % u' ' % real.penalty[0] % u'-'
                  % real.penalty[1];
    // French takes the singular for 0 as well as 1, so no points reads as "0 point" there, while
    // the other languages use their plural word for 0.
    const bool singular = points == 1 || (lang::languageColumn(language) == lang::French && points == 0);
    const QString word = text(singular ? lang::PointSingularTable : lang::PointPluralTable, language);
    // The table's first entry belongs to Grade::OtherTeams, hence the subtraction.
    // Grade::NotCompared must not get here, and refreshComparison calls this only for other
    // grades.
    const QString why = text(lang::CompareGradeTable[size_t(int(grade) - int(scoring::Grade::OtherTeams))], language);
    return text(lang::CompareHintTable, language).arg(result, QString::number(points), word, why);
}

void EditionScoringPart::setFrameLine(QWidget *frame, const QString &line)
{
    if (!frame)
        return;
    // If the hint shown is the one composed last time, the stored base is used; if not, the window
    // has rewritten it and the whole hint is the new base. So base "A" with line "L1" gives "A"
    // over "L1", and a following "L2" gives "A" over "L2" instead of piling up three lines.
    const QString shown = frame->toolTip();
    const QString base = frame->property(HintShown).toString() == shown && frame->property(HintBase).isValid()
                             ? frame->property(HintBase).toString()
                             : shown;
    // The line break goes in only between two parts that both have text. An empty line gives back
    // the window's own hint, which is how clearComparison removes the comparison from a frame.
    const QString composed = line.isEmpty() || base.isEmpty() ? QString(base + line) : QString(base + u'\n' + line);
    frame->setProperty(HintBase, base);
    frame->setProperty(HintShown, composed);
    if (composed != shown)
        frame->setToolTip(composed);
}

void EditionScoringPart::refreshComparison()
{
    // Must come before the loop, which walks m_views; the call of actual() below likewise fills
    // m_realBoxes for compareLine.
    findWidgets();
    const scoring::EditionFacts &real = actual();
    // The prediction's facts are taken anew from the tournament each time, whereas the real ones
    // are the kept copy. The present m_scheme is used, so an edited scheme shows at the next
    // refresh.
    const scoring::EditionScoreCard scored =
        scoring::scoreEdition(scoring::editionFacts(m_form.tournament()), real, m_scheme, m_stages);
    const int language = m_form.language();
    const QPalette palette;
    for (size_t i = 0; i < m_views.size(); ++i) {
        MatchView &v = m_views[i];
        const scoring::Grade grade = scored.grades[i];
        const CompareColours colours = compareColours(palette, grade);
        // A match the real results do not hold yet is said so; one the prediction leaves empty
        // has nothing to say, as in 2002's window.
        QString line;
        // The size test comes first so that a match beyond the real list is not looked up. A match
        // not played yet gets its text even if the prediction is empty; a played one graded
        // NotCompared leaves the line empty, which clears the box's hint.
        if (i >= real.matches.size() || !real.matches[i].entered())
            line = text(lang::EditionCompareNotPlayedText, language);
        else if (grade != scoring::Grade::NotCompared)
            line = compareLine(int(i + 1), grade, scored.matchPoints[i]);
        for (Box &box : v.boxes) {
            if (!box.edit)
                continue;
            // box.background remembers the colour last applied, so boxes whose grade gives the
            // same colour are not given a new palette at each refresh. An invalid colour stands
            // for no colouring, and a default palette then lets the box take its inherited look
            // again.
            if (box.background != colours.background) {
                box.background = colours.background;
                if (!colours.background.isValid()) {
                    box.edit->setPalette(QPalette());
                } else {
                    // Disabled boxes keep their greyed look.
                    QPalette p;
                    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                        p.setColor(group, QPalette::Base, colours.background);
                        p.setColor(group, QPalette::Text, colours.text);
                    }
                    box.edit->setPalette(p);
                }
            }
            if (box.edit->toolTip() != line)
                box.edit->setToolTip(line);
        }
        setFrameLine(v.frame, line);
    }
    const scoring::ScoreCard &card = scored.card;
    const QString status = text(lang::CompareStatusTable, language)
                               .arg(QString::number(card.points), QString::number(card.maximum),
                                    QString::number(card.exact), QString::number(card.goalDifference),
                                    QString::number(card.outcome), QString::number(card.teamsReached));
    // Acting only on a changed text spares the menu bar a new layout at each refresh.
    if (status != m_status->text()) {
        m_status->setText(status);
        // The menu bar sizes its corner widget only when it is set, shown or hidden.
        m_form.menuBar()->setCornerWidget(m_status, Qt::TopRightCorner);
    }
}

void EditionScoringPart::clearComparison()
{
    // Undoes what refreshComparison put on the widgets. Views and boxes stay in the list, with
    // their colour reset, so switching the comparison on again colours them afresh.
    for (MatchView &v : m_views) {
        for (Box &box : v.boxes) {
            if (!box.edit)
                continue;
            // Only a box that was coloured needs its palette reset; the hint is emptied in either
            // case.
            if (box.background.isValid()) {
                box.background = QColor();
                box.edit->setPalette(QPalette());
            }
            box.edit->setToolTip(QString());
        }
        setFrameLine(v.frame, QString());
    }
    if (m_status)
        m_status->clear();
}

void EditionScoringPart::editScheme()
{
    const int language = m_form.language();
    EditionScoringForm dialog(m_form.tournament().edition(), m_scheme, text(lang::TitlePrefixTable, language),
                              language, &m_form);
    // The dialog works on its own copy of the scheme, so leaving it by Cancel needs nothing
    // undone.
    if (m_prompter->execDialog(dialog) != QDialog::Accepted)
        return;
    m_scheme = dialog.scheme();
    // The scheme is kept in the file: the window's refresh marks the change, and this part's the
    // comparison.
    m_form.refresh();
}

void EditionScoringPart::scorePredictions()
{
    const int language = m_form.language();
    const editions::Edition &edition = m_form.tournament().edition();
    // The file dialog opens in the folder of the window's own results file, and the CSV export
    // below suggests the same folder.
    const QString folder = QFileInfo(m_form.path()).absolutePath();
    const QStringList files = m_prompter->chooseFiles(
        &m_form, {FileDialogKind::OpenSeveral, text(lang::PoolChooseTable, language),
                  text(lang::PoolFilesFilterTable, language), folder, u"OpenDlg"_s});
    if (files.isEmpty())
        return;

    std::vector<scoring::PoolEntry> pool;
    QStringList notes;
    {
        // The busy pointer lasts for this block only, so it is gone before an error box or the
        // scores dialog waits for the user.
        const BusyCursor busy;
        const scoring::EditionFacts &real = actual();
        // `read` and `names` are taken to run parallel to `files`: one index picks the path, its
        // short name and what was read from it.
        const std::vector<scoring::EditionReadFile> read = scoring::loadEditionFiles(files, edition);
        const QStringList names = scoring::poolNames(files);
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString &path = files[i];
            const scoring::EditionReadFile &file = read[size_t(i)];
            // These messages are noted whatever the file's problem is, so a file that still counts
            // in the pool can have notes as well.
            for (const QString &message : file.modelErrors)
                notes << names[i] % u": "_s % message;
            // This problem also takes in files that exist but could not be loaded, so the reason
            // is worked out from the disk: absent, larger than MaxResultsFileSize, or else
            // unreadable.
            if (file.problem == scoring::LoadProblem::Missing) {
                const QFileInfo info(path);
                const lang::Trilingual &why = !info.exists()                      ? lang::PoolMissingTable
                                              : info.size() > MaxResultsFileSize ? lang::PoolTooLargeTable
                                                                                  : lang::EditionPoolUnreadableText;
                notes << text(why, language).arg(shownPath(path));
                continue;
            }
            if (file.problem == scoring::LoadProblem::NoPredictions) {
                notes << text(lang::PoolNoPredictionsTable, language).arg(shownPath(path));
                continue;
            }
            if (file.problem == scoring::LoadProblem::OtherEdition) {
                // A pool mixes no editions: their matches and teams do not compare.
                notes << text(lang::EditionPoolOtherEditionText, language)
                             .arg(shownPath(path), QString::number(file.editionId), QString::number(edition.id));
                continue;
            }
            // Only files without one of the problems above get here. Each is scored against the
            // same real facts, scheme and stages, which makes the totals comparable.
            pool.push_back({names[i], path, scoring::scoreEdition(file.facts, real, m_scheme, m_stages).card, 0});
        }
    }
    // With no file left to rank, the notes go into the error box, as there will be no scores
    // dialog to show them.
    if (pool.empty()) {
        m_prompter->showError(&m_form, text(lang::PoolEmptyTable, language) % u'\n' % notes.join(u'\n'));
        return;
    }
    // Ranking needs the complete pool, and it comes before both the dialog and the CSV export use
    // the entries.
    scoring::rankPool(pool);

    TScoresForm scores(pool, notes, text(lang::TitlePrefixTable, language), language, &m_form);
    // The exporter holds `scores` and `pool` by reference. Both are locals of this method, so it
    // may run only while execDialog below is showing the dialog.
    scores.setExporter([this, &scores, &pool, language, folder] {
        const QString path = m_prompter->chooseFile(
            &scores, {FileDialogKind::Save, QString(), text(lang::PoolCsvFilterTable, language),
                      QDir(folder).filePath(text(lang::PoolCsvNameTable, language)), u"SaveDlg"_s});
        // An empty path means no file was chosen, and nothing is written.
        if (path.isEmpty())
            return;
        // Never in the place of the results file, nor into a pipe the window would wait on.
        const files::WriteResult written = files::writeOutput(path, scoring::poolCsv(pool), {m_form.path(), false});
        // Two refusals have wordings of their own: the first names the results file that would
        // have been overwritten, the second the path chosen. Any other failure shows the writer's
        // own message, and success shows nothing.
        if (written.refusal == files::Refusal::ResultsFile)
            m_prompter->showError(&scores, text(lang::ExportOverResultsText, language).arg(shownPath(m_form.path())));
        else if (written.refusal == files::Refusal::SpecialFile)
            m_prompter->showError(&scores, text(lang::OutputSpecialFileText, language).arg(shownPath(path)));
        else if (!written)
            m_prompter->showError(&scores, written.detailedMessage());
    });
    m_prompter->execDialog(scores);
}

} // namespace pronosto::ui
