// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editionform.h"

#include "files/outputfile.h"
#include "lang/editionhints.h"
#include "lang/editiontexts.h"
#include "lang/editionzones.h"
#include "lang/filetexts.h"
#include "lang/languagetables.h"
#include "persistence/inidocument.h"
#include "persistence/resultsfile.h"
#include "scoring/editionscoring.h"
#include "lang/needstexts.h"
#include "ui/editionscoringpart.h"
#include "ui/needsform.h"
#include "ui/editionlinks.h"
#include "ui/editionprint.h"
#include "ui/editionvenues.h"
#include "lang/editionvenuetexts.h"
#include "lang/editionoptionstexts.h"
#include "ui/editionoptionsform.h"
#include "ui/editionscheduleform.h"
#include "ui/favourite.h"
#include "ui/prompter.h"
#include "ui/scoreedit.h"

#include "outputs/editioncalendar.h"
#include "outputs/editionreport.h"
#include "outputs/report.h"

#include <QActionGroup>
#include <QBuffer>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace pronosto::ui {

using namespace Qt::StringLiterals;
using editions::Side;

namespace {

constexpr int BoxWidth = 26;
// Narrow enough for three columns of groups beside the tree on a 1920-pixel screen; a longer name
// is shortened with an ellipsis and shown whole in its tooltip.
constexpr int NameWidth = 100;

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

int column(int language)
{
    return lang::languageColumn(language);
}

QString text(const lang::Trilingual &t, int language)
{
    return t.text(column(language));
}

// What a knockout side shows while its team is not known: the rule, as brackets print it.
QString ruleText(const Side &side)
{
    return side.text;
}

void setName(QLabel *label, const QString &name)
{
    const QString shown = label->fontMetrics().elidedText(name, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == name ? QString() : name);
    // The favourite is found by the whole name. Only a shortened text is looked up (see
    // highlightFavourite), so a name shown whole needs none: properties by name are slow to set.
    if (shown != name)
        label->setProperty(WholeTextProperty, name);
}

QLabel *figure(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(16);
    return label;
}

} // namespace

EditionForm::EditionForm(const QString &path, const results::EditionFile &file, std::shared_ptr<Prompter> prompter,
                         QWidget *parent, bool holdsFile)
    : QMainWindow(parent)
    , m_path(path)
    , m_tournament(std::make_unique<EditionTournament>(file.edition))
    , m_prompter(std::move(prompter))
    , m_preferences(file.preferences)
    , m_savedPreferences(file.preferences)
    , m_diskContent(file.content)
{
    setObjectName(u"EditionForm"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    m_tournament->setBoxes(file.boxes);
    m_savedBoxes = m_tournament->boxes();
    m_readOnly = !holdsFile || m_lock.acquire(path) == FileLock::Outcome::HeldElsewhere;
    m_scoring = new EditionScoringPart(*this, m_prompter, file.content);
    buildMenus();
    m_scoring->addActions();
    buildTournament();
    retranslate();
    resize(1280, 800);
}

EditionForm::~EditionForm() = default;

void EditionForm::setPrinterFactory(std::function<std::unique_ptr<QPrinter>(const PrintChoice &)> factory)
{
    m_printing->setPrinterFactory(std::move(factory));
}

bool EditionForm::isModified() const
{
    return m_tournament->boxes() != m_savedBoxes || m_preferences.language != m_savedPreferences.language
           || m_preferences.favorite != m_savedPreferences.favorite
           || m_preferences.kickoffZone != m_savedPreferences.kickoffZone || m_scoring->isModified();
}

void EditionForm::buildMenus()
{
    auto addAction = [this](QMenu *menu, const QString &name, const lang::Trilingual &caption,
                            const std::function<void()> &run) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(name);
        m_textActions.emplace_back(action, &caption);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    QMenu *file = menuBar()->addMenu(QString());
    file->setObjectName(u"EditionFileMenu"_s);
    m_textMenus.emplace_back(file, &lang::EditionFileMenuText);
    addAction(file, u"EditionNew"_s, lang::EditionNewText, [this] {
        const NewFile made = newFile(this, *m_prompter, m_preferences.language);
        if (made.edition != 0)
            openFile(made.path, m_prompter, parentWidget(), m_preferences.language);
    })->setShortcut(QKeySequence::New);
    addAction(file, u"EditionOpen"_s, lang::EditionOpenText, [this] {
        const QString path = m_prompter->chooseFile(
            this, {FileDialogKind::Open, lang::OpenResultsDialog.title.text(column(m_preferences.language)),
                   lang::OpenResultsDialog.filter.text(column(m_preferences.language)),
                   QFileInfo(m_path).absolutePath()});
        if (!path.isEmpty())
            openFile(path, m_prompter, parentWidget(), m_preferences.language);
    })->setShortcut(QKeySequence::Open);
    addAction(file, u"EditionSave"_s, lang::EditionSaveText, [this] { save(); })->setShortcut(QKeySequence::Save);
    addAction(file, u"EditionSaveAs"_s, lang::EditionSaveAsText, [this] { saveAs(); });
    file->addSeparator();
    addAction(file, u"EditionClear"_s, lang::EditionClearText, [this] {
        if (m_prompter->warnYesNo(this, text(lang::EditionClearQuestion, m_preferences.language)) != Answer::Yes)
            return;
        pushUndo();
        m_typingBox = -1;
        m_tournament->clearAll();
        refresh();
    });
    // The real results where the edition's file records them; every box, as a load does.
    QAction *fillIn = addAction(file, u"EditionFillIn"_s, lang::EditionFillInText, [this] {
        pushUndo();
        m_typingBox = -1;
        m_tournament->setBoxes(realResultBoxes(m_tournament->edition()));
        refresh();
    });
    QAction *scoreIt = addAction(file, u"EditionScore"_s, lang::EditionScoreText, [this] {
        const editions::Edition &edition = m_tournament->edition();
        EditionTournament actual(edition);
        actual.setBoxes(realResultBoxes(edition));
        // The scheme of the Scoring dialog, which the file keeps.
        const scoring::EditionScoreCard scored =
            scoring::scoreEdition(scoring::editionFacts(*m_tournament), scoring::editionFacts(actual),
                                  m_scoring->scheme(), scoring::reachedStages(edition));
        const scoring::ScoreCard &c = scored.card;
        m_prompter->showInformation(this, text(lang::EditionScoreCardText, m_preferences.language)
                                              .arg(c.points)
                                              .arg(c.maximum)
                                              .arg(c.exact)
                                              .arg(c.goalDifference)
                                              .arg(c.outcome)
                                              .arg(c.teamsReached));
    });
    scoreIt->setEnabled(scoring::hasRealResults(m_tournament->edition()));
    fillIn->setEnabled(std::any_of(m_tournament->edition().matches.begin(), m_tournament->edition().matches.end(),
                                   [](const editions::Match &m) { return m.result.has_value(); }));
    const auto exportReportText = [this] {
        exportTo(text(lang::EditionReportDialogTitle, m_preferences.language),
                 text(lang::EditionReportDialogFilter, m_preferences.language), u".txt"_s, [this] {
                     // The bytes the command line writes.
                     return outputs::ReportBytes(outputs::EditionReportLines(*m_tournament, m_preferences.language));
                 });
    };
    // Printing's text-file box saves the report as the export does.
    m_printing = std::make_unique<EditionReportPrinter>(m_prompter);
    addAction(file, u"EditionPrint"_s, lang::EditionPrintText, [this, exportReportText] {
        m_printing->print(this, m_preferences.language,
                          outputs::EditionReportTitle(m_tournament->edition(), m_preferences.language),
                          [this] { return outputs::EditionReportLines(*m_tournament, m_preferences.language); },
                          exportReportText);
    })->setShortcut(QKeySequence::Print);
    QMenu *exports = file->addMenu(QString());
    exports->setObjectName(u"EditionExportMenu"_s);
    m_textMenus.emplace_back(exports, &lang::EditionExportText);
    addAction(exports, u"EditionExportCalendar"_s, lang::EditionExportCalendarText, [this] {
        const int c = column(m_preferences.language);
        exportTo(lang::CalendarDialog.title.text(c), lang::CalendarDialog.filter.text(c), u".ics"_s, [this] {
            return outputs::EditionCalendarBytes(*m_tournament, m_preferences.language,
                                                 QDateTime::currentDateTimeUtc());
        });
    });
    addAction(exports, u"EditionExportReport"_s, lang::EditionExportReportText, exportReportText);
    addAction(exports, u"EditionExportPdf"_s, lang::EditionExportPdfText, [this] {
        const int c = column(m_preferences.language);
        exportTo(lang::PdfDialog.title.text(c), lang::PdfDialog.filter.text(c), u".pdf"_s, [this] {
            QString error;
            return editionReportPdf(outputs::EditionReportTitle(m_tournament->edition(), m_preferences.language),
                                    outputs::EditionReportLines(*m_tournament, m_preferences.language), &error);
        });
    });
    addAction(exports, u"EditionExportPicture"_s, lang::EditionExportPictureText, [this] {
        const int c = column(m_preferences.language);
        exportTo(lang::PictureDialog.title.text(c), lang::PictureDialog.filter.text(c), u".png"_s, [this] {
            // The whole tournament, scrolled out of sight or not.
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            m_scroll->widget()->grab().save(&buffer, "PNG");
            return bytes;
        });
    });
    file->addSeparator();
    addAction(file, u"EditionClose"_s, lang::EditionCloseText, [this] { close(); })
        ->setShortcut(QKeySequence::Close);

    QMenu *edit = menuBar()->addMenu(QString());
    edit->setObjectName(u"EditionEditMenu"_s);
    m_textMenus.emplace_back(edit, &lang::EditionEditMenuText);
    m_undoAction = addAction(edit, u"EditionUndo"_s, lang::EditionUndoText, [this] { undo(); });
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = addAction(edit, u"EditionRedo"_s, lang::EditionRedoText, [this] { redo(); });
    m_redoAction->setShortcut(QKeySequence::Redo);

    QMenu *view = menuBar()->addMenu(QString());
    view->setObjectName(u"EditionViewMenu"_s);
    m_textMenus.emplace_back(view, &lang::EditionViewMenuText);
    // The 2002 window's item and caption, for the same question.
    QAction *needs = view->addAction(QString());
    needs->setObjectName(u"EditionNeeds"_s);
    m_textActions.emplace_back(needs, &lang::NeedsCaptionTable[0].caption);
    // On the favourite, as in 2002's window; the first team where none is chosen.
    connect(needs, &QAction::triggered, this, [this] {
        const int favorite = m_preferences.favorite;
        showNeeds(favorite >= 1 && favorite <= m_tournament->edition().teams.size() ? favorite - 1 : 0);
    });
    QAction *schedule = view->addAction(QString());
    schedule->setObjectName(u"EditionSchedule"_s);
    m_textActions.emplace_back(schedule, &lang::EditionScheduleMenuText);
    connect(schedule, &QAction::triggered, this, [this] { showEditionSchedule(*this); });
    view->addSeparator();
    const auto windowLanguage = [this] { return m_preferences.language; };
    m_textMenus.emplace_back(addEditionVenuesMenu(view, this, *m_tournament, windowLanguage, m_prompter),
                             &lang::EditionVenuesMenuText);
    m_textMenus.emplace_back(addEditionLinksMenu(view, this, *m_tournament, windowLanguage, m_prompter),
                             &lang::EditionLinksMenuText);

    QMenu *language = menuBar()->addMenu(QString());
    language->setObjectName(u"EditionLanguageMenu"_s);
    m_textMenus.emplace_back(language, &lang::EditionLanguageMenuText);
    auto *group = new QActionGroup(this);
    const QString names[3] = {u"English"_s, u"Español"_s, u"Français"_s};
    for (int k = 0; k < 3; ++k) {
        QAction *action = language->addAction(names[k]);
        action->setObjectName(u"EditionLanguage%1"_s.arg(k));
        action->setCheckable(true);
        action->setChecked(k == column(m_preferences.language));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, k] { setLanguage(k); });
    }
    // Language, favourite team and time zone, as 2002's Options menu.
    QAction *options = menuBar()->addAction(QString());
    options->setObjectName(u"EditionOptions"_s);
    m_textActions.emplace_back(options, &lang::EditionOptionsMenuText);
    connect(options, &QAction::triggered, this, [this] {
        // On the heap: the window may close while the dialog is open (a logout), taking it along.
        QPointer<EditionOptionsForm> dialog =
            new EditionOptionsForm(m_tournament->edition(), m_preferences, *m_prompter, this);
        const int answer = m_prompter->execDialog(*dialog);
        if (!dialog)
            return;
        const results::EditionPreferences chosen = dialog->preferences();
        delete dialog;
        if (answer == QDialog::Accepted)
            setPreferences(chosen);
    });
}

void EditionForm::buildTournament()
{
    const editions::Edition &edition = m_tournament->edition();
    m_matches.resize(size_t(m_tournament->matchCount()));

    auto *content = new QWidget;
    content->setObjectName(u"EditionContent"_s);
    QFont font = content->font();
    font.setPointSizeF(std::min(font.pointSizeF(), 8.5));
    content->setFont(font);

    m_groupsPanel = new QWidget(content);
    m_groupGrid = new QGridLayout(m_groupsPanel);
    m_groupGrid->setContentsMargins(0, 0, 0, 0);
    m_groupGrid->setSpacing(6);
    for (int g = 0; g < m_tournament->groupCount(); ++g)
        m_groupBoxes.push_back(buildGroup(g));

    // The tree from the first knockout round to the final, each column a stage; a match sits level
    // with the two that feed it, so the order in a column is the order in which a walk from the
    // final meets them.
    m_knockoutPanel = new QWidget(content);
    auto *tree = new QHBoxLayout(m_knockoutPanel);
    tree->setContentsMargins(0, 0, 0, 0);
    tree->setSpacing(8);
    std::vector<QString> stages;
    for (const editions::Stage &s : edition.stages) {
        if (!s.groupStage && !s.thirdPlace)
            stages.push_back(s.id);
    }
    std::vector<std::vector<int>> columns(stages.size());
    std::function<void(int)> visit = [&](int number) {
        const editions::Match &m = edition.matches[number - 1];
        const auto at = std::find(stages.begin(), stages.end(), m.stage);
        if (at == stages.end())
            return;
        columns[size_t(at - stages.begin())].push_back(number);
        for (const Side &side : m.sides) {
            if (side.kind == Side::Kind::Winner)
                visit(side.match);
        }
    };
    if (m_tournament->finalMatch() > 0)
        visit(m_tournament->finalMatch());
    int thirdMatch = 0;
    for (const editions::Match &m : edition.matches) {
        const editions::Stage *s = edition.stage(m.stage);
        if (s && s->thirdPlace)
            thirdMatch = m.number;
    }
    for (size_t c = 0; c < stages.size(); ++c) {
        auto *columnLayout = new QVBoxLayout;
        columnLayout->setSpacing(2);
        auto *title = new QLabel(m_knockoutPanel);
        title->setObjectName(u"Stage_%1"_s.arg(stages[c]));
        title->setAlignment(Qt::AlignCenter);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        m_stageTitles.push_back(title);
        m_stageIds.push_back(stages[c]);
        columnLayout->addWidget(title);
        const bool last = c + 1 == stages.size();
        if (last) {
            // The last column holds the final, the champion, the match for third place and the
            // third-placed teams' ranking.
            columnLayout->addStretch(1);
            for (int number : columns[c])
                columnLayout->addWidget(buildKnockoutMatch(number));
            m_championTitle = new QLabel(m_knockoutPanel);
            m_championTitle->setFont(bold);
            m_championTitle->setAlignment(Qt::AlignCenter);
            m_champion = new QLabel(m_knockoutPanel);
            m_champion->setObjectName(u"EditionChampion"_s);
            m_champion->setAlignment(Qt::AlignCenter);
            QFont big = bold;
            big.setPointSizeF(bold.pointSizeF() * 1.4);
            m_champion->setFont(big);
            columnLayout->addWidget(m_championTitle);
            columnLayout->addWidget(m_champion);
            if (thirdMatch > 0) {
                auto *thirdTitle = new QLabel(m_knockoutPanel);
                thirdTitle->setObjectName(u"Stage_%1"_s.arg(edition.matches[thirdMatch - 1].stage));
                thirdTitle->setFont(bold);
                thirdTitle->setAlignment(Qt::AlignCenter);
                m_stageTitles.push_back(thirdTitle);
                m_stageIds.push_back(edition.matches[thirdMatch - 1].stage);
                columnLayout->addSpacing(8);
                columnLayout->addWidget(thirdTitle);
                columnLayout->addWidget(buildKnockoutMatch(thirdMatch));
            }
            if (edition.thirds.qualify > 0) {
                columnLayout->addSpacing(8);
                columnLayout->addWidget(buildThirds());
            }
            columnLayout->addStretch(1);
        } else {
            for (int number : columns[c]) {
                columnLayout->addStretch(1);
                columnLayout->addWidget(buildKnockoutMatch(number));
                columnLayout->addStretch(1);
            }
        }
        tree->addLayout(columnLayout);
    }

    m_mainLayout = new QBoxLayout(QBoxLayout::LeftToRight, content);
    m_mainLayout->setContentsMargins(8, 8, 8, 8);
    m_mainLayout->setSpacing(12);
    m_mainLayout->addWidget(m_groupsPanel, 0, Qt::AlignTop);
    m_mainLayout->addWidget(m_knockoutPanel, 0, Qt::AlignTop);
    m_mainLayout->addStretch(1);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"EditionScroll"_s);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(content);
    setCentralWidget(m_scroll);
    // The layout follows the room the scroll area gives, which is known once it has been resized.
    m_scroll->viewport()->installEventFilter(this);

    // Tab follows the order of play: the boxes by match number, scores before penalties.
    QWidget *previous = nullptr;
    for (const MatchWidgets &m : m_matches) {
        for (QWidget *box : {static_cast<QWidget *>(m.score[0]), static_cast<QWidget *>(m.score[1]),
                             static_cast<QWidget *>(m.penalty[0]), static_cast<QWidget *>(m.penalty[1])}) {
            if (!box)
                continue;
            if (previous)
                setTabOrder(previous, box);
            previous = box;
        }
    }
    arrange();
}

QWidget *EditionForm::buildGroup(int group)
{
    const EditionTournament::Group &g = m_tournament->group(group);
    auto *box = new QFrame(m_groupsPanel);
    box->setObjectName(u"Group%1Panel"_s.arg(g.letter));
    box->setFrameShape(QFrame::StyledPanel);
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setHorizontalSpacing(3);
    layout->setVerticalSpacing(1);
    GroupWidgets widgets;
    widgets.box = box;
    widgets.title = new QLabel(box);
    QFont bold = widgets.title->font();
    bold.setBold(true);
    widgets.title->setFont(bold);
    layout->addWidget(widgets.title, 0, 0, 1, 9);

    // The matches: name, score, score, name, across the table's columns.
    int row = 1;
    for (int number : g.matches) {
        MatchWidgets &m = m_matches[size_t(number - 1)];
        auto *line = new QWidget(box);
        line->setObjectName(u"Match%1"_s.arg(number));
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(3);
        for (int s = 0; s < 2; ++s) {
            m.name[s] = new QLabel(line);
            m.name[s]->setObjectName(u"Match%1Name%2"_s.arg(number).arg(s + 1));
            m.name[s]->setFixedWidth(NameWidth);
            m.name[s]->setAlignment((s == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            m.score[s] = new ScoreEdit(2, line);
            m.score[s]->setObjectName(u"Match%1Score%2"_s.arg(number).arg(s + 1));
            m.score[s]->setFixedWidth(BoxWidth);
            connect(m.score[s], &QLineEdit::textEdited, this,
                    [this, number, s](const QString &t) { edited(number, s + 1, false, t); });
        }
        h->addWidget(m.name[0]);
        h->addWidget(m.score[0]);
        h->addWidget(new QLabel(u"-"_s, line));
        h->addWidget(m.score[1]);
        h->addWidget(m.name[1]);
        h->addStretch(1);
        m.frame = line;
        layout->addWidget(line, row++, 0, 1, 9);
    }
    // The table.
    for (int c = 0; c < 8; ++c) {
        widgets.headings[size_t(c)] = figure(box);
        layout->addWidget(widgets.headings[size_t(c)], row, c + 1);
    }
    ++row;
    for (int place = 0; place < g.teams.size(); ++place) {
        std::array<QLabel *, 9> cells {};
        cells[0] = new QLabel(box);
        cells[0]->setObjectName(u"Group%1Place%2"_s.arg(g.letter).arg(place + 1));
        cells[0]->setFixedWidth(NameWidth + 20);
        cells[0]->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(cells[0], &QWidget::customContextMenuRequested, this, [this, label = cells[0]](const QPoint &at) {
            QMenu *menu = teamNameMenu(label);
            menu->exec(label->mapToGlobal(at));
            menu->deleteLater();
        });
        layout->addWidget(cells[0], row, 0);
        for (int c = 1; c < 9; ++c) {
            cells[size_t(c)] = figure(box);
            layout->addWidget(cells[size_t(c)], row, c);
        }
        widgets.rows.push_back(cells);
        ++row;
    }
    layout->setColumnStretch(0, 1);
    m_groups.push_back(widgets);
    return box;
}

QWidget *EditionForm::buildKnockoutMatch(int number)
{
    MatchWidgets &m = m_matches[size_t(number - 1)];
    auto *frame = new QFrame(m_knockoutPanel);
    frame->setObjectName(u"Match%1"_s.arg(number));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QGridLayout(frame);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setHorizontalSpacing(3);
    layout->setVerticalSpacing(1);
    for (int s = 0; s < 2; ++s) {
        m.name[s] = new QLabel(frame);
        m.name[s]->setObjectName(u"Match%1Name%2"_s.arg(number).arg(s + 1));
        m.name[s]->setFixedWidth(NameWidth);
        m.score[s] = new ScoreEdit(2, frame);
        m.score[s]->setObjectName(u"Match%1Score%2"_s.arg(number).arg(s + 1));
        m.score[s]->setFixedWidth(BoxWidth);
        m.penalty[s] = new ScoreEdit(2, frame);
        m.penalty[s]->setObjectName(u"Match%1Pk%2"_s.arg(number).arg(s + 1));
        m.penalty[s]->setFixedWidth(BoxWidth);
        // The room stays when the shoot-out is hidden, so nothing moves as it comes and goes.
        QSizePolicy keep = m.penalty[s]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        m.penalty[s]->setSizePolicy(keep);
        connect(m.score[s], &QLineEdit::textEdited, this,
                [this, number, s](const QString &t) { edited(number, s + 1, false, t); });
        connect(m.penalty[s], &QLineEdit::textEdited, this,
                [this, number, s](const QString &t) { edited(number, s + 1, true, t); });
        layout->addWidget(m.name[s], s, 0);
        layout->addWidget(m.score[s], s, 1);
        layout->addWidget(m.penalty[s], s, 2);
    }
    m.frame = frame;
    return frame;
}

QWidget *EditionForm::buildThirds()
{
    auto *box = new QFrame(m_knockoutPanel);
    box->setObjectName(u"ThirdsPanel"_s);
    box->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(0);
    m_thirdsTitle = new QLabel(box);
    QFont bold = m_thirdsTitle->font();
    bold.setBold(true);
    m_thirdsTitle->setFont(bold);
    layout->addWidget(m_thirdsTitle, 0, 0, 1, 6);
    // The figures' headings, as over the group tables.
    for (size_t c = 0; c < m_thirdsHeadings.size(); ++c) {
        m_thirdsHeadings[c] = figure(box);
        m_thirdsHeadings[c]->setObjectName(u"ThirdsHeading%1"_s.arg(c + 1));
        layout->addWidget(m_thirdsHeadings[c], 1, int(c) + 3);
    }
    for (int k = 0; k < m_tournament->groupCount(); ++k) {
        std::array<QLabel *, 6> cells {};
        for (int c = 0; c < 6; ++c) {
            cells[size_t(c)] = c == 2 ? new QLabel(box) : figure(box);
            if (c == 2)
                cells[size_t(c)]->setFixedWidth(NameWidth);
            layout->addWidget(cells[size_t(c)], k + 2, c);
        }
        cells[2]->setObjectName(u"Third%1"_s.arg(k + 1));
        m_thirdRows.push_back(cells);
    }
    layout->setColumnStretch(2, 1);
    return box;
}

QWidget *EditionForm::tournamentView() const
{
    return m_scroll->widget();
}

void EditionForm::arrange()
{
    if (!m_scroll || m_groupBoxes.empty())
        return;
    const int available = m_scroll->viewport()->width() - 16;
    int groupWidth = 0;
    for (QWidget *box : m_groupBoxes)
        groupWidth = std::max(groupWidth, box->sizeHint().width());
    groupWidth += m_groupGrid->horizontalSpacing();
    const int treeWidth = m_knockoutPanel->sizeHint().width() + m_mainLayout->spacing();
    // Side by side where two columns of groups fit beside the tree; else the groups above the tree,
    // so that the window scrolls one way only.
    const bool sideBySide = available >= treeWidth + 2 * groupWidth;
    int columns = sideBySide ? (available - treeWidth) / groupWidth : available / std::max(groupWidth, 1);
    columns = std::clamp(columns, 1, std::max(1, int(m_groupBoxes.size())));
    m_mainLayout->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (columns == m_groupColumns)
        return;
    m_groupColumns = columns;
    for (QWidget *box : m_groupBoxes)
        m_groupGrid->removeWidget(box);
    for (size_t k = 0; k < m_groupBoxes.size(); ++k)
        m_groupGrid->addWidget(m_groupBoxes[k], int(k) / columns, int(k) % columns, Qt::AlignTop);
}

bool EditionForm::eventFilter(QObject *watched, QEvent *event)
{
    if (m_scroll && watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        arrange();
    return QMainWindow::eventFilter(watched, event);
}

void EditionForm::pushUndo()
{
    m_undo.push_back(m_tournament->boxes());
    m_redo.clear();
}

void EditionForm::edited(int number, int side, bool penalty, const QString &typed)
{
    // A run of typing into one box is one step to undo.
    const int box = (number * 2 + (side - 1)) * 2 + (penalty ? 1 : 0);
    if (box != m_typingBox || m_undo.empty())
        pushUndo();
    m_typingBox = box;
    if (penalty)
        m_tournament->setPenalty(number, side, typed);
    else
        m_tournament->setScore(number, side, typed);
    refresh();
}

void EditionForm::undo()
{
    if (m_undo.empty())
        return;
    m_redo.push_back(m_tournament->boxes());
    m_tournament->setBoxes(m_undo.back());
    m_undo.pop_back();
    m_typingBox = -1;
    refresh();
}

void EditionForm::redo()
{
    if (m_redo.empty())
        return;
    m_undo.push_back(m_tournament->boxes());
    m_tournament->setBoxes(m_redo.back());
    m_redo.pop_back();
    m_typingBox = -1;
    refresh();
}

void EditionForm::refresh()
{
    const editions::Edition &edition = m_tournament->edition();
    const int lang = m_preferences.language;
    auto teamName = [&](int team) { return team < 0 ? QString() : edition.teams[team].name.in(lang); };
    for (const editions::Match &match : edition.matches) {
        MatchWidgets &m = m_matches[size_t(match.number - 1)];
        const MatchBoxes &b = m_tournament->boxes(match.number);
        const bool knockout = match.group.isNull();
        const int winner = m_tournament->winnerSide(match.number);
        for (int s = 0; s < 2; ++s) {
            if (m.score[s]->text() != b.score[s])
                m.score[s]->setText(b.score[s]);
            if (!knockout)
                continue;
            const int team = m_tournament->team(match.number, s + 1);
            m.name[s]->setEnabled(team >= 0);
            QFont f = m.name[s]->font();
            f.setBold(winner == s + 1);
            m.name[s]->setFont(f);
            setName(m.name[s], team >= 0 ? teamName(team) : ruleText(match.sides[s]));
            m.score[s]->setEnabled(m_tournament->open(match.number));
            if (m.penalty[s]->text() != b.penalty[s])
                m.penalty[s]->setText(b.penalty[s]);
            m.penalty[s]->setVisible(m_tournament->penaltiesOpen(match.number));
        }
    }
    // The tables, the places that go through marked.
    const int qualify = edition.thirds.qualify;
    QSet<int> bestThirds;
    for (int k = 0; k < qualify && k < m_tournament->thirds().count; ++k)
        bestThirds.insert(m_tournament->thirds().rows[size_t(k)].group);
    for (int g = 0; g < m_tournament->groupCount(); ++g) {
        const ranking::GroupTable &table = m_tournament->group(g).table;
        for (int place = 0; place < table.teamCount && place < int(m_groups[size_t(g)].rows.size()); ++place) {
            const ranking::Row &r = table.rows[size_t(place)];
            auto &cells = m_groups[size_t(g)].rows[size_t(place)];
            const bool through = place < 2 || (place == 2 && bestThirds.contains(g));
            QFont f = cells[0]->font();
            f.setBold(through);
            cells[0]->setFont(f);
            setName(cells[0], teamName(m_tournament->teamAt(g, place + 1)));
            // What separates the team from its neighbour, after its whole name where it is cut.
            const QString hint = lang::editionGroupHint(*m_tournament, g, place + 1, lang);
            const QString whole = cells[0]->toolTip();
            cells[0]->setToolTip(whole.isEmpty() || hint.isEmpty() ? QString(whole + hint) : QString(whole + u'\n' + hint));
            const std::int32_t figures[8] = {r.points, r.played, r.wins, r.draws, r.losses, r.goalsFor,
                                             r.goalsAgainst, r.goalDifference()};
            for (int c = 0; c < 8; ++c) {
                const std::int32_t v = figures[c];
                cells[size_t(c + 1)]->setText(r.played == 0 ? QString()
                                                            : (c == 7 && v > 0 ? u"+"_s : QString()) + QString::number(v));
            }
        }
    }
    if (qualify > 0) {
        const ranking::ThirdsTable &thirds = m_tournament->thirds();
        for (int k = 0; k < int(m_thirdRows.size()); ++k) {
            auto &cells = m_thirdRows[size_t(k)];
            if (k >= thirds.count) {
                for (QLabel *cell : cells)
                    cell->clear();
                continue;
            }
            const ranking::ThirdRow &t = thirds.rows[size_t(k)];
            const QChar letter = m_tournament->group(t.group).letter;
            cells[0]->setText(QString::number(k + 1));
            cells[1]->setText(letter);
            setName(cells[2], teamName(m_tournament->teamAt(t.group, 3)));
            cells[3]->setText(QString::number(t.row.points));
            const std::int32_t dif = t.row.goalDifference();
            cells[4]->setText((dif > 0 ? u"+"_s : QString()) + QString::number(dif));
            cells[5]->setText(QString::number(t.row.goalsFor));
            const bool through = k < qualify;
            QString hint = text(lang::EditionThirdOutText, m_preferences.language);
            if (through) {
                const int col = int(m_tournament->allocation().indexOf(letter));
                hint = text(lang::EditionThirdGoesToText, m_preferences.language)
                           .arg(col >= 0 ? edition.thirds.columns.value(col) : 0);
            }
            hint += u'\n' + lang::editionThirdHint(*m_tournament, k + 1, lang);
            for (QLabel *cell : cells) {
                QFont f = cell->font();
                f.setBold(through);
                cell->setFont(f);
                cell->setToolTip(hint);
            }
        }
    }
    m_champion->setText(teamName(m_tournament->champion()));
    m_undoAction->setEnabled(!m_undo.empty());
    m_redoAction->setEnabled(!m_redo.empty());
    m_scoring->refresh();
    highlightFavourite(m_scroll->widget(), editionFavoriteName(edition, m_preferences.favorite, lang));
    updateTitle();
    Q_EMIT refreshed();
}

void EditionForm::retranslate()
{
    const int lang = m_preferences.language;
    const editions::Edition &edition = m_tournament->edition();
    for (const auto &[action, caption] : m_textActions)
        action->setText(text(*static_cast<const lang::Trilingual *>(caption), lang));
    for (const auto &[menu, caption] : m_textMenus)
        menu->setTitle(text(*static_cast<const lang::Trilingual *>(caption), lang));
    for (int g = 0; g < m_tournament->groupCount(); ++g) {
        GroupWidgets &w = m_groups[size_t(g)];
        w.title->setText(text(lang::GroupWordTable, lang) + m_tournament->group(g).letter);
        for (int c = 0; c < 8; ++c)
            w.headings[size_t(c)]->setText(text(lang::HeadingTable[size_t(c)], lang));
    }
    for (size_t k = 0; k < m_stageTitles.size(); ++k) {
        const editions::Stage *stage = edition.stage(m_stageIds[k]);
        m_stageTitles[k]->setText(stage ? stage->name.in(lang) : QString());
    }
    if (m_thirdsTitle) {
        m_thirdsTitle->setText(text(lang::EditionThirdsHeadingText, lang));
        // Points, goal difference, goals scored: the group tables' first, last and sixth columns.
        constexpr size_t columns[] = {0, 7, 5};
        for (size_t c = 0; c < m_thirdsHeadings.size(); ++c)
            m_thirdsHeadings[c]->setText(text(lang::HeadingTable[columns[c]], lang));
    }
    m_championTitle->setText(text(lang::EditionChampionText, lang));
    for (const editions::Match &match : edition.matches) {
        MatchWidgets &m = m_matches[size_t(match.number - 1)];
        if (match.group.isNull())
            continue;
        for (int s = 0; s < 2; ++s) {
            const editions::Team *team = edition.team(match.sides[s].team);
            setName(m.name[s], team ? team->name.in(lang) : QString());
        }
    }
    // The kick-off in the zone the schedule shows: the user's, or each venue's local time.
    const std::optional<QTimeZone> zone = lang::kickoffZone(m_preferences.kickoffZone);
    const QLocale locale(lang == 1 ? QLocale::Spanish : lang == 2 ? QLocale::French : QLocale::English);
    const QString hint = text(zone ? lang::EditionMatchHintInZone : lang::EditionMatchHint, lang);
    for (const editions::Match &match : edition.matches) {
        const editions::Venue *venue = edition.venue(match.venue);
        if (!venue)
            continue;
        const QDateTime shown = match.kickoff.toTimeZone(zone ? *zone : QTimeZone(venue->timeZone.toUtf8()));
        m_matches[size_t(match.number - 1)].frame->setToolTip(
            hint.arg(match.number)
                .arg(locale.toString(shown, QLocale::ShortFormat), venue->stadium.in(lang), venue->city.in(lang)));
    }
    refresh();
}

void EditionForm::exportTo(const QString &title, const QString &filter, const QString &suffix,
                           const std::function<QByteArray()> &content)
{
    const int lang = m_preferences.language;
    const QString base = QFileInfo(m_path).completeBaseName();
    const QString path = m_prompter->chooseFile(
        this, {FileDialogKind::Save, title, filter, QFileInfo(m_path).absoluteDir().filePath(base + suffix)});
    if (path.isEmpty())
        return;
    // Never in the place of the results file, nor into a pipe the window would wait on.
    const files::WriteResult written = files::writeOutput(path, content(), {m_path, false});
    if (written.refusal == files::Refusal::ResultsFile)
        m_prompter->showError(this, text(lang::ExportOverResultsText, lang).arg(shownPath(m_path)));
    else if (written.refusal == files::Refusal::SpecialFile)
        m_prompter->showError(this, text(lang::OutputSpecialFileText, lang).arg(shownPath(path)));
    else if (!written)
        m_prompter->showError(this, written.detailedMessage());
}

void EditionForm::setLanguage(int language)
{
    m_preferences.language = language;
    if (auto *item = findChild<QAction *>(u"EditionLanguage%1"_s.arg(column(language))))
        item->setChecked(true);
    retranslate();
}

void EditionForm::setPreferences(const results::EditionPreferences &preferences)
{
    m_preferences = preferences;
    setLanguage(preferences.language);
}

void EditionForm::updateTitle()
{
    const int lang = m_preferences.language;
    QString title = text(lang::TitlePrefixTable, lang) + m_tournament->edition().title.in(lang) + u" - "_s
                    + QFileInfo(m_path).fileName();
    if (m_readOnly)
        title += u' ' + text(lang::ReadOnlyTitleText, lang);
    setWindowTitle(title + u"[*]"_s);
    setWindowModified(isModified());
}

bool EditionForm::writeTo(const QString &path)
{
    const QByteArray content = m_scoring->withScheme(
        results::editionFileContent(m_tournament->edition(), m_tournament->boxes(), m_preferences, m_diskContent));
    const files::WriteResult written = files::writeFile(path, content);
    if (!written) {
        m_prompter->showError(this, written.detailedMessage());
        return false;
    }
    m_diskContent = content;
    m_savedBoxes = m_tournament->boxes();
    m_savedPreferences = m_preferences;
    m_scoring->saved();
    updateTitle();
    return true;
}

bool EditionForm::save()
{
    const int lang = m_preferences.language;
    if (m_readOnly) {
        // Another window holds the file: its results are not written over.
        if (m_lock.acquire(m_path) == FileLock::Outcome::HeldElsewhere) {
            if (m_prompter->choose(this, text(lang::ReadOnlySaveText, lang).arg(shownPath(m_path)),
                                   {text(lang::SaveAsButtonText, lang)}, 0)
                != 0)
                return false;
            return saveAs();
        }
        m_readOnly = false;
    }
    QByteArray onDisk;
    bool exists = false;
    if (const std::optional<QString> why = whyNotReplaceable(m_path, m_tournament->edition().id, &onDisk, &exists)) {
        m_prompter->showError(this, files::unableToWriteMessage(m_path) + u": "_s + *why);
        return false;
    }
    if (exists && onDisk != m_diskContent) {
        // Someone wrote the file since: their results are not replaced without a word.
        const int answer = m_prompter->choose(this, text(lang::ChangedOnDiskText, lang).arg(shownPath(m_path)),
                                              {text(lang::OverwriteButtonText, lang), text(lang::SaveAsButtonText, lang)},
                                              1);
        if (answer == 1)
            return saveAs();
        if (answer != 0)
            return false;
    }
    return writeTo(m_path);
}

bool EditionForm::saveAs()
{
    const int lang = m_preferences.language;
    const QString path = m_prompter->chooseFile(
        this, {FileDialogKind::Save, lang::SaveResultsDialog.title.text(column(lang)),
               lang::SaveResultsDialog.filter.text(column(lang)), m_path});
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).absoluteFilePath() != QFileInfo(m_path).absoluteFilePath()
        && FileLock::heldElsewhere(path)) {
        m_prompter->showError(this, text(lang::SaveAsLockedText, lang).arg(shownPath(path)));
        return false;
    }
    // Another edition's file, or 2002's, is never replaced by this one; nor a pipe, which would
    // leave the window waiting on a reader.
    QByteArray existing;
    if (const std::optional<QString> why = whyNotReplaceable(path, m_tournament->edition().id, &existing)) {
        m_prompter->showError(this, files::unableToWriteMessage(path) + u": "_s + *why);
        return false;
    }
    if (!writeTo(path))
        return false;
    m_path = path;
    m_readOnly = m_lock.acquire(path) == FileLock::Outcome::HeldElsewhere;
    updateTitle();
    return true;
}

void EditionForm::showNeeds(int team)
{
    TNeedsForm dialog(*m_tournament, team, text(lang::TitlePrefixTable, m_preferences.language),
                      m_preferences.language, this);
    m_prompter->execDialog(dialog);
}

QMenu *EditionForm::teamNameMenu(QLabel *label)
{
    auto *menu = new QMenu(this);
    for (int g = 0; g < int(m_groups.size()); ++g) {
        for (int place = 0; place < int(m_groups[size_t(g)].rows.size()); ++place) {
            if (m_groups[size_t(g)].rows[size_t(place)][0] != label)
                continue;
            const int team = m_tournament->teamAt(g, place + 1);
            QAction *needs = menu->addAction(lang::NeedsCaptionTable[0].caption.text(column(m_preferences.language)));
            needs->setObjectName(u"EditionTeamNeeds"_s);
            connect(needs, &QAction::triggered, this, [this, team] { showNeeds(team); });
        }
    }
    return menu;
}

bool EditionForm::commitSession(const std::function<bool()> &mayAsk)
{
    if (!isModified())
        return true;
    if (mayAsk())
        return close();
    const QString beside = files::unsavedCopyPath(m_path);
    const files::WriteResult written = files::writeFile(
        beside, m_scoring->withScheme(
                    results::editionFileContent(m_tournament->edition(), m_tournament->boxes(), m_preferences, m_diskContent)));
    if (!written)
        qWarning("%s", qUtf8Printable(written.detailedMessage()));
    return true;
}

void EditionForm::closeEvent(QCloseEvent *event)
{
    // Asked from outside (a logout, a kill) while one of the window's dialogs is open: the dialog
    // closes first, as Cancel, and the window once the dialog's event loop has returned. Deleted
    // under that loop, the window would take the menu that opened the dialog with it.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        QWidget *owner = modal->parentWidget();
        while (owner && owner != this)
            owner = owner->parentWidget();
        if (owner) {
            event->ignore();
            modal->close();
            QTimer::singleShot(0, this, &QWidget::close);
            return;
        }
    }
    if (isModified()) {
        const Answer answer = m_prompter->askYesNoCancel(this, text(lang::EditionCloseQuestion, m_preferences.language));
        if (answer == Answer::Cancel || (answer == Answer::Yes && !save())) {
            event->ignore();
            return;
        }
    }
    m_lock.release();
    event->accept();
}

EditionForm *EditionForm::openFile(const QString &path, std::shared_ptr<Prompter> prompter, QWidget *parent,
                                   int language)
{
    // The file read once; only the edition it names is loaded.
    const results::EditionFile file = results::readEditionResultsWith(
        path, [](int id) { return editions::loadCatalogue(id).editions; });
    if (!file.error.isEmpty()) {
        prompter->showError(parent, file.error);
        return nullptr;
    }
    if (file.editionId == results::FirstEdition) {
        prompter->showError(parent, text(lang::EditionOpen2002Text, language).arg(shownPath(path)));
        return nullptr;
    }
    auto *form = new EditionForm(QFileInfo(path).absoluteFilePath(), file, prompter, parent);
    form->setWindowFlag(Qt::Window);
    // The whole screen, as the main window takes it (a desktop without a window manager ignores
    // a request to maximize).
    if (const QScreen *screen = form->screen())
        form->setGeometry(screen->availableGeometry());
    form->showMaximized();
    // What the file's scheme holds that is not taken, told as a 2002 file's; the window opens all the same.
    if (const QString told = scoring::schemeProblemsMessage(path, file.content, file.preferences.language);
        !told.isEmpty())
        prompter->showError(form, told);
    if (form->isReadOnly()) {
        FileLock::Holder holder;
        FileLock::heldElsewhere(path, &holder);
        prompter->showInformation(form, text(lang::LockedText, language)
                                            .arg(shownPath(path), text(lang::LockHolderText, language).arg(holder.pid)));
    }
    return form;
}

EditionForm::NewFile EditionForm::newFile(QWidget *parent, Prompter &prompter, int language)
{
    const editions::Catalogue catalogue = editions::loadCatalogue();
    if (catalogue.editions.isEmpty())
        return {};
    QDialog dialog(parent);
    dialog.setObjectName(u"NewEditionDlg"_s);
    dialog.setWindowTitle(text(lang::EditionNewTitle, language));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(text(lang::EditionNewLabel, language), &dialog));
    auto *list = new QListWidget(&dialog);
    list->setObjectName(u"EditionList"_s);
    for (const editions::Edition &e : catalogue.editions) {
        auto *item = new QListWidgetItem(e.name.in(language), list);
        item->setData(Qt::UserRole, e.id);
    }
    // The newest is the one most people want.
    list->setCurrentRow(list->count() - 1);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    if (prompter.execDialog(dialog) != QDialog::Accepted || !list->currentItem())
        return {};
    const int id = list->currentItem()->data(Qt::UserRole).toInt();
    const editions::Edition *edition = nullptr;
    for (const editions::Edition &e : catalogue.editions) {
        if (e.id == id)
            edition = &e;
    }
    const QString path = prompter.chooseFile(
        parent, {FileDialogKind::Save, text(lang::EditionNewSaveTitle, language),
                 lang::SaveResultsDialog.filter.text(column(language)),
                 QDir::home().filePath(QString::number(id) + u".ini"_s), u"NewFileDlg"_s});
    if (path.isEmpty() || !edition)
        return {};
    // 2002's empty file is written as the program always wrote it, with no edition named.
    const QByteArray content =
        edition->id == results::FirstEdition
            ? ResultsFile::emptyFileContent()
            : results::editionFileContent(*edition, EditionBoxes(size_t(edition->matches.size())), {language});
    const files::WriteResult made = files::createFile(path, content);
    if (made.refusal == files::Refusal::Exists) {
        prompter.showError(parent, text(lang::EditionNewFileExistsText, language).arg(shownPath(path)));
        return {};
    }
    if (!made) {
        prompter.showError(parent, made.detailedMessage());
        return {};
    }
    return {QFileInfo(path).absoluteFilePath(), id};
}

} // namespace pronosto::ui
