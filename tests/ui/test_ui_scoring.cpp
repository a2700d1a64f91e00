// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's explanations of the tables, the actual results and the scoring of predictions.

#include "uitestsupport.h"

#include "lang/explanationhint.h"
#include "scoring/pool.h"
#include "ui/comparecolours.h"
#include "ui/scoringforms.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::ui;
using namespace pronosto::ui::testing;

namespace {

QByteArray actualBytes()
{
    QFile f(scoring::actualResultsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray readFileForTest(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray inLanguage(QByteArray bytes, int language)
{
    const QByteArray chosen = "Language=" + QByteArray::number(language);
    return bytes.replace("Language=0", chosen);
}

// Every slot's text and flags.
QStringList slotState(const Tournament &t)
{
    QStringList state;
    const SlotStore &s = t.store();
    for (SlotId id = 0; id < SlotStore::count(); ++id)
        state << slot::name(id) % u'=' % s.text(id) % (s.isEnabled(id) ? u" e"_s : u" d"_s)
                     % (s.isShown(id) ? u" s"_s : u" h"_s) % (s.isBold(id) ? u" b"_s : u" n"_s);
    return state;
}

template<typename W>
W *child(QDialog &dialog, const QString &name)
{
    W *w = dialog.findChild<W *>(name);
    if (!w)
        qFatal("dialog has no %s", qUtf8Printable(name));
    return w;
}

QColor baseOf(QWidget *w)
{
    return w->palette().color(QPalette::Active, QPalette::Base);
}

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 45));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Text, QColor(235, 235, 235));
    p.setColor(QPalette::Button, QColor(50, 50, 50));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return p;
}

// The compare total at the menu bar's end, shown and not cut off.
bool statusShownWhole(TMainForm &form)
{
    const QLabel *status = form.findChild<QLabel *>(u"CompareStatusLbl"_s);
    return status && status->isVisible() && status->width() >= status->sizeHint().width();
}

} // namespace

class TestScoringWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void tableNamesSayWhy_data();
    void tableNamesSayWhy();
    void tableHintsFollowTheLanguage();
    void fillInWritesTheActualResultsLikeALoad_data();
    void fillInWritesTheActualResultsLikeALoad();
    void fillInAsksBeforeReplacingScores();
    void compareShowsThePointsOfEveryMatch();
    void compareColoursReadOnLightAndDarkPalettes();
    void compareFollowsTheLanguageAndTheScheme();
    void scoringDialogEditsTheStoredScheme();
    void scoringDialogBoxesFormOneColumn_data();
    void scoringDialogBoxesFormOneColumn();
    void scorePredictionsRanksThePool();

private:
    std::unique_ptr<WindowFixture> f;
};

void TestScoringWindow::init()
{
    f = std::make_unique<WindowFixture>();
}

void TestScoringWindow::tableNamesSayWhy_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("hint1");
    QTest::addColumn<QString>("hint4");
    QTest::addColumn<QString>("hint1After"); // once Uruguay beat Senegal
    // Three teams level on points, goal difference and goals: Senegal, France, Denmark, Uruguay.
    // After the edit Denmark and France are level on 6 points, +2 and 4 goals, and Denmark beat
    // France 1-0: 3 points against 0 in their match.
    QTest::newRow("English") << 0
        << u"Above France:\nlevel on points, goal difference and goals scored;\nbetter goal difference in the "
           u"matches among Senegal, France and Denmark: +1 against 0"_s
        << u"Below Denmark:\nfewer points: 0 against 6"_s
        << u"Above France:\nlevel on points, goal difference and goals scored;\nmore points in the matches among "
           u"Denmark and France: 3 against 0"_s;
    QTest::newRow("Spanish") << 1
        << u"Por delante de Francia:\nigualados en puntos, diferencia de goles y goles a favor;\nmejor diferencia "
           u"de goles en los partidos entre Senegal, Francia y Dinamarca: +1 contra 0"_s
        << u"Por detrás de Dinamarca:\nmenos puntos: 0 contra 6"_s
        << u"Por delante de Francia:\nigualados en puntos, diferencia de goles y goles a favor;\nmás puntos en los "
           u"partidos entre Dinamarca y Francia: 3 contra 0"_s;
    QTest::newRow("French") << 2
        << u"Devant France :\nà égalité de points, de différence de buts et de buts marqués ;\nmeilleure "
           u"différence de buts dans les matches entre Sénégal, France et Danemark : +1 contre 0"_s
        << u"Derrière Danemark :\nmoins de points : 0 contre 6"_s
        << u"Devant France :\nà égalité de points, de différence de buts et de buts marqués ;\nplus de points "
           u"dans les matches entre Danemark et France : 3 contre 0"_s;
}

void TestScoringWindow::tableNamesSayWhy()
{
    QFETCH(int, language);
    QFETCH(QString, hint1);
    QFETCH(QString, hint4);
    QFETCH(QString, hint1After);
    f->writePreferences(language);
    f->build();
    // Nothing to explain before the group's table is first written.
    QCOMPARE(f->find<QWidget>(u"GAName1"_s)->toolTip(), QString());

    const QStringList results{u"1-0"_s, u"0-3"_s, u"0-2"_s, u"3-1"_s, u"1-0"_s, u"2-1"_s};
    for (int m = 1; m <= 6; ++m) {
        const QStringList sides = results[m - 1].split(u'-');
        f->type(u"GA"_s + QString::number(m) + u'1', sides[0]);
        f->type(u"GA"_s + QString::number(m) + u'2', sides[1]);
    }
    QCOMPARE(f->find<QWidget>(u"GAName1"_s)->toolTip(), hint1);
    QCOMPARE(f->find<QWidget>(u"GAName4"_s)->toolTip(), hint4);

    // Each edit is explained at once: Uruguay now beats Senegal, which drops out of the block;
    // Denmark and France remain, and Denmark beat France.
    f->type(u"GA61"_s, u"0"_s);
    QCOMPARE(f->text(u"GAName1"_s), f->form->tournament().TeamNames[8]); // Denmark
    QCOMPARE(f->find<QWidget>(u"GAName1"_s)->toolTip(), hint1After);
}

void TestScoringWindow::tableHintsFollowTheLanguage()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    QCOMPARE(f->find<QWidget>(u"GBName2"_s)->toolTip(), u"Above South Africa:\nmore goals scored: 6 against 5"_s);
    f->prompter->dialogHandler = [](QDialog &dialog) {
        auto *lang = child<QComboBox>(dialog, u"LangCB"_s);
        lang->setCurrentIndex(2);
        Q_EMIT lang->activated(2);
        child<QPushButton>(dialog, u"OKButton"_s)->click();
        return dialog.result();
    };
    form.findChild<QAction *>(u"Options1"_s)->trigger();
    QCOMPARE(form.preferences().Language, 2);
    // Paraguay keeps its name in French: only the language of the hint tells the switch.
    QCOMPARE(f->find<QWidget>(u"GBName2"_s)->toolTip(), u"Devant Afrique du Sud :\nplus de buts marqués : 6 contre 5"_s);
    QCOMPARE(f->find<QWidget>(u"GHName4"_s)->toolTip(), u"Derrière Russie :\nmoins de points : 1 contre 3"_s);
}

void TestScoringWindow::fillInWritesTheActualResultsLikeALoad_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("French") << 2;
}

void TestScoringWindow::fillInWritesTheActualResultsLikeALoad()
{
    QFETCH(int, language);
    WindowFixture reference;
    reference.writeResults(inLanguage(actualBytes(), language));
    reference.build();

    f->writePreferences(language);
    TMainForm &form = f->build();
    form.findChild<QAction *>(u"FillInActual1"_s)->trigger();
    // Nothing to lose: no question.
    QCOMPARE(f->prompter->questions, QStringList());
    QCOMPARE(slotState(form.tournament()), slotState(reference.form->tournament()));
    QCOMPARE(f->text(u"Champion"_s), language == 0 ? u"Brazil"_s : u"Brésil"_s);
    // The window shows it: the tree's boxes and the hints of the tables.
    QCOMPARE(f->text(u"Final11"_s), u"0"_s);
    QCOMPARE(f->find<QWidget>(u"GAName1"_s)->toolTip(), reference.find<QWidget>(u"GAName1"_s)->toolTip());
    // Unsaved until saved.
    QVERIFY(form.results().isDirty());
}

void TestScoringWindow::fillInAsksBeforeReplacingScores()
{
    // A prediction with a different tree: Ireland beat Spain on penalties, and the semi-final
    // boxes hold scores of their own.
    f->writeResults(inLanguage(actualBytes(), 1)
                        .replace("Game4=1-1\nGame4Apk=3\nGame4Bpk=2", "Game4=1-1\nGame4Apk=2\nGame4Bpk=4")
                        .replace("[FINAL]\nGame1=0-2", "[FINAL]\nGame1=3-3\nGame1Apk=5\nGame1Bpk=4"));
    TMainForm &form = f->build();
    QCOMPARE(f->text(u"Champion"_s), u"Alemania"_s);
    const QStringList before = slotState(form.tournament());

    f->prompter->answers = {Answer::No};
    form.findChild<QAction *>(u"FillInActual1"_s)->trigger();
    QCOMPARE(f->prompter->questions,
             QStringList{u"Algunas casillas ya tienen resultados. ¿Reemplazar todos los resultados por los resultados "
                         u"reales?"_s});
    QCOMPARE(slotState(form.tournament()), before);

    f->prompter->answers = {Answer::Yes};
    form.findChild<QAction *>(u"FillInActual1"_s)->trigger();
    WindowFixture reference;
    reference.writeResults(inLanguage(actualBytes(), 1));
    reference.build();
    QCOMPARE(slotState(form.tournament()), slotState(reference.form->tournament()));
    QCOMPARE(f->text(u"Champion"_s), u"Brasil"_s);

    // One undo step brings the user's own prediction back, and redo the actual results.
    form.findChild<QAction *>(u"Undo1"_s)->trigger();
    QCOMPARE(slotState(form.tournament()), before);
    form.findChild<QAction *>(u"Redo1"_s)->trigger();
    QCOMPARE(slotState(form.tournament()), slotState(reference.form->tournament()));
}

void TestScoringWindow::compareShowsThePointsOfEveryMatch()
{
    // The real tournament but Korea - Italy 1-1 with penalties (really 2-1 after extra time).
    f->writeResults(actualBytes().replace("Game8=2-1\nGame8Apk=\nGame8Bpk=", "Game8=1-1\nGame8Apk=4\nGame8Bpk=3"));
    TMainForm &form = f->build();
    QAction *compare = form.findChild<QAction *>(u"CompareActual1"_s);
    QVERIFY(!form.findChild<QLabel *>(u"CompareStatusLbl"_s));
    const QPalette palette;
    const QColor plain = baseOf(f->find<QWidget>(u"GA11"_s));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    compare->trigger();
    QVERIFY(form.isComparing());
    QVERIFY(form.findChild<QLabel *>(u"CompareStatusLbl"_s)->isVisibleTo(&form));
    QCOMPARE(form.compareStatusText(),
             u"Points: 246 of 249 (exact 63, goal difference 0, outcome 0, teams reached 57)"_s);
    QCOMPARE(form.findChild<QLabel *>(u"CompareStatusLbl"_s)->text(), form.compareStatusText());
    QVERIFY(statusShownWhole(form));

    // Colour and hint together, on both boxes of a match, and in the match's own hint.
    const CompareColours exact = compareColours(palette, scoring::Grade::Exact);
    const CompareColours miss = compareColours(palette, scoring::Grade::Miss);
    QCOMPARE(baseOf(f->find<QWidget>(u"GA11"_s)), exact.background);
    QCOMPARE(baseOf(f->find<QWidget>(u"GA12"_s)), exact.background);
    QCOMPARE(f->find<QWidget>(u"GA11"_s)->toolTip(), u"Actual result 0-1: 3 points (exact score)"_s);
    QCOMPARE(baseOf(f->find<QWidget>(u"Final881"_s)), miss.background);
    QCOMPARE(f->find<QWidget>(u"Final882"_s)->toolTip(), u"Actual result 2-1: 0 points (another outcome)"_s);
    const QString kickoff = f->find<QWidget>(u"GA21Lbl"_s)->toolTip();
    QVERIFY(kickoff.startsWith(u"Ulsan (South Korea)\n"_s));
    QVERIFY(kickoff.endsWith(u"\nActual result 1-2: 3 points (exact score)"_s));
    QCOMPARE(f->find<QWidget>(u"Final841Lbl"_s)->toolTip().section(u'\n', 2),
             u"Actual result 1-1 pen. 3-2: 3 points (exact score)"_s);
    // The penalty boxes are not compared.
    QCOMPARE(f->find<QWidget>(u"Final881pk"_s)->toolTip(), QString());

    // An edit is compared at once: France 0-2 Senegal has the outcome of 0-1.
    f->type(u"GA12"_s, u"2"_s);
    QCOMPARE(baseOf(f->find<QWidget>(u"GA11"_s)), compareColours(palette, scoring::Grade::Outcome).background);
    QCOMPARE(f->find<QWidget>(u"GA11"_s)->toolTip(), u"Actual result 0-1: 1 point (same outcome)"_s);
    QCOMPARE(form.compareStatusText(),
             u"Points: 244 of 249 (exact 62, goal difference 0, outcome 1, teams reached 57)"_s);
    QVERIFY(statusShownWhole(form));
    // An emptied match is not compared.
    f->clear(u"GA11"_s);
    QCOMPARE(baseOf(f->find<QWidget>(u"GA11"_s)), plain);
    QCOMPARE(f->find<QWidget>(u"GA11"_s)->toolTip(), QString());

    // Off again: the window as it was.
    compare->trigger();
    QVERIFY(!form.isComparing());
    QVERIFY(!form.findChild<QLabel *>(u"CompareStatusLbl"_s)->isVisibleTo(&form));
    QCOMPARE(baseOf(f->find<QWidget>(u"GA12"_s)), plain);
    QCOMPARE(f->find<QWidget>(u"GA12"_s)->toolTip(), QString());
    QCOMPARE(f->find<QWidget>(u"GA21Lbl"_s)->toolTip().count(u'\n'), 1);
}

void TestScoringWindow::compareColoursReadOnLightAndDarkPalettes()
{
    const QPalette light;
    const QPalette dark = darkPalette();
    for (const QPalette &palette : {light, dark}) {
        for (scoring::Grade grade : {scoring::Grade::Exact, scoring::Grade::GoalDifference, scoring::Grade::Outcome,
                                     scoring::Grade::Miss, scoring::Grade::OtherTeams}) {
            const CompareColours c = compareColours(palette, grade);
            QVERIFY(c.background.isValid());
            QVERIFY2(contrastRatio(c.background, c.text) >= MinimumCompareContrast,
                     qPrintable(c.background.name() + u" on "_s + c.text.name()));
        }
    }
    // Each grade looks different from the others, and a dark palette keeps dark boxes.
    QCOMPARE(contrastRatio(QColor(0, 0, 0), QColor(255, 255, 255)), 21.0);
    const CompareColours darkExact = compareColours(dark, scoring::Grade::Exact);
    QVERIFY(darkExact.background.lightness() < compareColours(light, scoring::Grade::Exact).background.lightness());
    QVERIFY(compareColours(light, scoring::Grade::Exact).background != compareColours(light, scoring::Grade::Outcome).background);
    QVERIFY(!compareColours(light, scoring::Grade::NotCompared).background.isValid());

    // The window takes the palette it runs with.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark);
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    form.CompareActual1Click(true);
    QCOMPARE(baseOf(f->find<QWidget>(u"GA11"_s)), darkExact.background);
    QCOMPARE(f->find<QWidget>(u"GA11"_s)->palette().color(QPalette::Active, QPalette::Text), darkExact.text);
    QApplication::setPalette(before);
}

void TestScoringWindow::compareFollowsTheLanguageAndTheScheme()
{
    f->writeResults(inLanguage(actualBytes(), 2) + "[SCORING]\nExact=10\n");
    TMainForm &form = f->build();
    form.findChild<QAction *>(u"CompareActual1"_s)->trigger();
    QCOMPARE(form.compareStatusText(),
             u"Points : 697 sur 697 (exacts 64, différence de buts 0, issue 0, équipes qualifiées 57)"_s);
    QCOMPARE(f->find<QWidget>(u"GA11"_s)->toolTip(), u"Résultat réel 0-1 : 10 points (score exact)"_s);
    QCOMPARE(f->find<QWidget>(u"Final431Lbl"_s)->toolTip().section(u'\n', 2),
             u"Résultat réel 0-0 t.a.b. 3-5 : 10 points (score exact)"_s);
    f->type(u"GA12"_s, u"3"_s); // France 0-3 Senegal: the outcome of 0-1
    QCOMPARE(f->find<QWidget>(u"GA11"_s)->toolTip(), u"Résultat réel 0-1 : 1 point (même issue)"_s);
    f->type(u"GA11"_s, u"4"_s); // 4-3: nothing
    QCOMPARE(f->find<QWidget>(u"GA11"_s)->toolTip(), u"Résultat réel 0-1 : 0 point (autre issue)"_s);
}

void TestScoringWindow::scoringDialogEditsTheStoredScheme()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    form.CompareActual1Click(true);
    QStringList seen;
    f->prompter->dialogHandler = [&](QDialog &dialog) {
        seen << dialog.windowTitle() << child<QLabel>(dialog, u"MaximumLbl"_s)->text()
             << child<QLabel>(dialog, u"ExactLbl"_s)->text();
        child<QSpinBox>(dialog, TScoringForm::editName(u"Exact"))->setValue(5);
        child<QSpinBox>(dialog, TScoringForm::editName(u"Champion"))->setValue(0);
        seen << child<QLabel>(dialog, u"MaximumLbl"_s)->text();
        child<QPushButton>(dialog, u"OKButton"_s)->click();
        return dialog.result();
    };
    QVERIFY(!form.results().isDirty());
    form.findChild<QAction *>(u"Scoring1"_s)->trigger();
    QCOMPARE(seen, (QStringList{u"Pronosto - Scoring"_s, u"Most points possible: 249"_s, u"&Exact score:"_s,
                                u"Most points possible: 372"_s}));
    QCOMPARE(form.preferences().Scoring.Exact, 5);
    QCOMPARE(form.preferences().Scoring.Champion, 0);
    QVERIFY(form.compareStatusText().startsWith(u"Points: 372 of 372 "_s));
    QVERIFY(form.results().isDirty());
    form.SaveButtonClick();
    QVERIFY(readFileForTest(f->resultsPath()).contains("[SCORING]\nExact=5\n"));

    // Cancel keeps the scheme; Defaults puts back the defaults.
    f->prompter->dialogHandler = [](QDialog &dialog) {
        child<QSpinBox>(dialog, TScoringForm::editName(u"Exact"))->setValue(9);
        child<QPushButton>(dialog, u"CancelButton"_s)->click();
        return dialog.result();
    };
    form.Scoring1Click();
    QCOMPARE(form.preferences().Scoring.Exact, 5);
    f->prompter->dialogHandler = [](QDialog &dialog) {
        child<QPushButton>(dialog, u"DefaultsButton"_s)->click();
        child<QPushButton>(dialog, u"OKButton"_s)->click();
        return dialog.result();
    };
    form.Scoring1Click();
    QVERIFY(form.preferences().Scoring == ScoringScheme());
}

void TestScoringWindow::scoringDialogBoxesFormOneColumn_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("Spanish") << 1;
    QTest::newRow("French") << 2;
}

// The eight boxes of both groups: one width, one left edge, whatever their labels' lengths.
void TestScoringWindow::scoringDialogBoxesFormOneColumn()
{
    QFETCH(int, language);
    TScoringForm dialog(ScoringScheme(), u"Pronosto - "_s, language);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QSpinBox *> boxes = dialog.findChildren<QSpinBox *>();
    QCOMPARE(boxes.size(), 8);
    for (QSpinBox *box : boxes) {
        QCOMPARE(box->width(), boxes.first()->width());
        QCOMPARE(box->mapTo(&dialog, QPoint()).x(), boxes.first()->mapTo(&dialog, QPoint()).x());
        // Wide enough for the largest value.
        QVERIFY(box->width() >= box->minimumSizeHint().width());
    }
}

void TestScoringWindow::scorePredictionsRanksThePool()
{
    f->writePreferences(0);
    TMainForm &form = f->build();
    const QString perfect = f->dir.filePath(u"Zoe.ini"_s);
    const QString french = f->dir.filePath(u"Adam.ini"_s);
    const QString other = f->dir.filePath(u"Mia.ini"_s);
    const QString never = f->dir.filePath(u"Never.ini"_s);
    const auto save = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(save(perfect, actualBytes()));
    QVERIFY(save(french, inLanguage(actualBytes(), 2)));
    QVERIFY(save(other, actualBytes().replace("[FINAL]\nGame1=0-2", "[FINAL]\nGame1=1-0")));
    QVERIFY(save(never, "[PREFERENCES]\nLanguage=0\n"));
    const QString missing = f->dir.filePath(u"Gone.ini"_s);
    // No Edition entry, but no 2002 file either: it holds no predictions at all.
    const QString empty = f->dir.filePath(u"Empty.ini"_s);
    QVERIFY(save(empty, ""));
    const QString csv = f->dir.filePath(u"pool.csv"_s);

    f->prompter->openFiles = {{perfect, french, other, never, missing, empty}};
    f->prompter->fileNames = {csv};
    QStringList rows;
    QStringList leftOut;
    QStringList sorted;
    f->prompter->dialogHandler = [&](QDialog &dialog) {
        auto *table = child<QTableWidget>(dialog, u"ScoresTable"_s);
        const auto read = [table] {
            QStringList lines;
            for (int r = 0; r < table->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columnCount(); ++c)
                    cells << table->item(r, c)->text();
                lines << cells.join(u' ');
            }
            return lines;
        };
        rows = read();
        leftOut = child<QLabel>(dialog, u"LeftOutLbl"_s)->text().split(u'\n');
        table->sortByColumn(1, Qt::AscendingOrder); // by name
        sorted = read();
        child<QPushButton>(dialog, u"ExportButton"_s)->click();
        return int(QDialog::Accepted);
    };
    form.findChild<QAction *>(u"ScorePredictions1"_s)->trigger();
    QCOMPARE(f->prompter->openFolders, QStringList{f->dir.path()});
    QCOMPARE(f->prompter->fileRequests.first().title, u"Choose the prediction files"_s);
    QCOMPARE(rows, (QStringList{u"1 Adam 249 64 0 0 57"_s, u"1 Zoe 249 64 0 0 57"_s, u"3 Mia 241 63 0 0 52"_s}));
    QCOMPARE(sorted, (QStringList{u"1 Adam 249 64 0 0 57"_s, u"3 Mia 241 63 0 0 52"_s, u"1 Zoe 249 64 0 0 57"_s}));
    QCOMPARE(leftOut, (QStringList{u"Left out, no saved results: "_s + QDir::toNativeSeparators(never),
                                   u"Left out, no such file: "_s + QDir::toNativeSeparators(missing),
                                   u"Left out, no predictions (empty, or none of the sections of a results file): "_s
                                       + QDir::toNativeSeparators(empty)}));
    QCOMPARE(f->prompter->fileFilters, QStringList{u"CSV file (*.csv)"_s});
    QCOMPARE(f->prompter->fileOffers, QStringList{f->dir.filePath(u"Pronosto Pool.csv"_s)});
    QCOMPARE(readFileForTest(csv), QByteArray("rank,name,points,exact,goal-difference,outcome,teams-reached\r\n"
                                              "1,Adam,249,64,0,0,57\r\n1,Zoe,249,64,0,0,57\r\n3,Mia,241,63,0,0,52\r\n"));
    QVERIFY(f->prompter->errors.isEmpty());

    // Nothing left to score: said, and no table.
    f->prompter->openFiles = {{never}};
    f->prompter->dialogsRun.clear();
    form.ScorePredictions1Click();
    QCOMPARE(f->prompter->dialogsRun, QStringList());
    QCOMPARE(f->prompter->errors.size(), 1);
    QVERIFY(f->prompter->errors[0].startsWith(u"None of the files holds saved results.\n"_s));
    // Cancelled: nothing.
    form.ScorePredictions1Click();
    QCOMPARE(f->prompter->errors.size(), 1);
}

QTEST_MAIN(TestScoringWindow)
#include "test_ui_scoring.moc"
