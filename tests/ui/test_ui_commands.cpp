// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's commands and dialogs: first run, Options, Exit and the frame's close, Clear,
// the schedule and the report.

#include "uitestsupport.h"

#include "../support/writefailures.h"
#include "diag/trace.h"

#include "lang/languagetables.h"
#include "lang/translator.h"
#include "outputs/report.h"
#include "ui/optionsform.h"
#include "ui/fixedfont.h"
#include "ui/printing.h"
#include "ui/winnerform.h"
#include "widgets/desktop.h"
#include "venues/links.h"
#include "venues/venues.h"
#include "about/about.h"
#include "ui/scheduleform.h"
#include "ui/termination.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPageRanges>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimeZone>
#include <QTimer>

#include <csignal>

#include <poll.h>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::ui;
using namespace pronosto::ui::testing;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template<typename W>
W *child(QDialog &dialog, const QString &name)
{
    W *w = dialog.findChild<W *>(name);
    if (!w)
        qFatal("dialog has no %s", qUtf8Printable(name));
    return w;
}

// Picks an entry of a drop-down list as the user does, which runs its change handler.
void pick(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void firstRunShowsTheOptionsBeforeTheWindow();
    void firstRunOffersTheDesktopsLanguageAndZone();
    void optionsChangeEveryCaptionAndRelabel();
    void optionsCancelChangesNothing();
    void exit_data();
    void exit();
    void exitKeepsTheProgramWhenTheSaveFails();
    void frameCloseAsksOnlyWhenSomethingIsUnsaved();
    void sessionEndAsksOrSaves_data();
    void sessionEndAsksOrSaves();
    void keyboardReachesTheClearButtonsAndTheCelebration();
    void saveWritesTheFileAndReportsFailure();
    void clearAllAsksFirst();
    void clearButtonsEmptyTheirPanel();
    void scheduleShowsTheMatches();
    void printToFileWritesTheReport();
    void cancellingThePrintDialogsWritesNothing();
    void printingPagesTheReport();
    void printDialogWithoutPrinters();
    void printingHonoursPagesAndCopies();
    void printedPdfIsLaidOutAsTheExport();
    void menusAndTheChampionOpenTheirWindows();
    void questionsSpeakTheLanguageOfTheWindow();
    void errorsFromLoadingShowOnceTheWindowRuns();
    void saveOnAFullDiskKeepsTheFile();
    void reportOverTheResultsFileIsRefused();
    void terminationDuringTheExitQuestionAsksNothingMore_data();
    void terminationDuringTheExitQuestionAsksNothingMore();
    void signalsThatComeTogetherAskOnce();
    void oversizedResultsFileIsToldBeforeTheFirstRun();
    void traceWriteFailingMidRunShowsTheErrorBox();

private:
    std::unique_ptr<WindowFixture> f;
    QTemporaryDir m_home;
};

void TestCommands::initTestCase()
{
    // A home of our own, with a documents folder, for the report's save dialog.
    QVERIFY(m_home.isValid());
    QVERIFY(QDir(m_home.path()).mkdir(u"Documents"_s));
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qunsetenv("XDG_CONFIG_HOME");
}

namespace {

// Waits for the next modal window, hands it to `inspect` and closes it.
void closeNextModal(const std::function<void(QWidget *)> &inspect)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, inspect] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            inspect(modal);
            modal->close();
        }
    });
    timer->start(10);
}

} // namespace

void TestCommands::init()
{
    f = std::make_unique<WindowFixture>();
    QDir(m_home.path()).mkdir(u"Documents"_s);
}

void TestCommands::firstRunShowsTheOptionsBeforeTheWindow()
{
    // No results file: the preferences dialog comes first, in English, and cannot be cancelled.
    QStringList seen;
    f->prompter->dialogHandler = [&](QDialog &dialog) {
        seen << dialog.objectName();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TMainForm *>(w))
                seen << (w->isVisible() ? u"main window visible"_s : u"main window hidden"_s);
        const auto *cancel = child<QPushButton>(dialog, u"CancelButton"_s);
        seen << (cancel->isEnabled() ? u"cancel enabled"_s : u"cancel disabled"_s);
        seen << dialog.windowTitle() << child<QGroupBox>(dialog, u"OptionsPanel"_s)->title()
             << child<QLabel>(dialog, u"LangLbl"_s)->text();
        auto *lang = child<QComboBox>(dialog, u"LangCB"_s);
        auto *zone = child<QComboBox>(dialog, u"TimeZoneCB"_s);
        seen << QString::number(lang->currentIndex()) << QString::number(zone->currentIndex());
        // Escape does not close it either.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        seen << (dialog.isVisible() ? u"still open"_s : u"closed"_s);
        // OK without a language, then without a time zone.
        auto *ok = child<QPushButton>(dialog, u"OKButton"_s);
        ok->click();
        pick(lang, 2); // Français
        ok->click();
        pick(zone, 15);
        ok->click();
        return dialog.result();
    };
    TMainForm &form = f->build();
    QCOMPARE(seen, (QStringList{u"OptionsForm"_s, u"main window hidden"_s, u"cancel disabled"_s,
                                u"Pronosto - Options"_s, u"Options..."_s, u"Your Language:"_s, u"-1"_s, u"-1"_s,
                                u"still open"_s}));
    QCOMPARE(f->prompter->errors, (QStringList{u"Please select a default Language first"_s,
                                               u"Please select a default Time Zone first"_s}));
    QCOMPARE(form.preferences().Language, 2);
    QCOMPARE(form.preferences().GMT, u"GMTP1C"_s);
    QCOMPARE(form.preferences().TimeZone * 24, -8.0);
    QCOMPARE(form.preferences().FirstTime, false);
    // The window comes up in French with its names relabelled.
    // Nothing is saved yet: the title marks the unsaved state.
    QCOMPARE(shownTitle(form), u"Pronosto - Corée du Sud/Japon*"_s);
    QCOMPARE(f->text(u"GroupALbl"_s), u"Groupe A"_s);
    QCOMPARE(f->text(u"GEName2"_s), u"Allemagne"_s);
    QCOMPARE(f->text(u"Final822Lbl"_s), u"Allemagne"_s);
    QCOMPARE(f->text(u"GE21Lbl"_s), u"Allemagne"_s);
}

// Under a Spanish desktop in Madrid the first run opens in Spanish with Spanish and the first GMT+1
// entry chosen: the user confirms with OK alone.
void TestCommands::firstRunOffersTheDesktopsLanguageAndZone()
{
    const QTimeZone madrid("Europe/Madrid");
    if (!madrid.isValid())
        QSKIP("no time zone data on this machine");
    MainFormSettings s = f->settings();
    s.system = lang::SystemSettings{QLocale(QLocale::Spanish, QLocale::Spain), madrid,
                                    QDateTime(QDate(2024, 7, 1), QTime(9, 0), QTimeZone::utc())};
    QStringList seen;
    f->prompter->dialogHandler = [&](QDialog &dialog) {
        seen << dialog.windowTitle() << child<QLabel>(dialog, u"LangLbl"_s)->text()
             << child<QComboBox>(dialog, u"LangCB"_s)->currentText()
             << child<QComboBox>(dialog, u"TimeZoneCB"_s)->currentText()
             << child<QComboBox>(dialog, u"FavCB"_s)->itemText(0)
             << (child<QPushButton>(dialog, u"CancelButton"_s)->isEnabled() ? u"cancel enabled"_s
                                                                             : u"cancel disabled"_s);
        child<QPushButton>(dialog, u"OKButton"_s)->click();
        return dialog.result();
    };
    TMainForm &form = f->build(s);
    QCOMPARE(seen, (QStringList{u"Pronosto - Optiones"_s, u"Su idioma:"_s, u"Español"_s,
                                u"(GMT+1)  Amsterdam, Berlin, Rome, Stokholm, Vienna"_s, u"ninguno"_s,
                                u"cancel disabled"_s}));
    QVERIFY(f->prompter->errors.isEmpty());
    QCOMPARE(form.preferences().Language, 1);
    QCOMPARE(form.preferences().GMT, u"GMTP1A"_s);
    QCOMPARE(f->text(u"GroupALbl"_s), u"Grupo A"_s);
}

void TestCommands::optionsChangeEveryCaptionAndRelabel()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    QCOMPARE(f->text(u"Final11Lbl"_s), u"Germany"_s);
    const QString hintBefore = f->find<QWidget>(u"GA11Lbl"_s)->toolTip();

    f->prompter->dialogHandler = [&](QDialog &dialog) {
        // Opened with the current choices.
        auto *lang = child<QComboBox>(dialog, u"LangCB"_s);
        auto *fav = child<QComboBox>(dialog, u"FavCB"_s);
        auto *zone = child<QComboBox>(dialog, u"TimeZoneCB"_s);
        if (lang->currentIndex() != 0 || fav->currentIndex() != 3 || zone->currentIndex() != 25)
            return int(QDialog::Rejected);
        pick(lang, 1); // Español: only the favourite list follows
        if (fav->itemText(0) != u"ninguno"_s || fav->currentIndex() != 3 || fav->currentText() != u"Brasil"_s)
            return int(QDialog::Rejected);
        if (child<QLabel>(dialog, u"LangLbl"_s)->text() != u"Your Language:"_s)
            return int(QDialog::Rejected);
        child<QPushButton>(dialog, u"OKButton"_s)->click();
        return dialog.result();
    };
    form.findChild<QAction *>(u"Options1"_s)->trigger();
    QCOMPARE(f->prompter->dialogsRun, QStringList{u"OptionsForm"_s});
    QCOMPARE(form.preferences().Language, 1);

    // Every language-dependent caption of the window, menus included.
    const lang::LanguageTexts &texts = form.translator().texts();
    for (const lang::MessageCaption &c : lang::MessageCaptions) {
        QObject *o = form.control(c.objectName.toString());
        QVERIFY2(o, qPrintable(c.objectName.toString()));
        const QString shown = qobject_cast<QMenu *>(o)   ? qobject_cast<QMenu *>(o)->title()
                              : qobject_cast<QAction *>(o) ? qobject_cast<QAction *>(o)->text()
                                                           : qobject_cast<QPushButton *>(o)->text();
        QCOMPARE(shown, texts.message(c.message));
    }
    QCOMPARE(shownTitle(form), u"Pronosto - Corea/Japón*"_s); // a new language is an unsaved change
    for (int g = 0; g < GroupCount; ++g) {
        QCOMPARE(f->text(lang::groupLabelName(g)), u"Grupo "_s + groupLetter(g));
        QCOMPARE(f->text(lang::groupStandLabelName(g)), u"Grupo "_s + groupLetter(g));
        QCOMPARE(f->text(lang::columnCaptionName(g, StandingColumn::PM)), u"Avr"_s);
        QCOMPARE(f->text(lang::columnCaptionName(g, StandingColumn::P)), u"J"_s);
    }
    QCOMPARE(f->text(u"Final8Lbl"_s), u"1/8 Finales"_s);
    QCOMPARE(f->text(u"ThirdLbl"_s), u"Tercer"_s);
    QCOMPARE(f->text(u"ChampionLbl"_s), u"Campeon"_s);
    QCOMPARE(f->find<QAction>(u"Germany1"_s)->text(), u"Alemania"_s);
    QCOMPARE(f->find<QMenu>(u"Korea1"_s)->title(), u"Corea"_s);
    QCOMPARE(f->find<QAction>(u"Daegu1"_s)->text(), u"Taegu"_s);
    QCOMPARE(f->find<QWidget>(u"GroupADelButton"_s)->toolTip(), u"Borrar resultados"_s);
    QCOMPARE(f->find<QWidget>(u"ClearAllButton"_s)->toolTip(), u"Borrar todos los resultados"_s);
    // Kick-off hints: the venue on one line, the kick-off on the next, shown ten seconds.
    const QString hint = f->find<QWidget>(u"GA11Lbl"_s)->toolTip();
    QVERIFY(hint.startsWith(u"Seúl (Corea)\n"_s));
    QCOMPARE(hint.section(u'\n', 1), hintBefore.section(u'\n', 1));
    QCOMPARE(f->find<QWidget>(u"GA12Lbl"_s)->toolTip(), hint);
    QCOMPARE(f->find<QWidget>(u"GA11Lbl"_s)->toolTipDuration(), 10000);
    // Names everywhere in Spanish, and the favourite's colouring follows.
    QCOMPARE(f->text(u"GA11Lbl"_s), u"Francia"_s);
    QCOMPARE(f->text(u"Final11Lbl"_s), u"Alemania"_s);
    QCOMPARE(f->text(u"GEName1"_s), u"Alemania"_s);
    QCOMPARE(f->text(u"Champion"_s), u"Brasil"_s);
    auto *brazil = f->find<QLabel>(u"Final12Lbl"_s);
    QCOMPARE(brazil->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
}

void TestCommands::optionsCancelChangesNothing()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    f->prompter->dialogHandler = [&](QDialog &dialog) {
        pick(child<QComboBox>(dialog, u"LangCB"_s), 2);
        child<QPushButton>(dialog, u"CancelButton"_s)->click();
        return dialog.result();
    };
    form.Options1Click();
    QCOMPARE(form.preferences().Language, 0);
    QCOMPARE(f->text(u"GroupALbl"_s), u"Group A"_s);
    QCOMPARE(f->text(u"Champion"_s), u"Brazil"_s);
}

void TestCommands::exit_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Yes saves and ends") << int(Answer::Yes) << true << true;
    QTest::newRow("No ends without saving") << int(Answer::No) << false << true;
    QTest::newRow("Cancel stays") << int(Answer::Cancel) << false << false;
}

void TestCommands::exit()
{
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, ends);
    f->writeCompleteTournament();
    const QByteArray before = readFile(f->resultsPath());
    TMainForm &form = f->build();
    form.show();
    QSignalSpy confirmed(&form, &TMainForm::exitConfirmed);
    f->type(u"GA11"_s, u"5"_s);
    f->prompter->answers = {Answer(answer)};
    f->find<QPushButton>(u"OKButton"_s)->click();
    QCOMPARE(f->prompter->questions.size(), 1);
    QVERIFY(f->prompter->questions.first().startsWith(u"Do you want to save the data before exiting?\n\n"_s));
    QVERIFY(f->prompter->questions.first().contains(u"\n  on 'Save' will be lost.\n"_s));
    QCOMPARE(confirmed.size(), ends ? 1 : 0);
    QCOMPARE(form.isVisible(), !ends);
    const QByteArray after = readFile(f->resultsPath());
    QCOMPARE(after != before, saved);
    if (saved)
        QVERIFY(after.contains("Game1=5-1"));
}

void TestCommands::exitKeepsTheProgramWhenTheSaveFails()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    form.show();
    // The results file's place is taken by a folder: the save cannot be written.
    QVERIFY(QFile::remove(f->resultsPath()));
    QVERIFY(QDir().mkdir(f->resultsPath()));
    f->prompter->answers = {Answer::Yes};
    form.OKButtonClick();
    QCOMPARE(f->prompter->errors.size(), 1);
    QVERIFY(f->prompter->errors.first().startsWith(u"Unable to write to "_s));
    QVERIFY(form.isVisible());
}

void TestCommands::frameCloseAsksOnlyWhenSomethingIsUnsaved()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    form.show();
    // Nothing changed since the load: the frame closes at once.
    QVERIFY(form.close());
    QVERIFY(f->prompter->questions.isEmpty());

    f->build();
    f->form->show();
    f->type(u"GA11"_s, u"4"_s);
    f->prompter->answers = {Answer::Cancel};
    QVERIFY(!f->form->close());
    QCOMPARE(f->prompter->questions.size(), 1);
    QVERIFY(f->form->isVisible());
    // Saved since: closes without a word again.
    f->form->SaveButtonClick();
    QVERIFY(f->form->close());
    QCOMPARE(f->prompter->questions.size(), 1);

    f->build();
    f->form->show();
    f->type(u"GA11"_s, u"6"_s);
    f->prompter->answers = {Answer::Yes};
    QVERIFY(f->form->close());
    QVERIFY(readFile(f->resultsPath()).contains("Game1=6-1"));
}

void TestCommands::sessionEndAsksOrSaves_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("mayAsk");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("proceeds");
    QTest::newRow("nothing unsaved") << false << true << int(Answer::Yes) << false << false << true;
    QTest::newRow("asked, Yes saves") << true << true << int(Answer::Yes) << true << true << true;
    QTest::newRow("asked, No") << true << true << int(Answer::No) << true << false << true;
    QTest::newRow("asked, Cancel keeps the session") << true << true << int(Answer::Cancel) << true << false
                                                     << false;
    QTest::newRow("no questions allowed: saved") << true << false << int(Answer::No) << false << true << true;
}

void TestCommands::sessionEndAsksOrSaves()
{
    QFETCH(bool, changed);
    QFETCH(bool, mayAsk);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    QFETCH(bool, proceeds);
    f->writeCompleteTournament();
    const QByteArray before = readFile(f->resultsPath());
    TMainForm &form = f->build();
    form.show();
    if (changed)
        f->type(u"GA11"_s, u"5"_s);
    f->prompter->answers = {Answer(answer)};
    int permissionRequests = 0;
    const bool result = form.commitSession([&] {
        ++permissionRequests;
        return mayAsk;
    });
    QCOMPARE(result, proceeds);
    // Permission is asked for only when there is something to ask about.
    QCOMPARE(permissionRequests, changed ? 1 : 0);
    QCOMPARE(f->prompter->questions.size(), asked ? 1 : 0);
    const QByteArray after = readFile(f->resultsPath());
    QCOMPARE(after != before, saved);
    if (saved)
        QVERIFY(after.contains("Game1=5-1"));
    // Once answered, the windows close with the session without a second question.
    if (proceeds) {
        QVERIFY(form.close());
        QCOMPARE(f->prompter->questions.size(), asked ? 1 : 0);
    }
}

void TestCommands::keyboardReachesTheClearButtonsAndTheCelebration()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    form.show();
    // The "x" buttons stay out of the Tab chain; the File menu holds one item per panel.
    auto *clearGroupC = f->find<QPushButton>(u"GroupCDelButton"_s);
    QCOMPARE(clearGroupC->focusPolicy() & Qt::TabFocus, 0);
    auto *menu = form.findChild<QMenu *>(u"ClearPanel1"_s);
    QVERIFY(menu);
    const QList<QAction *> items = menu->actions();
    QCOMPARE(std::count_if(items.begin(), items.end(), [](QAction *a) { return !a->isSeparator(); }),
             GroupCount + StageCount);
    QVERIFY(!f->text(u"GC11"_s).isEmpty());
    form.findChild<QAction *>(u"GroupCDel1"_s)->trigger();
    QVERIFY(f->text(u"GC11"_s).isEmpty());
    QVERIFY(!f->text(u"Final811"_s).isEmpty());
    QVERIFY(!f->text(u"Final11"_s).isEmpty());
    form.findChild<QAction *>(u"FinalDel1"_s)->trigger();
    QVERIFY(f->text(u"Final11"_s).isEmpty());

    // The celebration from the View menu while a champion is named, and only then.
    f->build();
    f->form->show();
    QAction *celebrate = f->form->findChild<QAction *>(u"Celebrate1"_s);
    QVERIFY(celebrate && celebrate->isEnabled());
    desktop::setAudioOutputProbe([] { return false; });
    bool opened = false;
    closeNextModal([&](QWidget *w) { opened = qobject_cast<TWinnerForm *>(w) != nullptr; });
    celebrate->trigger();
    desktop::setAudioOutputProbe({});
    QVERIFY(opened);
    f->form->findChild<QAction *>(u"FinalDel1"_s)->trigger();
    QVERIFY(!celebrate->isEnabled());
}

void TestCommands::saveWritesTheFileAndReportsFailure()
{
    f->writePreferences(0);
    TMainForm &form = f->build();
    f->type(u"GB11"_s, u"2"_s);
    form.findChild<QAction *>(u"Save1"_s)->trigger();
    QVERIFY(readFile(f->resultsPath()).contains("[GROUP B]\nGame1=2-\n"));
    QVERIFY(!form.results().isDirty());
    QVERIFY(QFile::remove(f->resultsPath()));
    QVERIFY(QDir().mkdir(f->resultsPath()));
    f->find<QPushButton>(u"SaveButton"_s)->click();
    QCOMPARE(f->prompter->errors.size(), 1);
    // The usual text first, then why, as the command line says it.
    QCOMPARE(f->prompter->errors.first(),
             u"Unable to write to "_s + QDir::toNativeSeparators(f->resultsPath()) + u": it is a folder"_s);
}

void TestCommands::clearAllAsksFirst()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    f->prompter->answers = {Answer::No};
    f->find<QPushButton>(u"ClearAllButton"_s)->click();
    QCOMPARE(f->prompter->questions, QStringList{u"Are you sure you want to clear all the scores?"_s});
    QCOMPARE(f->text(u"Champion"_s), u"Brazil"_s);
    QCOMPARE(f->text(u"GA11"_s), u"0"_s);

    f->prompter->answers = {Answer::Yes};
    form.findChild<QAction *>(u"Clear1"_s)->trigger();
    QCOMPARE(f->prompter->questions.size(), 2);
    QCOMPARE(QApplication::overrideCursor(), nullptr); // the busy pointer is gone again
    for (SlotId id = 0; id < slot::Count; ++id) {
        const slot::Kind kind = slot::address(id).kind;
        if (kind == slot::Kind::GroupScore || kind == slot::Kind::KnockoutScore || kind == slot::Kind::KnockoutPenalty)
            QVERIFY2(form.tournament().text(id).isEmpty(), qPrintable(slot::name(id)));
    }
    QCOMPARE(f->text(u"Champion"_s), Placeholder);
    QVERIFY(!f->find<QLineEdit>(u"Final411"_s)->isEnabled());
}

void TestCommands::clearButtonsEmptyTheirPanel()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    QCOMPARE(f->find<QWidget>(u"FinalDelButton"_s)->toolTip(), u"Clear scores"_s);
    f->find<QPushButton>(u"FinalDelButton"_s)->click();
    QCOMPARE(f->text(u"Final11"_s), QString());
    QCOMPARE(f->text(u"Champion"_s), Placeholder);
    QCOMPARE(f->text(u"Third11"_s), u"2"_s); // the third place stays
    f->find<QPushButton>(u"GroupCDelButton"_s)->click();
    for (int match = 1; match <= 6; ++match)
        QCOMPARE(form.tournament().groupScore(2, match, 1), QString());
    QCOMPARE(f->text(u"GCP1"_s), u"0"_s);
    QVERIFY(f->prompter->questions.isEmpty()); // only Clear All asks
}

void TestCommands::scheduleShowsTheMatches()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    QStringList lines;
    QString title;
    QString close;
    bool columnsLineUp = false;
    f->prompter->dialogHandler = [&](QDialog &dialog) {
        lines = static_cast<TScheduleForm &>(dialog).lines();
        title = dialog.windowTitle();
        close = child<QPushButton>(dialog, u"CloseButton"_s)->text();
        // The padded dates stand in one column only when every character has one advance.
        columnsLineUp = hasEqualAdvances(child<QListWidget>(dialog, u"ScheduleLB"_s)->font());
        child<QPushButton>(dialog, u"CloseButton"_s)->click();
        return dialog.result();
    };
    form.findChild<QAction *>(u"Schedule1"_s)->trigger();
    QVERIFY(columnsLineUp);
    QCOMPARE(title, u"Pronosto - Game Schedule"_s);
    QCOMPARE(close, u"&Close"_s);
    QCOMPARE(lines.size(), 64);
    QVERIFY(lines.first().startsWith(u"1:  "_s));
    QVERIFY(lines.first().endsWith(u":  France - Senegal"_s));
    QVERIFY(lines.last().endsWith(u":  Germany - Brazil"_s));
    // Rebuilt at each opening: undo the final's 1/2 final and the last line describes the match.
    f->clear(u"Final221"_s);
    form.Schedule1Click();
    QVERIFY(lines.last().endsWith(u":  1-61 - 1-62"_s));
    QCOMPARE(f->prompter->dialogsRun, (QStringList{u"ScheduleForm"_s, u"ScheduleForm"_s}));
}

void TestCommands::printToFileWritesTheReport()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    const QString target = f->dir.filePath(u"out/My Report.txt"_s);
    QVERIFY(QDir().mkpath(f->dir.filePath(u"out"_s)));
    f->prompter->printChoices = {PrintChoice{QString(), true}};
    f->prompter->fileNames = {target};
    form.findChild<QAction *>(u"Report1"_s)->trigger();
    // The save dialog starts in the user's documents folder with the usual name.
    QCOMPARE(f->prompter->fileOffers, QStringList{m_home.filePath(u"Documents/Pronosto Report.txt"_s)});
    const QByteArray written = readFile(target);
    QVERIFY(!written.isEmpty());
    // The same bytes as the report the core writes on its own.
    const QString reference = f->dir.filePath(u"reference.txt"_s);
    QString error;
    lang::RecordingLanguageView captions;
    lang::Translator translator(form.preferences(), form.tournament(), captions);
    translator.ApplyLanguage();
    QVERIFY(outputs::WriteReportFile(reference, outputs::ReportLines(form.tournament(), form.preferences(), captions),
                                     &error));
    QCOMPARE(written, readFile(reference));
    QVERIFY(written.startsWith("Pronosto - Korea/Japan\r\n"));
    QVERIFY(written.contains("Champion: BRAZIL\r\n"));
    QCOMPARE(written.count("\r\n"), 193);

    // The dialogs keep the run's last choices.
    f->prompter->printChoices = {std::nullopt};
    form.Report1Click();
    QCOMPARE(f->prompter->printOffers.last().toFile, true);
    f->prompter->printChoices = {PrintChoice{QString(), true}};
    form.Report1Click();
    QCOMPARE(f->prompter->fileOffers.last(), m_home.filePath(u"Documents/My Report.txt"_s));
    // Without a documents folder the home folder serves.
    QVERIFY(QDir(m_home.filePath(u"Documents"_s)).removeRecursively());
    f->prompter->printChoices = {PrintChoice{QString(), true}};
    form.Report1Click();
    QCOMPARE(f->prompter->fileOffers.last(), m_home.filePath(u"My Report.txt"_s));
}

void TestCommands::cancellingThePrintDialogsWritesNothing()
{
    f->writeCompleteTournament();
    bool printerMade = false;
    MainFormSettings s = f->settings();
    s.printerFactory = [&](const PrintChoice &) {
        printerMade = true;
        return std::make_unique<QPrinter>();
    };
    TMainForm &form = f->build(s);
    f->prompter->printChoices = {std::nullopt};
    form.Report1Click();
    QVERIFY(f->prompter->fileOffers.isEmpty());
    f->prompter->printChoices = {PrintChoice{QString(), true}}; // then the save dialog is cancelled
    form.Report1Click();
    QCOMPARE(f->prompter->fileOffers.size(), 1);
    QVERIFY(!printerMade);
    QCOMPARE(QDir(f->dir.path()).entryList(QDir::Files), QStringList{u"Pronosto.ini"_s});
    QVERIFY(f->prompter->errors.isEmpty());
}

namespace {

std::unique_ptr<QPrinter> pdfPrinter(const QString &path, const QPageSize &size)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(size);
    printer->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    return printer;
}

qsizetype pdfPages(const QString &path)
{
    return QString::fromLatin1(readFile(path)).count(QRegularExpression(u"/Type\\s*/Page[^s]"_s));
}

} // namespace

void TestCommands::printingPagesTheReport()
{
    f->writeCompleteTournament();
    const QString pdf = f->dir.filePath(u"report.pdf"_s);
    MainFormSettings s = f->settings();
    QString printerAsked;
    s.printerFactory = [&](const PrintChoice &choice) {
        printerAsked = choice.printerName;
        return pdfPrinter(pdf, QPageSize(QPageSize::A4));
    };
    TMainForm &form = f->build(s);
    f->prompter->printChoices = {PrintChoice{u"Office"_s, false}};
    form.Report1Click();
    QVERIFY2(f->prompter->errors.isEmpty(), qPrintable(f->prompter->errors.join(u'\n')));
    QCOMPARE(printerAsked, u"Office"_s);
    QVERIFY(f->prompter->fileOffers.isEmpty());

    // One line under the other in the report's fixed-pitch font: as many pages as 193 lines need.
    auto probe = pdfPrinter(f->dir.filePath(u"probe.pdf"_s), QPageSize(QPageSize::A4));
    const QFont font = form.findChild<QWidget *>(u"PrintFontLbl"_s)->font();
    const QFont printed(font, probe.get());
    QVERIFY(hasEqualAdvances(printed));
    const QFontMetrics fm(printed, probe.get());
    // Every report line is as wide as its characters: its columns line up on paper.
    const QStringList reportLines =
        outputs::ReportLines(form.tournament(), form.preferences().Language, [&form](const QString &name) {
            const auto *label = form.findChild<QLabel *>(name);
            return label ? label->text() : QString();
        });
    QCOMPARE(reportLines.size(), outputs::ReportLineCount);
    const QFontMetricsF exact(printed, probe.get());
    for (const QString &line : reportLines)
        QVERIFY2(qAbs(exact.horizontalAdvance(line) - exact.horizontalAdvance(u'x') * line.size()) < 0.5, qPrintable(line));
    const int linesPerPage = probe->height() / fm.lineSpacing();
    const int expected = (outputs::ReportLineCount + linesPerPage - 1) / linesPerPage;
    QVERIFY(expected >= 2);
    QCOMPARE(pdfPages(pdf), expected);

    // A line wider than the page goes on over the next lines.
    const QString narrowPdf = f->dir.filePath(u"narrow.pdf"_s);
    auto narrow = pdfPrinter(narrowPdf, QPageSize(QSizeF(60, 60), QPageSize::Millimeter));
    const QFontMetrics nfm(QFont(font, narrow.get()), narrow.get());
    const int perLine = narrow->width() / nfm.horizontalAdvance(u'x');
    const int perPage = narrow->height() / nfm.lineSpacing();
    QString error;
    QVERIFY(printLines(*narrow, {QString(perLine * (perPage + 1), u'x')}, font, &error));
    QCOMPARE(pdfPages(narrowPdf), 2);
}

void TestCommands::printDialogWithoutPrinters()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this machine has printers");
    // The platform's dialog, with copies, pages and paper; without any printer it still offers the
    // PDF file, and its own tab the text file, in the program's language.
    QPrinter printer(QPrinter::HighResolution);
    TPrintDialog dialog(printer, PrintChoice{QString(), false, lang::French});
    QVERIFY(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
    QVERIFY(dialog.testOption(QAbstractPrintDialog::PrintCollateCopies));
    QVERIFY(dialog.testOption(QAbstractPrintDialog::PrintShowPageSize));
    dialog.show();
    QStringList offered;
    for (const QComboBox *box : dialog.findChildren<QComboBox *>())
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
    QVERIFY2(offered.filter(u"PDF"_s).size() >= 1, qPrintable(offered.join(u", "_s)));
    auto *toFile = dialog.findChild<QCheckBox *>(u"PrintToFileCB"_s);
    QVERIFY(toFile && toFile->isEnabled());
    QCOMPARE(toFile->text(), u"Enregistrer le rapport dans un fichier &texte au lieu de l'imprimer"_s);
    // The hint names the button that confirms the dialog as it reads (Qt's "Print"), not "OK".
    const QString confirm = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text().remove(u'&');
    QVERIFY(!confirm.isEmpty());
    QCOMPARE(dialog.findChild<QLabel *>(u"PrintToFileHintLbl"_s)->text(),
             u"Après \u00AB\u00A0%1\u00A0\u00BB vous choisissez le fichier. L'imprimante, les copies et les pages "
             u"ne servent alors pas."_s
                 .arg(confirm));
    QVERIFY(!dialog.choice().toFile);
    toFile->setChecked(true);
    QCOMPARE(dialog.choice().toFile, true);
    dialog.reject();
}

namespace {

// The print dialog answered as a user choosing its "Print to File (PDF)".
class PdfPrintPrompter : public ScriptedPrompter
{
public:
    QString pdf;
    std::optional<PrintChoice> choosePrinter(QWidget *, QPrinter &printer, const PrintChoice &last) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return PrintChoice{QString(), false, last.language};
    }
};

// A tool's output, or nothing when it cannot run.
QByteArray toolOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

// Printed to a PDF file through the print dialog or exported as PDF, the report is one document:
// the same paper, margins, title and place of every line.
void TestCommands::printedPdfIsLaidOutAsTheExport()
{
    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        QSKIP("poppler's pdfinfo and pdftotext are needed");
    f->writeResults(completeTournament().replace("Language=0", "Language=2"));
    auto prompter = std::make_shared<PdfPrintPrompter>();
    prompter->pdf = f->dir.filePath(u"printed.pdf"_s);
    MainFormSettings s = f->settings();
    s.prompter = prompter;
    TMainForm &form = f->build(s);
    form.Report1Click();
    const QString exported = f->dir.filePath(u"exported.pdf"_s);
    prompter->fileNames = {exported};
    form.ExportPdf1Click();
    QVERIFY2(prompter->errors.isEmpty(), qPrintable(prompter->errors.join(u'\n')));

    const auto info = [&](const QString &pdf) {
        QStringList kept;
        for (const QByteArray &line : toolOutput(pdfinfo, {pdf}).split('\n'))
            if (line.startsWith("Title:") || line.startsWith("Page size:") || line.startsWith("Pages:"))
                kept << QString::fromUtf8(line.simplified());
        return kept;
    };
    const QStringList printedInfo = info(prompter->pdf);
    QCOMPARE(printedInfo.size(), 3);
    QVERIFY2(printedInfo.contains(u"Title: Pronosto - Corée du Sud/Japon"_s), qPrintable(printedInfo.join(u'\n')));
    QCOMPARE(printedInfo, info(exported));
    // Every word of the first page at the same place (the margins).
    const auto words = [&](const QString &pdf) {
        const QByteArray html = toolOutput(pdftotext, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
        QStringList found;
        const QRegularExpression word(u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"_s);
        for (auto it = word.globalMatch(QString::fromUtf8(html)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            found << u"%1 %2 %3"_s.arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()))
                         .arg(m.captured(3));
        }
        return found;
    };
    const QStringList printedWords = words(prompter->pdf);
    QVERIFY(printedWords.size() > 50);
    // 15 millimetres from the page's left edge: 42.5 points.
    QVERIFY2(printedWords.first().startsWith(u"43 "_s) || printedWords.first().startsWith(u"42 "_s),
             qPrintable(printedWords.first()));
    QCOMPARE(printedWords, words(exported));
}

void TestCommands::printingHonoursPagesAndCopies()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    const QFont font = form.findChild<QWidget *>(u"PrintFontLbl"_s)->font();
    const QStringList lines = outputs::ReportLines(form.tournament(), form.preferences().Language,
                                                   [&form](const QString &name) {
                                                       const auto *label = form.findChild<QLabel *>(name);
                                                       return label ? label->text() : QString();
                                                   });
    const QString all = f->dir.filePath(u"all.pdf"_s);
    QString error;
    QVERIFY(printLines(*pdfPrinter(all, QPageSize(QPageSize::A4)), lines, font, &error));
    const qsizetype pages = pdfPages(all);
    QVERIFY(pages >= 3);

    // Pages 2 to 3 only; then two copies of page 1.
    const QString some = f->dir.filePath(u"some.pdf"_s);
    auto ranged = pdfPrinter(some, QPageSize(QPageSize::A4));
    ranged->setPrintRange(QPrinter::PageRange);
    ranged->setPageRanges(QPageRanges::fromString(u"2-3"_s));
    QVERIFY2(printLines(*ranged, lines, font, &error), qPrintable(error));
    QCOMPARE(pdfPages(some), 2);
    const QString twice = f->dir.filePath(u"twice.pdf"_s);
    auto copies = pdfPrinter(twice, QPageSize(QPageSize::A4));
    copies->setPrintRange(QPrinter::PageRange);
    copies->setPageRanges(QPageRanges::fromString(u"1"_s));
    copies->setCopyCount(2);
    QVERIFY2(printLines(*copies, lines, font, &error), qPrintable(error));
    QCOMPARE(pdfPages(twice), copies->supportsMultipleCopies() ? 1 : 2);

    // A range beyond the report prints nothing and says why.
    auto beyond = pdfPrinter(f->dir.filePath(u"none.pdf"_s), QPageSize(QPageSize::A4));
    beyond->setPrintRange(QPrinter::PageRange);
    beyond->setPageRanges(QPageRanges::fromString(u"40-41"_s));
    QVERIFY(!printLines(*beyond, lines, font, &error));
    QVERIFY2(error.contains(QString::number(pages)), qPrintable(error));
}


void TestCommands::menusAndTheChampionOpenTheirWindows()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    form.show();

    int venue = 0;
    closeNextModal([&](QWidget *w) {
        if (auto *stadium = qobject_cast<TStadiumForm *>(w))
            venue = stadium->CurrentVenueTag;
    });
    form.findChild<QAction *>(u"Ulsan1"_s)->trigger();
    QCOMPARE(venue, 109);

    QStringList launched;
    desktop::setLauncher([&](const QString &address) {
        launched << address;
        return desktop::LaunchResult::Started;
    });
    form.findChild<QAction *>(u"Belgium1"_s)->trigger();
    form.findChild<QAction *>(u"FIFA1"_s)->trigger();
    desktop::setLauncher({});
    QCOMPARE(launched, (QStringList{links::linkForTag(2), links::linkForTag(50)}));

    QString aboutTitle;
    closeNextModal([&](QWidget *w) { aboutTitle = w->windowTitle(); });
    form.findChild<QAction *>(u"About1"_s)->trigger();
    QCOMPARE(aboutTitle, u"About Pronosto..."_s);

    // A click on the champion opens the celebration; Brazil is the favourite, so it cheers.
    desktop::setAudioOutputProbe([] { return false; });
    bool cheering = false;
    closeNextModal([&](QWidget *w) {
        if (auto *winner = qobject_cast<TWinnerForm *>(w))
            cheering = winner->cheering();
    });
    QTest::mouseClick(f->find<QLabel>(u"Champion"_s), Qt::LeftButton);
    desktop::setAudioOutputProbe({});
    QVERIFY(cheering);
}

void TestCommands::questionsSpeakTheLanguageOfTheWindow()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    form.show();
    // The exit question as the program asks it (the real box, not the test's prompter).
    auto askExit = [&form] {
        QStringList seen;
        closeNextModal([&seen](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box)
                return;
            // Read as shown: a text of several lines is given as lines that do not wrap.
            const QString text = box->textFormat() == Qt::RichText
                                     ? QTextDocumentFragment::fromHtml(box->text()).toPlainText()
                                     : box->text();
            seen << box->windowTitle() << text.section(u'\n', 0, 0);
            QStringList buttons;
            for (QAbstractButton *button : box->buttons())
                buttons << button->text().remove(u'&');
            buttons.sort();
            seen << buttons;
        });
        Prompter().askYesNoCancel(&form, displayLines(form.translator().texts().message(lang::msg::ExitQuestion)));
        return seen;
    };
    auto switchTo = [this, &form](int language) {
        f->prompter->dialogHandler = [language](QDialog &dialog) {
            pick(child<QComboBox>(dialog, u"LangCB"_s), language);
            child<QPushButton>(dialog, u"OKButton"_s)->click();
            return dialog.result();
        };
        form.Options1Click();
    };
    QCOMPARE(askExit(), (QStringList{u"Pronosto - Korea/Japan"_s, u"Do you want to save the data before exiting?"_s,
                                     u"Cancel"_s, u"No"_s, u"Yes"_s}));
    switchTo(1);
    QCOMPARE(askExit(), (QStringList{u"Pronosto - Korea/Japan"_s, u"¿Quieres guardar los datos antes de salir?"_s,
                                     u"Cancelar"_s, u"No"_s, u"Sí"_s}));
    switchTo(2);
    QCOMPARE(askExit(), (QStringList{u"Pronosto - Korea/Japan"_s,
                                     u"Voulez-vous sauvegarder les données avant de quitter?"_s, u"Annuler"_s,
                                     u"Non"_s, u"Oui"_s}));
    switchTo(0);
    QCOMPARE(askExit().mid(2), (QStringList{u"Cancel"_s, u"No"_s, u"Yes"_s}));
}

void TestCommands::errorsFromLoadingShowOnceTheWindowRuns()
{
    // A stored score that is not a number: the group computation reports it while loading.
    f->writeResults("[PREFERENCES]\nLanguage=0\nFavorite=0\nTimeZone=0\nGMT=x35\nFirstTime=0\n"
                    "[GROUP A]\nGame1=a-1\n");
    f->build();
    QVERIFY(f->prompter->errors.isEmpty());
    QTRY_COMPARE(f->prompter->errors, QStringList{u"'a' is not a valid integer value"_s});
    QCOMPARE(f->text(u"GA11"_s), u"a"_s);
}

void TestCommands::saveOnAFullDiskKeepsTheFile()
{
    f->writeCompleteTournament();
    const QByteArray old = readFile(f->resultsPath());
    TMainForm &form = f->build();
    f->type(u"GB11"_s, u"7"_s);
    {
        const pronosto::testing::FileSizeLimit full(100);
        QVERIFY(full.isActive());
        f->find<QPushButton>(u"SaveButton"_s)->click();
    }
    QCOMPARE(f->prompter->errors,
             QStringList{u"Unable to write to "_s + QDir::toNativeSeparators(f->resultsPath()) + u": File too large"_s});
    QCOMPARE(readFile(f->resultsPath()), old);
    QVERIFY(form.results().isDirty());
}

void TestCommands::reportOverTheResultsFileIsRefused()
{
    f->writeCompleteTournament();
    const QByteArray old = readFile(f->resultsPath());
    TMainForm &form = f->build();
    // The save dialog asked before replacing; the report still must not take the results' place.
    f->prompter->printChoices = {PrintChoice{QString(), true}};
    f->prompter->fileNames = {f->resultsPath()};
    form.Report1Click();
    QCOMPARE(f->prompter->errors,
             QStringList{u"The report would replace the results file "_s + QDir::toNativeSeparators(f->resultsPath())
                         + u"; nothing was written. Choose another file for the report."_s});
    QCOMPARE(readFile(f->resultsPath()), old);
}

namespace {

// The notifier through which the window takes termination requests: it is activated when the
// window reads a request.
QSocketNotifier *terminationNotifier(QWidget *window)
{
    const QList<QSocketNotifier *> notifiers = window->findChildren<QSocketNotifier *>(Qt::FindDirectChildrenOnly);
    return notifiers.size() == 1 ? notifiers.first() : nullptr;
}

// Whether a request waits to be read.
bool requestWaiting(const QSocketNotifier *notifier)
{
    pollfd waiting{static_cast<int>(notifier->socket()), POLLIN, 0};
    return ::poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN);
}

// Answers the exit question after a further termination signal has come in while it is open and
// the window has taken it.
class SignalWhileAsking : public ScriptedPrompter
{
public:
    int signal = SIGTERM;
    bool takenWhileAsking = false;
    Answer askYesNoCancel(QWidget *parent, const QString &text) override
    {
        const bool first = questions.isEmpty();
        const Answer answer = ScriptedPrompter::askYesNoCancel(parent, text);
        QSocketNotifier *notifier = first ? terminationNotifier(parent->window()) : nullptr;
        if (notifier) {
            // The question is modal: the event loop runs while it is open, and takes the request.
            QSignalSpy taken(notifier, &QSocketNotifier::activated);
            std::raise(signal);
            takenWhileAsking = taken.wait(20000);
        }
        return answer;
    }
};

} // namespace

void TestCommands::terminationDuringTheExitQuestionAsksNothingMore_data()
{
    QTest::addColumn<int>("signal"); // what comes while Exit's question is open
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// A termination request (a logout, kill, Ctrl+C) that comes while Exit's question is open is the
// same request: no second question on top of the first.
void TestCommands::terminationDuringTheExitQuestionAsksNothingMore()
{
    QFETCH(int, signal);
    f->writeCompleteTournament();
    auto prompter = std::make_shared<SignalWhileAsking>();
    prompter->signal = signal;
    MainFormSettings s = f->settings();
    s.prompter = prompter;
    TMainForm &form = f->build(s);
    form.show();
    closeOnTerminationRequest(&form);
    f->type(u"GB11"_s, u"7"_s); // something unsaved, so a close asks

    form.OKButtonClick();
    QVERIFY2(prompter->takenWhileAsking, "the window never took the request that came while it asked");
    // Cancel: one question only, and the window stays.
    QCOMPARE(prompter->questions.size(), 1);
    QVERIFY(form.isVisible());

    // A later request asks again, once.
    prompter->answers = {Answer::No};
    std::raise(signal);
    QTRY_VERIFY(!form.isVisible());
    QCOMPARE(prompter->questions.size(), 2);
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        std::signal(sig, SIG_DFL);
}

void TestCommands::signalsThatComeTogetherAskOnce()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    form.show();
    closeOnTerminationRequest(&form);
    f->type(u"GB11"_s, u"7"_s);
    const QSocketNotifier *notifier = terminationNotifier(&form);
    QVERIFY(notifier);
    std::raise(SIGTERM);
    std::raise(SIGINT);
    // Both are in before the window looks. Once it has read everything, it has asked as often as
    // it ever will.
    QVERIFY(requestWaiting(notifier));
    QTRY_VERIFY_WITH_TIMEOUT(!requestWaiting(notifier), 20000);
    QCOMPARE(f->prompter->questions.size(), 1);
    QVERIFY(form.isVisible());
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        std::signal(sig, SIG_DFL);
}

void TestCommands::oversizedResultsFileIsToldBeforeTheFirstRun()
{
    QByteArray huge = completeTournament() + "[PADDING]\nvalue=" + QByteArray(16 * 1024 * 1024, 'p') + '\n';
    f->writeResults(huge);
    QStringList seen;
    f->prompter->dialogHandler = [&](QDialog &dialog) {
        seen << dialog.objectName() << f->prompter->errors;
        return int(QDialog::Rejected);
    };
    TMainForm &form = f->build();
    const QString message = QDir::toNativeSeparators(f->resultsPath())
                            + u" is larger than 16 MiB, so it cannot be a results file: it was not read and will "
                              u"not be written over."_s;
    QCOMPARE(seen, QStringList({u"OptionsForm"_s, message}));
    QCOMPARE(f->text(u"Champion"_s), Placeholder);
    form.SaveButtonClick();
    QCOMPARE(f->prompter->errors.size(), 2);
    QCOMPARE(QFileInfo(f->resultsPath()).size(), huge.size());
}

void TestCommands::traceWriteFailingMidRunShowsTheErrorBox()
{
    // A tracing build whose disk fills up while the user types.
    trace::setTracePath(f->dir.filePath(u"aaatrace.log"_s));
    trace::setTraceEnabled(true);
    auto restore = qScopeGuard([] {
        trace::TraceEnd();
        trace::setTraceEnabled(false);
        trace::setTracePath({});
    });
    f->writePreferences(0);
    f->build();
    const qint64 started = QFileInfo(trace::tracePath()).size();
    QVERIFY(started > 0);
    {
        const pronosto::testing::FileSizeLimit full(static_cast<rlim_t>(started));
        f->type(u"GE11"_s, u"1"_s); // group E's ranking dumps its records
        f->type(u"GE12"_s, u"0"_s);
    }
    QVERIFY(f->prompter->errors.isEmpty()); // not from inside the write
    QTRY_COMPARE(f->prompter->errors.size(), 1);
    QVERIFY2(f->prompter->errors.first().contains(u"aaatrace.log"_s), qPrintable(f->prompter->errors.first()));
    // Once: the log is closed, typing on says nothing more.
    f->type(u"GE21"_s, u"2"_s);
    QCoreApplication::processEvents();
    QCOMPARE(f->prompter->errors.size(), 1);
    QCOMPARE(f->text(u"GEPts1"_s), u"3"_s); // the program itself carries on
}

QTEST_MAIN(TestCommands)
#include "test_ui_commands.moc"
