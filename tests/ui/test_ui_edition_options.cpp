// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An edition's window with the user's preferences, used as a person would: Options typed through
// (language, favourite team, time zone), saved and found again on reopening; the favourite in blue
// wherever its name shows; the Game Schedule window in the chosen zone, following the predictions.
// The system's zone is Toronto's and the date forms the C locale's (main, below).

#include "uitestsupport.h"
#include "../support/editions.h"

#include "persistence/editionresults.h"
#include "persistence/inidocument.h"
#include "ui/editionform.h"
#include "ui/editionoptionsform.h"
#include "ui/editionscheduleform.h"
#include "ui/scoreedit.h"
#include "ui/termination.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::ui;
using namespace pronosto::ui::testing;

namespace {

const editions::Edition &edition2026()
{
    return pronosto::testing::shippedEdition(2026);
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

template<typename W>
W *child(QObject *root, const QString &name)
{
    auto *w = root->findChild<W *>(name);
    if (!w)
        qFatal("no %s", qUtf8Printable(name));
    return w;
}

void trigger(QWidget *root, const QString &action)
{
    child<QAction>(root, action)->trigger();
}

void type(QWidget *root, const QString &box, const QString &keys)
{
    auto *edit = child<ScoreEdit>(root, box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

const QColor Blue(0, 0, 255);

bool isBlue(const QLabel *label)
{
    return label->palette().color(QPalette::Active, label->foregroundRole()) == Blue;
}

// The team names shown in blue in the window's tournament, by their labels' names.
QStringList blueLabels(EditionForm &form)
{
    QStringList names;
    for (const QLabel *label : form.findChild<QScrollArea *>(u"EditionScroll"_s)->widget()->findChildren<QLabel *>()) {
        if (isBlue(label))
            names << label->objectName();
    }
    return names;
}

// The line of the schedule that starts with a match's number ("73:"), its blanks collapsed.
QString scheduleLine(const EditionScheduleForm &schedule, int number)
{
    for (const QString &line : schedule.lines()) {
        if (line.startsWith(QString::number(number) + u':'))
            return line.simplified();
    }
    return {};
}

// What the person does in the Options dialog, then OK (Return) or Cancel.
struct OptionsInput
{
    QString language; // typed into the language list; empty: left
    QString favorite; // typed into the team list; empty: left
    QString zone;     // typed into the search; empty: left
    bool ok = true;
};

} // namespace

class TestUiEditionOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void optionsTypedSavedAndReopened();
    void unknownZoneAsksForOne();
    void searchFindsAZone_data();
    void searchFindsAZone();
    void favouriteIsBlueWhereverItsNameShows();
    void scheduleAndHintsFollowTheZoneThePredictionsAndTheLanguage();
    void closedFromOutsideWhileOptionsAreOpen();

private:
    // A new 2026 results file with these preferences, in a window of its own.
    EditionForm &open(const results::EditionPreferences &preferences = {});
    EditionForm &reopen();
    // Runs Options with `input`; returns what the dialog showed when it opened (language, favourite,
    // zone value) as "Español|España|Europe/Madrid".
    QString runOptions(EditionForm &form, const OptionsInput &input);

    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<EditionForm> m_form;
    QString m_path;
};

void TestUiEditionOptions::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_path = m_fixture->dir.filePath(u"2026.ini"_s);
}

void TestUiEditionOptions::cleanup()
{
    if (m_form)
        m_form->setAttribute(Qt::WA_DeleteOnClose, false);
    m_form.reset();
    m_fixture.reset();
}

EditionForm &TestUiEditionOptions::open(const results::EditionPreferences &preferences)
{
    writeAll(m_path, results::editionFileContent(edition2026(), EditionBoxes(size_t(edition2026().matches.size())),
                                                 preferences));
    return reopen();
}

EditionForm &TestUiEditionOptions::reopen()
{
    if (m_form) {
        m_form->setAttribute(Qt::WA_DeleteOnClose, false);
        m_form.reset();
    }
    m_form = std::make_unique<EditionForm>(m_path, results::readEditionResults(m_path, {edition2026()}),
                                           m_fixture->prompter);
    m_form->setAttribute(Qt::WA_DeleteOnClose, false);
    return *m_form;
}

QString TestUiEditionOptions::runOptions(EditionForm &form, const OptionsInput &input)
{
    QString shown;
    m_fixture->prompter->dialogHandler = [&](QDialog &dialog) {
        auto *language = child<QComboBox>(&dialog, u"EditionLangCB"_s);
        auto *favorite = child<QComboBox>(&dialog, u"EditionFavCB"_s);
        auto *search = child<QLineEdit>(&dialog, u"EditionZoneSearch"_s);
        auto *zones = child<QListWidget>(&dialog, u"EditionZoneList"_s);
        shown = language->currentText() + u'|' + favorite->currentText() + u'|'
                + (zones->currentItem() ? zones->currentItem()->data(Qt::UserRole).toString() : u"(none)"_s);
        if (!input.language.isEmpty()) {
            language->setFocus();
            QTest::keyClicks(language, input.language);
        }
        if (!input.favorite.isEmpty()) {
            favorite->setFocus();
            QTest::keyClicks(favorite, input.favorite);
        }
        if (!input.zone.isEmpty()) {
            search->setFocus();
            QTest::keyClicks(search, input.zone);
        }
        if (input.ok) {
            search->setFocus();
            QTest::keyClick(search, Qt::Key_Return);
        } else {
            QTest::mouseClick(child<QPushButton>(&dialog, u"EditionOptionsCancel"_s), Qt::LeftButton);
        }
        return dialog.result();
    };
    trigger(&form, u"EditionOptions"_s);
    m_fixture->prompter->dialogHandler = nullptr;
    return shown;
}

// Options on a new file: the system's zone and no favourite; the choices typed, saved with the file
// and shown again when it is reopened. Cancel leaves everything as it was.
void TestUiEditionOptions::optionsTypedSavedAndReopened()
{
    EditionForm &form = open();
    // The language first: the teams are then listed, and typed, in Spanish.
    QCOMPARE(runOptions(form, {u"Esp"_s, u"Espa"_s, u"madrid"_s}), u"English|none|"_s);
    QCOMPARE(m_fixture->prompter->dialogsRun, QStringList{u"EditionOptionsForm"_s});
    QVERIFY(m_fixture->prompter->errors.isEmpty());
    QCOMPARE(form.preferences().language, 1);
    QCOMPARE(editionFavoriteName(edition2026(), form.preferences().favorite, 0), u"Spain"_s);
    QCOMPARE(form.preferences().kickoffZone, u"Europe/Madrid"_s);
    QVERIFY(form.isModified());
    QVERIFY(shownTitle(form).contains(u'*'));
    QCOMPARE(child<QAction>(&form, u"EditionLanguage1"_s)->isChecked(), true);

    trigger(&form, u"EditionSave"_s);
    QVERIFY(!form.isModified());
    IniDocument ini;
    ini.load(readAll(m_path));
    QCOMPARE(ini.value(u"PREFERENCES"_s, u"KickoffZone"_s), std::optional<QString>(u"Europe/Madrid"_s));
    QCOMPARE(ini.value(u"PREFERENCES"_s, u"Language"_s), std::optional<QString>(u"1"_s));
    QCOMPARE(ini.value(u"PREFERENCES"_s, u"Favorite"_s), std::optional<QString>(u"29"_s)); // spain, 29th

    EditionForm &again = reopen();
    QCOMPARE(runOptions(again, {QString(), QString(), QString(), false}), u"Español|España|Europe/Madrid"_s);
    QVERIFY(!again.isModified());
    // A language picked in the dialog puts the teams in it, the favourite kept; Cancel drops it all.
    QCOMPARE(runOptions(again, {u"Fr"_s, QString(), u"tokyo"_s, false}), u"Español|España|Europe/Madrid"_s);
    QCOMPARE(again.preferences().kickoffZone, u"Europe/Madrid"_s);
    QCOMPARE(again.preferences().language, 1);
    QVERIFY(!again.isModified());
    // Back to the system's zone: nothing of it is written, so the file follows the computer.
    runOptions(again, {QString(), u"ninguno"_s, u"este ordenador"_s});
    QCOMPARE(again.preferences().kickoffZone, QString());
    QCOMPARE(again.preferences().favorite, 0);
    trigger(&again, u"EditionSave"_s);
    QVERIFY(!readAll(m_path).contains("KickoffZone"));
}

// A zone this computer does not know shows no choice; OK then asks for one, and the file keeps its
// own until one is chosen.
void TestUiEditionOptions::unknownZoneAsksForOne()
{
    results::EditionPreferences p;
    p.kickoffZone = u"Mars/Olympus_Mons"_s;
    EditionForm &form = open(p);
    bool stayed = false;
    m_fixture->prompter->dialogHandler = [&](QDialog &dialog) {
        QTest::keyClick(child<QLineEdit>(&dialog, u"EditionZoneSearch"_s), Qt::Key_Return);
        stayed = dialog.isVisible();
        dialog.reject();
        return dialog.result();
    };
    trigger(&form, u"EditionOptions"_s);
    QVERIFY(stayed);
    QCOMPARE(m_fixture->prompter->errors, QStringList{u"Please choose a time zone."_s});
    QCOMPARE(form.preferences().kickoffZone, u"Mars/Olympus_Mons"_s);
}

void TestUiEditionOptions::searchFindsAZone_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("zone");
    QTest::newRow("a city with a blank") << 0 << u"new york"_s << u"America/New_York"_s;
    QTest::newRow("two words") << 0 << u"asia tokyo"_s << u"Asia/Tokyo"_s;
    // The system's zone is Toronto's: its own entry, first, is the one found.
    QTest::newRow("the system's") << 0 << u"toronto"_s << QString();
    QTest::newRow("the venues") << 2 << u"venue"_s << u"venue"_s;
    QTest::newRow("a French name, a straight apostrophe")
        << 2 << u"heure de l'inde kolkata"_s << u"Asia/Kolkata"_s;
    QTest::newRow("a Spanish name, without its accents") << 1 << u"estandar india kolkata"_s << u"Asia/Kolkata"_s;
    QTest::newRow("an offset") << 0 << u"+5:45"_s << u"Asia/Kathmandu"_s;
}

void TestUiEditionOptions::searchFindsAZone()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, zone);
    EditionForm &form = open({language});
    runOptions(form, {QString(), QString(), typed});
    QCOMPARE(form.preferences().kickoffZone, zone);
    // A zone chosen is a change to save; the system's, which the file had, is none.
    QCOMPARE(form.isModified(), !zone.isEmpty());
}

// The favourite's name is blue in the fixtures, the tables, the thirds, the tree and as champion, a
// shortened name too; no other name is; with no favourite, none.
void TestUiEditionOptions::favouriteIsBlueWhereverItsNameShows()
{
    EditionForm &form = open();
    trigger(&form, u"EditionFillIn"_s); // matches 1 to 90 as played
    for (int number = 91; number <= 104; ++number) {
        type(&form, u"Match%1Score1"_s.arg(number), u"1"_s);
        type(&form, u"Match%1Score2"_s.arg(number), u"0"_s);
    }
    const QString champion = child<QLabel>(&form, u"EditionChampion"_s)->text();
    QVERIFY(!champion.isEmpty());
    QVERIFY(blueLabels(form).isEmpty());

    runOptions(form, {QString(), champion, QString()});
    QCOMPARE(editionFavoriteName(edition2026(), form.preferences().favorite, 0), champion);
    const QStringList blue = blueLabels(form);
    QVERIFY2(blue.contains(u"EditionChampion"_s), qPrintable(blue.join(u' ')));
    QVERIFY2(blue.contains(u"Match104Name1"_s), qPrintable(blue.join(u' ')));
    bool inAFixture = false, inATable = false;
    for (const QString &name : blue) {
        inAFixture |= name.startsWith(u"Match"_s) && name.section(u"Name"_s, 0, 0).mid(5).toInt() <= 72;
        inATable |= name.contains(u"Place"_s);
    }
    QVERIFY2(inAFixture && inATable, qPrintable(blue.join(u' ')));
    for (const QLabel *label : form.findChildren<QLabel *>()) {
        if (label->objectName().startsWith(u"Match"_s) && label->objectName().contains(u"Name"_s) && isBlue(label))
            QVERIFY2(label->text() == champion, qPrintable(label->objectName()));
    }

    // The best third.
    const QString third = child<QLabel>(&form, u"Third1"_s)->text();
    runOptions(form, {QString(), third, QString()});
    QVERIFY(isBlue(child<QLabel>(&form, u"Third1"_s)));
    QVERIFY(!isBlue(child<QLabel>(&form, u"EditionChampion"_s)));
    // A name the window shortens: the whole name counts.
    runOptions(form, {QString(), u"Bosnia"_s, QString()});
    QVERIFY(child<QLabel>(&form, u"Match3Name2"_s)->text().endsWith(QChar(0x2026)));
    QVERIFY(isBlue(child<QLabel>(&form, u"Match3Name2"_s)));
    QVERIFY(!isBlue(child<QLabel>(&form, u"Third1"_s)));

    runOptions(form, {QString(), u"none"_s, QString()});
    QCOMPARE(form.preferences().favorite, 0);
    QVERIFY2(blueLabels(form).isEmpty(), qPrintable(blueLabels(form).join(u' ')));
}

// Match 1, 19:00 UTC on 11 June 2026 in Mexico City: in the system's zone (Toronto, summer time), in
// Madrid's (summer time), in Tokyo's (none: the next day); the open window follows each change, the
// teams the predictions settle and the language.
void TestUiEditionOptions::scheduleAndHintsFollowTheZoneThePredictionsAndTheLanguage()
{
    EditionForm &form = open();
    trigger(&form, u"EditionSchedule"_s);
    auto *schedule = form.findChild<EditionScheduleForm *>();
    QVERIFY(schedule);
    QVERIFY(schedule->isVisible());
    QCOMPARE(schedule->windowTitle(), u"Pronosto - Game Schedule"_s);
    QCOMPARE(scheduleLine(*schedule, 1), u"1: 11/06/2026 (Thursday) 15:00 Mexico City : Mexico - South Africa"_s);
    QVERIFY2(schedule->zoneSentence().contains(u"America/Toronto"_s), qPrintable(schedule->zoneSentence()));

    // A match's hint gives its kick-off in the same zone; each venue's own time says so.
    const auto hint = [&form](int match) { return child<QWidget>(&form, u"Match%1"_s.arg(match))->toolTip(); };
    QVERIFY2(hint(1).startsWith(u"Match 1, 6/11/26 3:00 PM, "_s), qPrintable(hint(1)));
    runOptions(form, {QString(), QString(), u"madrid"_s});
    QCOMPARE(scheduleLine(*schedule, 1), u"1: 11/06/2026 (Thursday) 21:00 Mexico City : Mexico - South Africa"_s);
    QVERIFY2(hint(1).startsWith(u"Match 1, 6/11/26 9:00 PM, "_s), qPrintable(hint(1)));
    runOptions(form, {QString(), QString(), u"venue"_s});
    QVERIFY2(hint(1).startsWith(u"Match 1, 6/11/26 1:00 PM local time, "_s), qPrintable(hint(1)));
    runOptions(form, {QString(), QString(), u"madrid"_s});
    QCOMPARE(schedule->zoneSentence(),
             u"Kick-off times in your time zone: (UTC+02:00) Europe/Madrid, Central European Summer Time."_s);
    runOptions(form, {QString(), QString(), u"asia/tokyo"_s});
    QCOMPARE(scheduleLine(*schedule, 1), u"1: 12/06/2026 (Friday) 04:00 Mexico City : Mexico - South Africa"_s);

    // Match 73, the runners-up of A and B: their rules, then the teams the results give.
    const QString before = scheduleLine(*schedule, 73);
    QVERIFY2(before.startsWith(u"73: 29/06/2026 (Monday) 04:00 Los Angeles : "_s), qPrintable(before));
    trigger(&form, u"EditionFillIn"_s);
    const EditionTournament &t = form.tournament();
    const QString runnersUp = edition2026().teams[t.team(73, 1)].name.en + u" - "_s
                              + edition2026().teams[t.team(73, 2)].name.en;
    QCOMPARE(scheduleLine(*schedule, 73), u"73: 29/06/2026 (Monday) 04:00 Los Angeles : "_s + runnersUp);
    QVERIFY(before != scheduleLine(*schedule, 73));

    trigger(&form, u"EditionLanguage2"_s);
    QCOMPARE(schedule->windowTitle(), u"Pronosto - Calendrier des matchs"_s);
    QCOMPARE(scheduleLine(*schedule, 1), u"1: 12/06/2026 (Friday) 04:00 Mexico : Mexique - Afrique du Sud"_s);

    // Once open, the menu brings the same window forward.
    trigger(&form, u"EditionSchedule"_s);
    QCOMPARE(form.findChildren<EditionScheduleForm *>().size(), 1);
}

// A logout or a kill (SIGTERM, as the program handles it) closes the window while Options, opened from
// the menu bar, runs its own event loop: the dialog goes as Cancel, then the window; nothing is
// deleted under the loop or the menu.
void TestUiEditionOptions::closedFromOutsideWhileOptionsAreOpen()
{
    // The real dialogs, each in its own event loop; noted: whether the window still stood when the
    // dialog's loop returned to the code that opened it.
    struct Watching : Prompter
    {
        QStringList returns;
        int execDialog(QDialog &dialog) override
        {
            const QPointer<QWidget> owner = dialog.parentWidget();
            const QString name = dialog.objectName();
            const int answer = Prompter::execDialog(dialog);
            returns << name + (owner ? u" returned to its window"_s : u" returned to nothing"_s);
            return answer;
        }
    };
    open();
    m_form.reset();
    auto prompter = std::make_shared<Watching>();
    // As `pronosto FILE` runs it: the window alone, deleted on close, and the program's handling of
    // SIGTERM.
    QPointer<EditionForm> form = new EditionForm(m_path, results::readEditionResults(m_path, {edition2026()}), prompter);
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    closeOnTerminationRequest(form);
    QString open;
    QTimer::singleShot(300, form, [&] {
        if (QWidget *modal = QApplication::activeModalWidget())
            open = modal->objectName();
        ::raise(SIGTERM);
    });
    // The menu bar's access key, through the window system as a person's key.
    QTest::keyClick(form->windowHandle(), 'p', Qt::AltModifier);
    QCOMPARE(open, u"EditionOptionsForm"_s);
    QCOMPARE(prompter->returns, QStringList{u"EditionOptionsForm returned to its window"_s});
    QTRY_VERIFY(form.isNull());
}

int main(int argc, char **argv)
{
    // The system's zone and date forms the tests expect, before anything reads them.
    qputenv("TZ", "America/Toronto");
    qputenv("LC_ALL", "C");
    QApplication app(argc, argv);
    TestUiEditionOptions test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ui_edition_options.moc"
