// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a team needs, in the window: View > What Does My Team Need?... and the team names' menu in
// the group tables, in the three languages. The answer never changes a box.

#include "uitestsupport.h"

#include "lang/needssentences.h"
#include "ui/needsform.h"
#include "ui/scoreedit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::ui;
using namespace pronosto::ui::testing;

namespace {

constexpr int Senegal = 23;
constexpr int France = 11;

// Group A on the morning of 11 June 2002 (the real results), in a language, Senegal the favourite.
QByteArray groupABeforeItsLastRound(int language, int favorite)
{
    return "[PREFERENCES]\nLanguage=" + QByteArray::number(language) + "\nFavorite=" + QByteArray::number(favorite)
           + "\nTimeZone=0\nGMT=x35\nFirstTime=0\n"
             "[GROUP A]\nGame1=0-1\nGame2=1-2\nGame3=1-1\nGame4=0-0\nGame5=\nGame6=\n";
}

// What the dialog showed when it ran.
struct Shown
{
    QString title;
    QString team;
    QString answer;
    QStringList heading;
    int rows = 0;
};

} // namespace

class TestNeedsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }
    void viewMenuShowsTheFavourite_data();
    void viewMenuShowsTheFavourite();
    void anotherTeamIsChosen();
    void teamNameMenuInAGroupTable();

private:
    std::function<int(QDialog &)> recordInto(Shown &shown)
    {
        return [&shown](QDialog &dialog) {
            shown.title = dialog.windowTitle();
            shown.team = dialog.findChild<QComboBox *>(u"NeedsTeamCB"_s)->currentText();
            shown.answer = dialog.findChild<QLabel *>(u"NeedsAnswerLbl"_s)->text();
            const QTableWidget *table = dialog.findChild<QTableWidget *>(u"NeedsTable"_s);
            for (int c = 0; c < table->columnCount(); ++c)
                shown.heading << table->horizontalHeaderItem(c)->text();
            shown.rows = table->rowCount();
            return int(QDialog::Accepted);
        };
    }

    std::unique_ptr<WindowFixture> f;
};

void TestNeedsWindow::viewMenuShowsTheFavourite_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("menuText");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("team");
    QTest::addColumn<QString>("firstSentence");
    QTest::newRow("English") << 0 << u"What Does My Team &Need?..."_s << u"Pronosto - What Does My Team Need?"_s
                             << u"Senegal"_s << u"Whether Senegal go through depends on the open matches."_s;
    QTest::newRow("Spanish") << 1 << u"¿&Qué necesita mi equipo?..."_s << u"Pronosto - ¿Qué necesita mi equipo?"_s
                             << u"Senegal"_s << u"La clasificación de Senegal depende de los partidos pendientes."_s;
    QTest::newRow("French") << 2 << u"De &quoi mon équipe a-t-elle besoin ?..."_s
                            << u"Pronosto - De quoi mon équipe a-t-elle besoin ?"_s << u"Sénégal"_s
                            << u"La qualification du Sénégal dépend des matches restants."_s;
}

void TestNeedsWindow::viewMenuShowsTheFavourite()
{
    QFETCH(int, language);
    QFETCH(QString, menuText);
    QFETCH(QString, title);
    QFETCH(QString, team);
    QFETCH(QString, firstSentence);
    f->writeResults(groupABeforeItsLastRound(language, Senegal));
    TMainForm &form = f->build();
    QAction *item = form.findChild<QAction *>(u"Needs1"_s);
    QVERIFY(item);
    QCOMPARE(item->text(), menuText);

    const TournamentState before = form.tournament().state();
    Shown shown;
    f->prompter->dialogHandler = recordInto(shown);
    item->trigger();
    QCOMPARE(f->prompter->dialogsRun, QStringList{u"NeedsForm"_s});
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.team, team);
    const lang::NeedsAnswer answer = lang::programNeeds(form.tournament(), Senegal, language);
    QCOMPARE(shown.answer, answer.sentences.join(u"\n\n"_s));
    QVERIFY(shown.answer.startsWith(firstSentence));
    QCOMPARE(shown.heading, answer.table.first().split(u'\t'));
    QCOMPARE(shown.rows, 9);
    // The answer changes no box.
    QVERIFY(form.tournament().state() == before);
    QVERIFY(!form.results().isDirty());
}

void TestNeedsWindow::anotherTeamIsChosen()
{
    f->writeResults(groupABeforeItsLastRound(0, 0));
    TMainForm &form = f->build();
    Shown shown;
    int chosen = 0;
    f->prompter->dialogHandler = [&](QDialog &dialog) -> int {
        auto *teams = dialog.findChild<QComboBox *>(u"NeedsTeamCB"_s);
        // Without a favourite, the first team of the list: Argentina.
        shown.team = teams->currentText();
        teams->setCurrentIndex(teams->findText(u"France"_s));
        shown.answer = dialog.findChild<QLabel *>(u"NeedsAnswerLbl"_s)->text();
        chosen = static_cast<TNeedsForm &>(dialog).team();
        return QDialog::Accepted;
    };
    form.Needs1Click();
    QCOMPARE(shown.team, u"Argentina"_s);
    QCOMPARE(chosen, France);
    QCOMPARE(shown.answer, lang::programNeeds(form.tournament(), France, 0).sentences.join(u"\n\n"_s));
    // Argentina's group has no result: every place is still open to them.
    TNeedsForm dialog(form.tournament(), 1, u"Pronosto - "_s, 0);
    QVERIFY(dialog.answer()->text().contains(u"They can still finish 1st, 2nd, 3rd or 4th."_s));
}

void TestNeedsWindow::teamNameMenuInAGroupTable()
{
    f->writeResults(groupABeforeItsLastRound(2, 0));
    TMainForm &form = f->build();
    // Group A's table: Denmark, Senegal, Uruguay, France.
    auto *second = f->find<TeamNameLabel>(u"GAName2"_s);
    QVERIFY(second);
    QCOMPARE(second->text(), u"Sénégal"_s);
    QCOMPARE(second->contextMenuPolicy(), Qt::CustomContextMenu);
    // Only the group tables' names have it.
    QCOMPARE(f->find<TeamNameLabel>(u"GA11Lbl"_s)->contextMenuPolicy(), Qt::DefaultContextMenu);

    QMenu *menu = form.teamNameMenu(second);
    QAction *item = menu->findChild<QAction *>(u"TeamNeeds1"_s);
    QVERIFY(item);
    QCOMPARE(item->text(), u"De &quoi mon équipe a-t-elle besoin ?..."_s);
    Shown shown;
    f->prompter->dialogHandler = recordInto(shown);
    item->trigger();
    QCOMPARE(shown.team, u"Sénégal"_s);
    QVERIFY(shown.answer.startsWith(u"La qualification du Sénégal"_s));
    delete menu;
}

QTEST_MAIN(TestNeedsWindow)
#include "test_ui_needs.moc"
