// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window of another edition, used as a person would: File > New in the main window, scores typed
// with the tables, the best thirds and the tree following, saved, undone, in three languages; and
// never writing over someone else's changes.

#include "uitestsupport.h"
#include "../support/editions.h"

#include "persistence/editionresults.h"
#include "persistence/inidocument.h"
#include "persistence/resultsfile.h"
#include "scoring/pool.h"
#include "lang/editiontexts.h"
#include "ui/editionform.h"
#include "ui/scoreedit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::ui;
using namespace pronosto::ui::testing;

namespace {

const editions::Edition &edition(int year)
{
    return pronosto::testing::shippedEdition(year);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void type(QWidget *root, const QString &box, const QString &keys)
{
    auto *edit = root->findChild<ScoreEdit *>(box);
    if (!edit)
        qFatal("no box %s", qUtf8Printable(box));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

QString label(QWidget *root, const QString &name)
{
    auto *l = root->findChild<QLabel *>(name);
    if (!l)
        qFatal("no label %s", qUtf8Printable(name));
    return l->toolTip().isEmpty() || !l->text().endsWith(QChar(0x2026)) ? l->text() : l->toolTip();
}

void trigger(QWidget *root, const QString &action)
{
    auto *a = root->findChild<QAction *>(action);
    if (!a)
        qFatal("no action %s", qUtf8Printable(action));
    a->trigger();
}

EditionForm *editionWindow(QWidget *parent)
{
    const auto forms = parent->findChildren<EditionForm *>();
    return forms.isEmpty() ? nullptr : forms.constLast();
}

// Every group of 2026 as the model test plays it: the earlier in the draw wins 1-0, the second
// beats the fourth 2-0, and the third and fourth draw 1-1 in groups A to D: the eight best thirds
// come from E to L and the allocation row is EJIFHGLK.
QString groupScore(int p1, int p2, bool drawn, int side)
{
    const int low = std::min(p1, p2);
    const int high = std::max(p1, p2);
    int a = 1, b = 0;
    if (low == 1 && high == 3)
        a = 2;
    if (low == 2 && high == 3 && drawn)
        b = 1;
    const bool lowFirst = p1 < p2;
    return QString::number((side == 1) == lowFirst ? a : b);
}

} // namespace

class TestUiEditions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newPredictionTypedSavedAndUndone();
    void openFromTheMainWindowKeepsItsFile();
    void aSchemeValueNotTakenIsTold_data();
    void aSchemeValueNotTakenIsTold();
    void threeLanguages();
    void fillInClearAndUndo();
    void exportsNeverTakeTheResultsFile();
    void whatATeamNeeds();
    void closingTheMainWindowAsksForEveryEdition();
    void neverWritesOverAnotherWindowsChanges();
    void keepsWhatElseTheFileHolds();
    void saveAsRefusesWhatItMayNotReplace_data();
    void saveAsRefusesWhatItMayNotReplace();
    void showsEveryBoxOnTheScreensItIsMadeFor_data();
    void showsEveryBoxOnTheScreensItIsMadeFor();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestUiEditions::init()
{
    m_fixture = std::make_unique<WindowFixture>();
}

void TestUiEditions::cleanup()
{
    m_fixture.reset();
}

void TestUiEditions::newPredictionTypedSavedAndUndone()
{
    WindowFixture &f = *m_fixture;
    f.writeCompleteTournament();
    TMainForm &main = f.build();
    const QByteArray mainFile = readAll(f.resultsPath());
    const QString path = f.dir.filePath(u"cup 2026.ini"_s);
    QString offered;
    f.prompter->dialogHandler = [&offered](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>(u"EditionList"_s);
        offered = list->currentItem()->text(); // the newest, chosen for the user
        return int(QDialog::Accepted);
    };
    f.prompter->fileNames << path;
    trigger(&main, u"New1"_s);
    QCOMPARE(f.prompter->dialogsRun, QStringList{u"NewEditionDlg"_s});
    QCOMPARE(offered, u"2026 FIFA World Cup"_s);
    EditionForm *form = editionWindow(&main);
    QVERIFY(form);
    QCOMPARE(results::editionOf(readAll(path)), 2026);
    QVERIFY(!form->isModified());

    // Every group match typed, box by box.
    const EditionTournament &t = form->tournament();
    for (int g = 0; g < t.groupCount(); ++g) {
        for (int number : t.group(g).matches) {
            const editions::Match &m = t.edition().matches[number - 1];
            const int p1 = int(t.group(g).teams.indexOf(int(std::find_if(t.edition().teams.begin(), t.edition().teams.end(),
                                                                         [&](const auto &team) { return team.id == m.sides[0].team; })
                                                            - t.edition().teams.begin())));
            const int p2 = int(t.group(g).teams.indexOf(int(std::find_if(t.edition().teams.begin(), t.edition().teams.end(),
                                                                         [&](const auto &team) { return team.id == m.sides[1].team; })
                                                            - t.edition().teams.begin())));
            for (int side = 1; side <= 2; ++side)
                type(form, u"Match%1Score%2"_s.arg(number).arg(side), groupScore(p1, p2, g < 4, side));
        }
    }
    QVERIFY(form->isModified());
    QVERIFY(shownTitle(*form).contains(u'*'));
    // Group A's table and the round of 32: the winner of A meets the third of E in match 79.
    const QString mexico = u"Mexico"_s;
    QCOMPARE(label(form, u"GroupAPlace1"_s), mexico);
    const QString thirdOfE = label(form, u"GroupEPlace3"_s);
    QCOMPARE(QStringList({label(form, u"Match79Name1"_s), label(form, u"Match79Name2"_s)}),
             (QStringList{mexico, thirdOfE}));
    QCOMPARE(label(form, u"Third1"_s), label(form, u"GroupEPlace3"_s));
    // Its figures are named as over the group tables: points, goal difference, goals scored.
    QCOMPARE(QStringList({label(form, u"ThirdsHeading1"_s), label(form, u"ThirdsHeading2"_s),
                          label(form, u"ThirdsHeading3"_s)}),
             (QStringList{u"Pts"_s, u"Dif"_s, u"GF"_s}));

    // A level knockout score opens the shoot-out; the shoot-out decides who goes on.
    auto *pk = form->findChild<ScoreEdit *>(u"Match79Pk1"_s);
    QVERIFY(!pk->isVisibleTo(form));
    type(form, u"Match79Score1"_s, u"1"_s);
    type(form, u"Match79Score2"_s, u"1"_s);
    QVERIFY(pk->isVisibleTo(form));
    type(form, u"Match79Pk1"_s, u"3"_s);
    type(form, u"Match79Pk2"_s, u"4"_s);
    const editions::Match &r16 = *std::find_if(t.edition().matches.begin(), t.edition().matches.end(), [](const auto &m) {
        return m.sides[0].kind == editions::Side::Kind::Winner && (m.sides[0].match == 79 || m.sides[1].match == 79);
    });
    const int side = r16.sides[0].match == 79 ? 1 : 2;
    QCOMPARE(label(form, u"Match%1Name%2"_s.arg(r16.number).arg(side)), thirdOfE);

    // Saved: the file holds what was typed, and reads back as it stands.
    trigger(form, u"EditionSave"_s);
    QVERIFY(!form->isModified());
    IniDocument ini;
    ini.load(readAll(path));
    QVERIFY(results::editionBoxes(ini, t.edition()) == t.boxes());
    QVERIFY(!shownTitle(*form).contains(u'*'));
    // Undo takes back the last box typed, then the one before.
    trigger(form, u"EditionUndo"_s);
    QCOMPARE(t.boxes(79).penalty[1], QString());
    QCOMPARE(label(form, u"Match%1Name%2"_s.arg(r16.number).arg(side)), u"W79"_s);
    trigger(form, u"EditionRedo"_s);
    QCOMPARE(t.boxes(79).penalty[1], u"4"_s);
    QVERIFY(!form->isModified());
    // The main window kept its own file.
    QCOMPARE(readAll(f.resultsPath()), mainFile);
}

void TestUiEditions::openFromTheMainWindowKeepsItsFile()
{
    WindowFixture &f = *m_fixture;
    f.writeCompleteTournament();
    TMainForm &main = f.build();
    const QString mainTitle = main.windowTitle();
    const editions::Edition e2022 = edition(2022);
    EditionBoxes boxes(size_t(e2022.matches.size()));
    boxes[0].score[0] = u"0"_s; // Qatar 0-2 Ecuador
    boxes[0].score[1] = u"2"_s;
    const QString path = f.dir.filePath(u"qatar.ini"_s);
    writeAll(path, results::editionFileContent(e2022, boxes, {}));
    f.prompter->fileNames << path;
    trigger(&main, u"OpenFile1"_s);
    EditionForm *form = editionWindow(&main);
    QVERIFY(form);
    QCOMPARE(form->tournament().edition().id, 2022);
    QCOMPARE(label(form, u"GroupAPlace1"_s), u"Ecuador"_s);
    QVERIFY(form->windowTitle().startsWith(u"Pronosto - "_s));
    QVERIFY(form->windowTitle().contains(u"qatar.ini"_s));
    QCOMPARE(main.windowTitle(), mainTitle);
    QCOMPARE(f.prompter->errors, QStringList());
}

void TestUiEditions::aSchemeValueNotTakenIsTold_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("entry"); // the one not taken, on the section's second line
    QTest::newRow("2002") << 2002 << "[SCORING]\nExact=x\n"_ba << u"Exact=x"_s;
    QTest::newRow("2026") << 2026 << "[SCORING]\nExact=x\n"_ba << u"Exact=x"_s;
    QTest::newRow("2026, the round of 32") << 2026 << "[SCORING]\nRound32Team=1000\n"_ba << u"Round32Team=1000"_s;
}

// Opened from the main window, a file whose scheme holds a value that is not a whole number of
// points in range says so in the same words for every edition, and opens all the same.
void TestUiEditions::aSchemeValueNotTakenIsTold()
{
    QFETCH(int, year);
    QFETCH(QByteArray, section);
    QFETCH(QString, entry);
    WindowFixture &f = *m_fixture;
    f.writeCompleteTournament();
    TMainForm &main = f.build();
    const QByteArray content =
        year == 2002 ? readAll(scoring::actualResultsPath())
                     : results::editionFileContent(edition(year), EditionBoxes(size_t(edition(year).matches.size())), {});
    QVERIFY(content.endsWith('\n'));
    const QString path = f.dir.filePath(u"scheme.ini"_s);
    writeAll(path, content + section);
    f.prompter->fileNames << path;
    trigger(&main, u"OpenFile1"_s);

    QCOMPARE(f.prompter->errors.size(), 1);
    // 2002's window goes on to say where its first save keeps the file.
    QCOMPARE(f.prompter->errors.first().split(u'\n').mid(0, 2),
             (QStringList{u"Some lines of %1 could not be read, so what they hold is not in the boxes:"_s.arg(
                              QDir::toNativeSeparators(path)),
                          u"line %1: \"%2\" is not a whole number of points from 0 to 999"_s.arg(
                              content.count('\n') + 2).arg(entry)}));
    if (year == 2002) {
        QVERIFY(main.windowTitle().contains(u"scheme.ini"_s));
    } else {
        EditionForm *form = editionWindow(&main);
        QVERIFY(form);
        QCOMPARE(form->tournament().edition().id, year);
        QCOMPARE(f.prompter->errors.first().count(u'\n'), 1);
    }
}

void TestUiEditions::threeLanguages()
{
    WindowFixture &f = *m_fixture;
    f.writeCompleteTournament();
    TMainForm &main = f.build();
    const editions::Edition e2026 = edition(2026);
    const QString path = f.dir.filePath(u"lang.ini"_s);
    writeAll(path, results::editionFileContent(e2026, EditionBoxes(size_t(e2026.matches.size())), {2}));
    f.prompter->fileNames << path;
    trigger(&main, u"OpenFile1"_s);
    EditionForm *form = editionWindow(&main);
    QVERIFY(form);
    // The file's language, French: the group, the stage and the team names.
    const struct
    {
        int language;
        QString group;
        QString stage;
        QString team;
    } rows[] = {{2, u"Groupe A"_s, e2026.stage(u"round32"_s)->name.fr, e2026.team(u"south-africa"_s)->name.fr},
                {1, u"Grupo A"_s, e2026.stage(u"round32"_s)->name.es, e2026.team(u"south-africa"_s)->name.es},
                {0, u"Group A"_s, u"Round of 32"_s, u"South Africa"_s}};
    for (const auto &row : rows) {
        if (row.language != form->language())
            form->setLanguage(row.language);
        QCOMPARE(form->findChild<QWidget *>(u"GroupAPanel"_s)->findChildren<QLabel *>().constFirst()->text(), row.group);
        QCOMPARE(form->findChild<QLabel *>(u"Stage_round32"_s)->text(), row.stage);
        QCOMPARE(label(form, u"Match1Name2"_s), row.team);
    }
    QVERIFY(QString(e2026.team(u"south-africa"_s)->name.fr) != u"South Africa"_s);
}

void TestUiEditions::fillInClearAndUndo()
{
    WindowFixture &f = *m_fixture;
    const editions::Edition e2022 = edition(2022);
    const QString path = f.dir.filePath(u"fill.ini"_s);
    writeAll(path, results::editionFileContent(e2022, EditionBoxes(size_t(e2022.matches.size())), {}));
    const results::EditionFile file = results::readEditionResults(path, {e2022});
    EditionForm form(path, file, f.prompter);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    trigger(&form, u"EditionFillIn"_s);
    QCOMPARE(form.findChild<QLabel *>(u"EditionChampion"_s)->text(), u"Argentina"_s);
    QCOMPARE(label(&form, u"Match64Name2"_s), u"France"_s);
    QVERIFY(form.findChild<ScoreEdit *>(u"Match64Pk1"_s)->isVisibleTo(&form));
    // The actual results scored against themselves earn all they allow: 64 exact scores.
    trigger(&form, u"EditionScore"_s);
    const QRegularExpression card(u"earns (\\d+) points of the (\\d+) .*: 64 exact scores"_s);
    const QRegularExpressionMatch scored = card.match(f.prompter->infos.constLast());
    QVERIFY2(scored.hasMatch(), qPrintable(f.prompter->infos.constLast()));
    QCOMPARE(scored.captured(1), scored.captured(2));
    // Clear All asks; No keeps everything.
    f.prompter->answers << Answer::No << Answer::Yes;
    trigger(&form, u"EditionClear"_s);
    QCOMPARE(form.findChild<QLabel *>(u"EditionChampion"_s)->text(), u"Argentina"_s);
    trigger(&form, u"EditionClear"_s);
    QCOMPARE(f.prompter->questions.size(), 2);
    QVERIFY(std::all_of(form.tournament().boxes().begin(), form.tournament().boxes().end(),
                        [](const MatchBoxes &b) { return b.isEmpty(); }));
    QCOMPARE(form.findChild<QLabel *>(u"EditionChampion"_s)->text(), QString());
    trigger(&form, u"EditionUndo"_s);
    QCOMPARE(form.findChild<QLabel *>(u"EditionChampion"_s)->text(), u"Argentina"_s);
    QVERIFY(form.tournament().boxes() == realResultBoxes(e2022));
    // Each menu's access keys are its own, in every language.
    for (int language = 0; language < 3; ++language) {
        form.setLanguage(language);
        for (QMenu *menu : form.menuBar()->findChildren<QMenu *>()) {
            QSet<QChar> taken;
            for (QAction *action : menu->actions()) {
                const QString caption = action->text();
                const qsizetype amp = caption.indexOf(u'&');
                if (amp < 0 || amp + 1 >= caption.size())
                    continue;
                const QChar key = caption[amp + 1].toLower();
                QVERIFY2(!taken.contains(key), qPrintable(caption));
                taken.insert(key);
            }
        }
    }
    form.setLanguage(0);
    f.prompter->answers << Answer::No;
}

void TestUiEditions::exportsNeverTakeTheResultsFile()
{
    WindowFixture &f = *m_fixture;
    const editions::Edition e2022 = edition(2022);
    const QString path = f.dir.filePath(u"export.ini"_s);
    writeAll(path, results::editionFileContent(e2022, realResultBoxes(e2022), {}));
    const QByteArray saved = readAll(path);
    const results::EditionFile file = results::readEditionResults(path, {e2022});
    EditionForm form(path, file, f.prompter);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    const struct
    {
        const char *action;
        const char *name;
        QByteArray start; // how the file begins
    } exports[] = {{"EditionExportCalendar", "cup.ics", "BEGIN:VCALENDAR"},
                   {"EditionExportReport", "cup.txt", "Pronosto - " + e2022.name.en.toUtf8()},
                   {"EditionExportPdf", "cup.pdf", "%PDF"},
                   {"EditionExportPicture", "cup.png", "\x89PNG"}};
    for (const auto &e : exports) {
        const QString out = f.dir.filePath(QString::fromLatin1(e.name));
        f.prompter->fileNames << out;
        trigger(&form, QString::fromLatin1(e.action));
        QVERIFY2(readAll(out).startsWith(e.start), e.action);
        // Aimed at the results file itself: refused, the file as it was.
        f.prompter->fileNames << path;
        trigger(&form, QString::fromLatin1(e.action));
        QCOMPARE(readAll(path), saved);
        QVERIFY(f.prompter->errors.constLast().contains(u"is your results file"_s));
    }
    QVERIFY(readAll(f.dir.filePath(u"cup.txt"_s)).contains("ARGENTINA"));
}

// Group A of 2026 before its last round, as it really stood (the real results of its first four
// matches): View > What Does My Team Need? answers for Mexico, the first team, with the best thirds.
void TestUiEditions::whatATeamNeeds()
{
    WindowFixture &f = *m_fixture;
    const editions::Edition e2026 = edition(2026);
    EditionBoxes boxes(size_t(e2026.matches.size()));
    const EditionBoxes real = realResultBoxes(e2026);
    int played = 0;
    for (const editions::Match &m : e2026.matches) {
        if (m.group == u'A' && played < 4) {
            boxes[size_t(m.number - 1)] = real[size_t(m.number - 1)];
            ++played;
        }
    }
    const QString path = f.dir.filePath(u"needs.ini"_s);
    writeAll(path, results::editionFileContent(e2026, boxes, {}));
    EditionForm form(path, results::readEditionResults(path, {e2026}), f.prompter);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    QString answer;
    int rows = 0;
    f.prompter->dialogHandler = [&](QDialog &dialog) {
        answer = dialog.findChild<QLabel *>(u"NeedsAnswerLbl"_s)->text();
        rows = dialog.findChild<QTableWidget *>(u"NeedsTable"_s)->rowCount();
        return int(QDialog::Accepted);
    };
    trigger(&form, u"EditionNeeds"_s);
    QCOMPARE(f.prompter->dialogsRun.constLast(), u"NeedsForm"_s);
    QVERIFY2(answer.contains(u"Mexico"_s), qPrintable(answer));
    QVERIFY2(answer.contains(u"Third place"_s) || answer.contains(u"through"_s), qPrintable(answer));
    QCOMPARE(rows, 9); // two open matches: win, draw or loss in each
    // Nothing typed changed.
    QVERIFY(form.tournament().boxes() == boxes);
    // The same from a team name's menu in a group table: for the team standing there.
    QString chosen;
    f.prompter->dialogHandler = [&](QDialog &dialog) {
        chosen = dialog.findChild<QComboBox *>(u"NeedsTeamCB"_s)->currentText();
        return int(QDialog::Accepted);
    };
    auto *second = form.findChild<QLabel *>(u"GroupAPlace2"_s);
    std::unique_ptr<QMenu> menu(form.teamNameMenu(second));
    menu->findChild<QAction *>(u"EditionTeamNeeds"_s)->trigger();
    QCOMPARE(chosen, label(&form, u"GroupAPlace2"_s));
}

// Predictions typed in an edition's window are never lost with the main window: Exit asks that
// window first (Cancel keeps both open), and a session ending with nobody to ask keeps them beside
// the file.
void TestUiEditions::closingTheMainWindowAsksForEveryEdition()
{
    WindowFixture &f = *m_fixture;
    f.writeCompleteTournament();
    TMainForm &main = f.build();
    const editions::Edition e2026 = edition(2026);
    const QString path = f.dir.filePath(u"mine.ini"_s);
    writeAll(path, results::editionFileContent(e2026, EditionBoxes(size_t(e2026.matches.size())), {}));
    const QByteArray before = readAll(path);
    f.prompter->fileNames << path;
    trigger(&main, u"OpenFile1"_s);
    EditionForm *form = editionWindow(&main);
    QVERIFY(form);
    type(form, u"Match1Score1"_s, u"4"_s);

    QSignalSpy exited(&main, &TMainForm::exitConfirmed);
    f.prompter->answers << Answer::Cancel;
    trigger(&main, u"Exit1"_s);
    QCOMPARE(exited.count(), 0);
    QVERIFY(form->isVisible());
    QCOMPARE(f.prompter->questions.constLast(), lang::EditionCloseQuestion.text(0));

    QVERIFY(main.commitSession([] { return false; }));
    QCOMPARE(readAll(path), before);
    IniDocument ini;
    ini.load(readAll(f.dir.filePath(u"mine (unsaved).ini"_s)));
    QCOMPARE(results::editionBoxes(ini, e2026)[0].score[0], u"4"_s);
}

void TestUiEditions::neverWritesOverAnotherWindowsChanges()
{
    WindowFixture &f = *m_fixture;
    f.writeCompleteTournament();
    TMainForm &main = f.build();
    const editions::Edition e2026 = edition(2026);
    const QString path = f.dir.filePath(u"shared.ini"_s);
    writeAll(path, results::editionFileContent(e2026, EditionBoxes(size_t(e2026.matches.size())), {}));

    // A second window on the same file reads it only.
    f.prompter->fileNames << path << path;
    trigger(&main, u"OpenFile1"_s);
    EditionForm *first = editionWindow(&main);
    trigger(&main, u"OpenFile1"_s);
    EditionForm *second = editionWindow(&main);
    QVERIFY(first && second && first != second);
    QVERIFY(!first->isReadOnly());
    QVERIFY(second->isReadOnly());
    QVERIFY(second->windowTitle().contains(u"[read-only]"_s));
    QCOMPARE(f.prompter->infos.size(), 1);
    type(second, u"Match1Score1"_s, u"9"_s);
    f.prompter->choices << -1; // Save As? No.
    QVERIFY(!second->save());
    QCOMPARE(f.prompter->choiceOffers.constLast(), QStringList{u"Save &As..."_s});

    // Someone else writes the file; the first window's save asks before replacing it.
    type(first, u"Match1Score1"_s, u"3"_s);
    EditionBoxes theirs(size_t(e2026.matches.size()));
    theirs[1].score[0] = u"5"_s;
    const QByteArray written = results::editionFileContent(e2026, theirs, {});
    writeAll(path, written);
    f.prompter->choices << -1; // Cancel
    QVERIFY(!first->save());
    QCOMPARE(f.prompter->choiceOffers.constLast(), (QStringList{u"&Overwrite"_s, u"Save &As..."_s}));
    QCOMPARE(readAll(path), written);
    f.prompter->choices << 0; // Overwrite
    QVERIFY(first->save());
    IniDocument ini;
    ini.load(readAll(path));
    QCOMPARE(results::editionBoxes(ini, e2026)[0].score[0], u"3"_s);
    second->close();
    first->close();
}

// A section the program does not own (a user's notes, another tool's) stays through Save and
// Save As, as in 2002's files.
void TestUiEditions::keepsWhatElseTheFileHolds()
{
    WindowFixture &f = *m_fixture;
    const editions::Edition e2026 = edition(2026);
    const QString path = f.dir.filePath(u"mine.ini"_s);
    const QByteArray notes = "[MY NOTES]\nWho=Aunt Rosa\n";
    writeAll(path, results::editionFileContent(e2026, EditionBoxes(size_t(e2026.matches.size())), {}) + notes);
    EditionForm form(path, results::readEditionResults(path, {e2026}), f.prompter);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    type(&form, u"Match1Score1"_s, u"2"_s);
    QVERIFY(form.save());
    const QString copy = f.dir.filePath(u"copy.ini"_s);
    f.prompter->fileNames << copy;
    QVERIFY(form.saveAs());
    for (const QString &file : {path, copy}) {
        IniDocument ini;
        ini.load(readAll(file));
        QCOMPARE(ini.value(u"MY NOTES"_s, u"Who"_s), std::optional<QString>(u"Aunt Rosa"_s));
        QCOMPARE(results::editionBoxes(ini, e2026)[0].score[0], u"2"_s);
        QCOMPARE(results::editionOf(ini), 2026);
    }
}

void TestUiEditions::saveAsRefusesWhatItMayNotReplace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << u"fifo"_s << u"it is not a regular file"_s;
    QTest::newRow("folder") << u"folder"_s << u"it is a folder"_s;
    QTest::newRow("2002 file") << u"2002"_s << u"it holds predictions for another edition of the World Cup"_s;
    QTest::newRow("read-only file") << u"read-only"_s << u"Permission denied"_s;
}

// Save As onto what a results file may not replace says why and leaves both as they were: a pipe
// (written into, the window would wait on a reader for ever), a folder, another edition's file, a
// file without write permission.
void TestUiEditions::saveAsRefusesWhatItMayNotReplace()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    if (kind == u"read-only"_s && ::geteuid() == 0)
        QSKIP("the superuser may write any file");
    WindowFixture &f = *m_fixture;
    const editions::Edition e2026 = edition(2026);
    const QString path = f.dir.filePath(u"mine.ini"_s);
    writeAll(path, results::editionFileContent(e2026, EditionBoxes(size_t(e2026.matches.size())), {}));
    EditionForm form(path, results::readEditionResults(path, {e2026}), f.prompter);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    type(&form, u"Match1Score1"_s, u"2"_s);

    const QString target = f.dir.filePath(u"target"_s);
    QByteArray before;
    if (kind == u"fifo"_s) {
        QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (kind == u"folder"_s) {
        QVERIFY(QDir(f.dir.path()).mkdir(u"target"_s));
    } else {
        before = kind == u"2002"_s ? ResultsFile::emptyFileContent() : readAll(path);
        writeAll(target, before);
        if (kind == u"read-only"_s)
            QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
    }
    f.prompter->fileNames << target;
    QVERIFY(!form.saveAs());
    QCOMPARE(f.prompter->errors.constLast(),
             u"Unable to write to "_s + QDir::toNativeSeparators(target) + u": "_s + reason);
    QCOMPARE(form.path(), path);
    QVERIFY(form.isModified());
    const QFileInfo after(target);
    if (kind == u"fifo"_s)
        QVERIFY(!after.isFile() && after.exists());
    else if (kind == u"folder"_s)
        QVERIFY(after.isDir());
    else
        QCOMPARE(readAll(target), before);
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestUiEditions::showsEveryBoxOnTheScreensItIsMadeFor_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("scrolls");
    // 1920 by 1080 shows the 48 teams without scrolling; 1366 by 768 scrolls one way, down.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << false;
    QTest::newRow("1366x768") << QSize(1366, 768) << true;
}

void TestUiEditions::showsEveryBoxOnTheScreensItIsMadeFor()
{
    QFETCH(QSize, screen);
    QFETCH(bool, scrolls);
    WindowFixture &f = *m_fixture;
    const editions::Edition e2026 = edition(2026);
    const QString path = f.dir.filePath(u"screen.ini"_s);
    writeAll(path, results::editionFileContent(e2026, EditionBoxes(size_t(e2026.matches.size())), {}));
    const results::EditionFile file = results::readEditionResults(path, {e2026});
    EditionForm form(path, file, f.prompter);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.resize(screen);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    auto *scroll = form.findChild<QScrollArea *>(u"EditionScroll"_s);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, scrolls);
}

QTEST_MAIN(TestUiEditions)
#include "test_ui_editions.moc"
