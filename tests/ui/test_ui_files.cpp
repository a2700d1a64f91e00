// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Several prediction files in the main window (Open, Save, Save As, a file given at start) and the
// exports of the File menu.

#include "../persistence/harness.h"
#include "uitestsupport.h"

#include "lang/filetexts.h"
#include "ui/edithistory.h"
#include "ui/exports.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <QUndoStack>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::ui;
using namespace pronosto::ui::testing;

namespace {

const QString TestData = QStringLiteral(PRONOSTO_TEST_DATA);

// The boxes a file holds, as a start-up on it loads them.
BoxTexts boxesOf(const QString &path)
{
    Harness h(path);
    h.file.ReadAll();
    return h.tournament.boxTexts();
}

// Whatever still waits on a FIFO once the bound has passed is let go: the watchdog then opens the
// pipe for reading and writing, again and again, draining it, so a blocked open, read or write
// goes on. The test fails on fired() rather than hanging.
class PipeWatchdog
{
public:
    PipeWatchdog(const QString &fifo, std::chrono::seconds bound)
        : m_fifo(QFile::encodeName(fifo))
        , m_thread([this, bound] { watch(bound); })
    {
    }
    ~PipeWatchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    PipeWatchdog(const PipeWatchdog &) = delete;
    PipeWatchdog &operator=(const PipeWatchdog &) = delete;

    bool fired() const { return m_fired; }

private:
    void watch(std::chrono::seconds bound)
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, bound, [this] { return m_done; }))
            return;
        m_fired = true;
        while (!m_done) {
            lock.unlock();
            const int fd = ::open(m_fifo.constData(), O_RDWR | O_NONBLOCK);
            char buffer[4096];
            while (fd >= 0 && ::read(fd, buffer, sizeof buffer) > 0) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (fd >= 0)
                ::close(fd);
            lock.lock();
        }
    }

    const QByteArray m_fifo;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_fired{false};
    std::thread m_thread; // last: it starts once everything above is ready
};

} // namespace

class TestFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void openTakesTheBoxesAndKeepsThePreferences();
    void undoAfterOpeningACopyOfYourOwnFile();
    void openAsksToSaveFirst_data();
    void openAsksToSaveFirst();
    void openRefusesWhatItCannotLoad_data();
    void openRefusesWhatItCannotLoad();
    void saveGoesToTheOpenFileAndSaveAsMakesANewOne();
    void saveAsFailureKeepsTheCurrentFile();
    void savingOntoANamedPipeFailsAtOnce_data();
    void savingOntoANamedPipeFailsAtOnce();
    void startsOnAFileGivenAtStart();
    void exportsWriteTheirFiles();
    void exportFailureSaysSo();
    void outputsRefuseSpecialFiles_data();
    void outputsRefuseSpecialFiles();
    void realFileDialogsFollowTheRequest_data();
    void realFileDialogsFollowTheRequest();

private:
    // The user's own results (a complete tournament, English, Brazil the favourite) and a friend's
    // file (the French half-played one) beside them.
    QString prepareFriendsFile();
    QAction *action(const QString &name) const { return f->find<QAction>(name); }

    std::unique_ptr<WindowFixture> f;
};

void TestFiles::init()
{
    f = std::make_unique<WindowFixture>();
}

void TestFiles::cleanup()
{
    f.reset();
}

QString TestFiles::prepareFriendsFile()
{
    f->writeCompleteTournament();
    const QString friends = f->dir.filePath(u"friend.ini"_s);
    QFile::copy(TestData + u"/results_midtournament_fr.ini"_s, friends);
    return friends;
}

void TestFiles::openTakesTheBoxesAndKeepsThePreferences()
{
    const QString friends = prepareFriendsFile();
    TMainForm &form = f->build();
    const BoxTexts own = form.tournament().boxTexts();
    f->prompter->fileNames = {friends};
    action(u"OpenFile1"_s)->trigger();
    // Nothing was unsaved, so nothing was asked; the dialog starts in the results file's folder.
    QVERIFY(f->prompter->questions.isEmpty());
    QCOMPARE(f->prompter->fileRequests.size(), 1);
    QCOMPARE(f->prompter->fileRequests.first().kind, FileDialogKind::Open);
    QCOMPARE(f->prompter->fileRequests.first().filter, u"Pronosto results (*.ini)"_s);
    QCOMPARE(QFileInfo(f->prompter->fileOffers.first()).absoluteFilePath(), QFileInfo(f->dir.path()).absoluteFilePath());

    QCOMPARE(form.tournament().boxTexts(), boxesOf(friends));
    QCOMPARE(form.results().path(), friends);
    // The user's English and favourite stay: a friend's French file switches nothing.
    QCOMPARE(form.preferences().Language, 0);
    QCOMPARE(form.preferences().Favorite, 3);
    QCOMPARE(f->text(u"GroupALbl"_s), u"Group A"_s);
    QCOMPARE(f->text(u"GA12Lbl"_s), u"Senegal"_s);
    QCOMPARE(shownTitle(form), u"Pronosto - South Korea/Japan - friend.ini"_s);
    QVERIFY(!form.isWindowModified());
    QVERIFY(f->prompter->errors.isEmpty());

    // Open is one step: undone, the user's own results and file are back.
    action(u"Undo1"_s)->trigger();
    QCOMPARE(form.tournament().boxTexts(), own);
    QCOMPARE(form.results().path(), f->resultsPath());
    QCOMPARE(shownTitle(form), u"Pronosto - South Korea/Japan"_s);
    QVERIFY(!form.isWindowModified());
    action(u"Redo1"_s)->trigger();
    QCOMPARE(form.tournament().boxTexts(), boxesOf(friends));
    QCOMPARE(shownTitle(form), u"Pronosto - South Korea/Japan - friend.ini"_s);
}

// A copy holds the very same scores, so only the file changes: that is still one step, and undoing
// it makes Save write the user's own file again, not the copy.
void TestFiles::undoAfterOpeningACopyOfYourOwnFile()
{
    f->writeCompleteTournament();
    const QString copy = f->dir.filePath(u"copy.ini"_s);
    QVERIFY(QFile::copy(f->resultsPath(), copy));
    TMainForm &form = f->build();
    const BoxTexts own = form.tournament().boxTexts();
    QVERIFY(!action(u"Undo1"_s)->isEnabled());
    f->prompter->fileNames = {copy};
    action(u"OpenFile1"_s)->trigger();
    QCOMPARE(form.results().path(), copy);
    QCOMPARE(form.tournament().boxTexts(), own);
    QCOMPARE(shownTitle(form), u"Pronosto - South Korea/Japan - copy.ini"_s);
    QVERIFY(action(u"Undo1"_s)->isEnabled());

    action(u"Undo1"_s)->trigger();
    QCOMPARE(form.results().path(), f->resultsPath());
    QCOMPARE(form.tournament().boxTexts(), own);
    QCOMPARE(shownTitle(form), u"Pronosto - South Korea/Japan"_s);
    QVERIFY(!form.isWindowModified());
    QVERIFY(!action(u"Undo1"_s)->isEnabled());
    action(u"Redo1"_s)->trigger();
    QCOMPARE(form.results().path(), copy);
    action(u"Undo1"_s)->trigger();
    QCOMPARE(form.results().path(), f->resultsPath());
    const QByteArray copyBytes = readBytes(copy);
    f->type(u"GH11"_s, u"4"_s);
    form.SaveButtonClick();
    QCOMPARE(boxesOf(f->resultsPath()).groupScore(7, 1, 1), u"4"_s);
    QCOMPARE(readBytes(copy), copyBytes);
    QVERIFY(f->prompter->errors.isEmpty());
}

void TestFiles::openAsksToSaveFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("opened");
    QTest::newRow("Yes saves, then opens") << int(Answer::Yes) << true << true;
    QTest::newRow("No opens without saving") << int(Answer::No) << false << true;
    QTest::newRow("Cancel does nothing") << int(Answer::Cancel) << false << false;
}

void TestFiles::openAsksToSaveFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, opened);
    const QString friends = prepareFriendsFile();
    TMainForm &form = f->build();
    f->type(u"GA11"_s, u"5"_s);
    f->prompter->answers = {Answer(answer)};
    f->prompter->fileNames = {friends};
    action(u"OpenFile1"_s)->trigger();
    QCOMPARE(f->prompter->questions,
             QStringList{u"Do you want to save the data before opening another file?"_s});
    QCOMPARE(f->prompter->fileRequests.size(), opened ? 1 : 0);
    QCOMPARE(boxesOf(f->resultsPath()).groupScore(0, 1, 1), saved ? u"5"_s : u"0"_s);
    QCOMPARE(form.results().path(), opened ? friends : f->resultsPath());
    QCOMPARE(f->text(u"GA11"_s), opened ? u"0"_s : u"5"_s);
}

void TestFiles::openRefusesWhatItCannotLoad_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << u"missing"_s << u"The file %1 does not exist."_s;
    QTest::newRow("folder") << u"folder"_s << u"The file %1 cannot be read."_s;
    QTest::newRow("FIFO") << u"fifo"_s << u"The file %1 cannot be read."_s;
    QTest::newRow("first run") << u"first run"_s
                               << u"The file %1 holds no saved results: it has never been saved by Pronosto."_s;
    QTest::newRow("FirstTime 1") << u"FirstTime 1"_s
                                 << u"The file %1 holds no saved results: it has never been saved by Pronosto."_s;
}

void TestFiles::openRefusesWhatItCannotLoad()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    f->writeCompleteTournament();
    const QString other = f->dir.filePath(u"other.ini"_s);
    if (kind == u"folder"_s) {
        QVERIFY(QDir().mkdir(other));
    } else if (kind == u"fifo"_s) {
        // Reading a FIFO would wait for a writer for ever: it is refused without opening it.
        QCOMPARE(mkfifo(QFile::encodeName(other).constData(), 0600), 0);
    } else if (kind == u"first run"_s) {
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[PREFERENCES]\nLanguage=2\n[GROUP A]\nGame1=7-7\n");
    } else if (kind == u"FirstTime 1"_s) {
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[PREFERENCES]\nFirstTime=1\n[GROUP A]\nGame1=7-7\n");
    }
    TMainForm &form = f->build();
    f->type(u"GA11"_s, u"5"_s);
    const BoxTexts before = form.tournament().boxTexts();
    const int steps = form.history().stack().count();
    f->prompter->answers = {Answer::No};
    f->prompter->fileNames = {other};
    action(u"OpenFile1"_s)->trigger();
    QTRY_COMPARE(f->prompter->errors, QStringList{message.arg(QDir::toNativeSeparators(other))});
    QCOMPARE(form.tournament().boxTexts(), before);
    QCOMPARE(form.results().path(), f->resultsPath());
    QCOMPARE(form.history().stack().count(), steps);
    QVERIFY(form.isWindowModified());
    QCOMPARE(shownTitle(form), u"Pronosto - South Korea/Japan*"_s);
}

void TestFiles::saveGoesToTheOpenFileAndSaveAsMakesANewOne()
{
    const QString friends = prepareFriendsFile();
    const QByteArray own = readBytes(f->resultsPath());
    TMainForm &form = f->build();
    QVERIFY(form.openResultsFile(friends));
    f->type(u"GH11"_s, u"4"_s);
    QVERIFY(form.isWindowModified());
    f->find<QPushButton>(u"SaveButton"_s)->click();
    QVERIFY(!form.isWindowModified());
    QCOMPARE(boxesOf(friends).groupScore(7, 1, 1), u"4"_s);
    QCOMPARE(readBytes(f->resultsPath()), own);

    const QString copy = f->dir.filePath(u"copy.ini"_s);
    f->prompter->fileNames = {copy};
    action(u"SaveAs1"_s)->trigger();
    QCOMPARE(f->prompter->fileRequests.last().kind, FileDialogKind::Save);
    QCOMPARE(f->prompter->fileOffers.last(), friends);
    QCOMPARE(readBytes(copy), readBytes(friends));
    QCOMPARE(form.results().path(), copy);
    QCOMPARE(shownTitle(form), u"Pronosto - South Korea/Japan - copy.ini"_s);
    // From now on Save writes the new file.
    f->type(u"GH12"_s, u"1"_s);
    form.SaveButtonClick();
    QCOMPARE(boxesOf(copy).groupScore(7, 1, 2), u"1"_s);
    QCOMPARE(boxesOf(friends).groupScore(7, 1, 2), u"2"_s);
    // Saved as the user's own file again: the title is the plain one.
    f->prompter->fileNames = {f->resultsPath()};
    form.SaveAs1Click();
    QCOMPARE(shownTitle(form), u"Pronosto - South Korea/Japan"_s);
    QVERIFY(f->prompter->errors.isEmpty());
}

void TestFiles::saveAsFailureKeepsTheCurrentFile()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    f->type(u"GA11"_s, u"5"_s);
    const QString taken = f->dir.filePath(u"taken.ini"_s);
    QVERIFY(QDir().mkdir(taken));
    f->prompter->fileNames = {taken, f->dir.filePath(u"missing/new.ini"_s)};
    form.SaveAs1Click();
    form.SaveAs1Click();
    // Each says why, as the command line does.
    QCOMPARE(f->prompter->errors,
             (QStringList{u"Unable to write to "_s + QDir::toNativeSeparators(taken) + u": it is a folder"_s,
                          u"Unable to write to "_s + QDir::toNativeSeparators(f->dir.filePath(u"missing/new.ini"_s))
                              + u": No such file or directory"_s}));
    QCOMPARE(form.results().path(), f->resultsPath());
    QVERIFY(form.isWindowModified());
    QVERIFY(!QFile::exists(f->dir.filePath(u"missing"_s)));
}

void TestFiles::savingOntoANamedPipeFailsAtOnce_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::newRow("Save, the results file replaced by a pipe") << false;
    QTest::newRow("Save As onto a pipe") << true;
}

// A named pipe is no results file: writing into one waits for a reader that may never come, and
// reading the old content first waits for a writer. Save and Save As refuse it at once.
void TestFiles::savingOntoANamedPipeFailsAtOnce()
{
    QFETCH(bool, saveAs);
    QTemporaryDir pipes;
    QVERIFY(pipes.isValid());
    const QString fifo = pipes.filePath(u"Pronosto.ini"_s);
    MainFormSettings s = f->settings();
    if (saveAs) {
        f->writeCompleteTournament();
    } else {
        QVERIFY(writeBytes(fifo, completeTournament()));
        s.resultsPath = fifo;
    }
    TMainForm &form = f->build(s);
    f->type(u"GA11"_s, u"5"_s);
    const QString before = form.results().path();
    if (!saveAs)
        QVERIFY(QFile::remove(fifo));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    {
        const PipeWatchdog watchdog(fifo, std::chrono::seconds(20));
        if (saveAs) {
            f->prompter->fileNames = {fifo};
            action(u"SaveAs1"_s)->trigger();
        } else {
            action(u"Save1"_s)->trigger();
        }
        QVERIFY2(!watchdog.fired(), "the save waited on the pipe");
    }
    QCOMPARE(f->prompter->errors,
             QStringList{u"Unable to write to "_s + QDir::toNativeSeparators(fifo) + u": it is not a regular file"_s});
    struct stat st = {};
    QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    // Nothing else there but the lock of the window that has the file open.
    const QStringList expected = saveAs ? QStringList{u"Pronosto.ini"_s}
                                        : QStringList{u".Pronosto.ini.lock"_s, u"Pronosto.ini"_s};
    QCOMPARE(QDir(pipes.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden,
                                          QDir::Name),
             expected);
    // Nothing is lost: the change is still there, unsaved, and goes to a file that can take it.
    QCOMPARE(form.results().path(), before);
    QVERIFY(form.isWindowModified());
    const QString rescue = pipes.filePath(u"rescue.ini"_s);
    f->prompter->fileNames = {rescue};
    action(u"SaveAs1"_s)->trigger();
    QCOMPARE(f->prompter->errors.size(), 1);
    QCOMPARE(boxesOf(rescue).groupScore(0, 1, 1), u"5"_s);
}

void TestFiles::startsOnAFileGivenAtStart()
{
    const QString friends = prepareFriendsFile();
    MainFormSettings s = f->settings();
    s.openPath = friends;
    TMainForm &form = f->build(s);
    QCOMPARE(form.tournament().boxTexts(), boxesOf(friends));
    QCOMPARE(form.preferences().Language, 0);
    QCOMPARE(shownTitle(form), u"Pronosto - South Korea/Japan - friend.ini"_s);
    // Where the window starts is where undoing stops.
    QVERIFY(!action(u"Undo1"_s)->isEnabled());
    QVERIFY(!form.isWindowModified());

    // A file that cannot be opened: the user's own results, and the message once the window runs.
    s.openPath = f->dir.filePath(u"nowhere.ini"_s);
    TMainForm &fallback = f->build(s);
    QCOMPARE(fallback.tournament().boxTexts(), boxesOf(f->resultsPath()));
    QCOMPARE(shownTitle(fallback), u"Pronosto - South Korea/Japan"_s);
    QTRY_COMPARE(f->prompter->errors,
                 QStringList{u"The file %1 does not exist."_s.arg(QDir::toNativeSeparators(s.openPath))});
}

void TestFiles::exportsWriteTheirFiles()
{
    f->writeCompleteTournament();
    MainFormSettings s = f->settings();
    s.clock = [] { return QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc()); };
    TMainForm &form = f->build(s);
    const QString calendar = f->dir.filePath(u"cal.ics"_s);
    const QString pdf = f->dir.filePath(u"report.pdf"_s);
    const QString picture = f->dir.filePath(u"pic.png"_s);
    f->prompter->fileNames = {calendar, pdf, picture};
    action(u"ExportCalendar1"_s)->trigger();
    action(u"ExportPdf1"_s)->trigger();
    action(u"ExportPicture1"_s)->trigger();
    QVERIFY(f->prompter->errors.isEmpty());
    // Each dialog starts beside the results file with its usual name.
    QCOMPARE(f->prompter->fileOffers,
             (QStringList{f->dir.filePath(u"Pronosto Calendar.ics"_s), f->dir.filePath(u"Pronosto Report.pdf"_s),
                          f->dir.filePath(u"Pronosto.png"_s)}));
    QStringList filters;
    for (const FileDialogRequest &r : std::as_const(f->prompter->fileRequests))
        filters << r.filter;
    QCOMPARE(filters, (QStringList{u"iCalendar file (*.ics)"_s, u"PDF document (*.pdf)"_s,
                                   u"PNG picture (*.png)"_s}));

    const QByteArray ics = readBytes(calendar);
    QVERIFY(ics.startsWith("BEGIN:VCALENDAR\r\n"));
    QCOMPARE(ics.count("BEGIN:VEVENT\r\n"), 64);
    QVERIFY(ics.contains("\r\nDTSTAMP:20240501T120000Z\r\n"));
    QVERIFY(ics.contains("\r\nSUMMARY;LANGUAGE=en:Match 64: Germany - Brazil\r\n"));
    QVERIFY(readBytes(pdf).startsWith("%PDF-"));
    // The picture: the tournament at twice its size, in more than one colour.
    const QImage image(picture);
    QCOMPARE(image.size(), form.tournamentView().size() * 2);
    const QImage half = TournamentPicture(form.tournamentView(), 1);
    QCOMPARE(half.size(), form.tournamentView().size());
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() > 2);
    // The favourite's blue, exactly, where Brazil heads group C's table; none where Turkey follows.
    const auto bluePixels = [&](const QString &name) {
        const auto *label = f->find<QWidget>(name);
        const QRect area(label->mapTo(&form.tournamentView(), QPoint(0, 0)) * 2, label->size() * 2);
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixel(x, y) == qRgb(0, 0, 255);
        return count;
    };
    QCOMPARE(f->text(u"GCName1"_s), u"Brazil"_s);
    QCOMPARE(f->text(u"GCName2"_s), u"Turkey"_s);
    QVERIFY2(bluePixels(u"GCName1"_s) > 0, "no blue in Brazil's name");
    QCOMPARE(bluePixels(u"GCName2"_s), 0);
}

void TestFiles::exportFailureSaysSo()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    const QString target = f->dir.filePath(u"missing/cal.ics"_s);
    f->prompter->fileNames = {target};
    form.ExportCalendar1Click();
    QCOMPARE(f->prompter->errors.size(), 1);
    QVERIFY2(f->prompter->errors.first().startsWith(u"Unable to write to "_s + QDir::toNativeSeparators(target)),
             qPrintable(f->prompter->errors.first()));
    QVERIFY(!QFile::exists(f->dir.filePath(u"missing"_s)));
    // Cancelled: nothing written, nothing said.
    form.ExportPdf1Click();
    QCOMPARE(f->prompter->errors.size(), 1);
    QCOMPARE(QDir(f->dir.path()).entryList(QDir::Files), QStringList{u"Pronosto.ini"_s});
    // Aimed at the results file itself: refused, the results kept byte for byte.
    const QByteArray results = completeTournament();
    f->prompter->fileNames = {f->resultsPath()};
    form.ExportPicture1Click();
    QCOMPARE(f->prompter->errors.size(), 2);
    QCOMPARE(f->prompter->errors.last(),
             u"%1 is your results file: the export would replace it, so nothing was written. Choose another file."_s
                 .arg(QDir::toNativeSeparators(f->resultsPath())));
    QCOMPARE(readBytes(f->resultsPath()), results);
}

void TestFiles::outputsRefuseSpecialFiles_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("calendar") << u"ExportCalendar1"_s;
    QTest::newRow("PDF") << u"ExportPdf1"_s;
    QTest::newRow("picture") << u"ExportPicture1"_s;
    QTest::newRow("report to a text file") << u"Report1"_s;
}

// Writing into a FIFO waits for a reader; in the window that would freeze it. Each output of the
// window refuses a special file at once, says why, and writes nothing.
void TestFiles::outputsRefuseSpecialFiles()
{
    QFETCH(QString, command);
    f->writeCompleteTournament();
    f->build();
    const QString fifo = f->dir.filePath(u"pipe"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    f->prompter->fileNames = {fifo};
    f->prompter->printChoices = {PrintChoice{QString(), true, 0}};

    const PipeWatchdog watchdog(fifo, std::chrono::seconds(20));
    action(command)->trigger();
    QVERIFY2(!watchdog.fired(), "the window waited on the FIFO");
    QCOMPARE(f->prompter->errors,
             QStringList{u"%1 is not a regular file (it is a pipe, a device or the like), so nothing was written. "
                         u"Choose a file."_s.arg(QDir::toNativeSeparators(fifo))});
    QCOMPARE(readBytes(f->resultsPath()), completeTournament());
}

QTEST_MAIN(TestFiles)
// The platform's dialog, as every file command shows it: how it is set up follows the request, and
// what the user picks comes back (one file, or several for the pool).
void TestFiles::realFileDialogsFollowTheRequest_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("picked");
    QTest::newRow("save, named") << int(FileDialogKind::Save) << u"SaveDlg"_s << u"SaveDlg"_s
                                 << int(QFileDialog::AnyFile) << u"txt"_s << QStringList{u"report.txt"_s};
    QTest::newRow("save") << int(FileDialogKind::Save) << QString() << u"SaveFileDlg"_s << int(QFileDialog::AnyFile)
                          << u"txt"_s << QStringList{u"new.txt"_s};
    QTest::newRow("open") << int(FileDialogKind::Open) << QString() << u"OpenFileDlg"_s
                          << int(QFileDialog::ExistingFile) << QString() << QStringList{u"a.txt"_s};
    QTest::newRow("open several") << int(FileDialogKind::OpenSeveral) << u"OpenDlg"_s << u"OpenDlg"_s
                                  << int(QFileDialog::ExistingFiles) << QString()
                                  << QStringList{u"a.txt"_s, u"b.txt"_s};
    QTest::newRow("cancelled") << int(FileDialogKind::Open) << QString() << u"OpenFileDlg"_s
                               << int(QFileDialog::ExistingFile) << QString() << QStringList();
}

void TestFiles::realFileDialogsFollowTheRequest()
{
    QFETCH(int, kind);
    QFETCH(QString, objectName);
    QFETCH(QString, expectedName);
    QFETCH(int, fileMode);
    QFETCH(QString, suffix);
    QFETCH(QStringList, picked);
    for (const QString &name : {u"a.txt"_s, u"b.txt"_s}) {
        QFile file(f->dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const FileDialogRequest request{static_cast<FileDialogKind>(kind), u"Pick"_s, u"Text file (*.txt)"_s,
                                    f->dir.filePath(u"report.txt"_s), objectName};
    // Read the dialog as it shows, then answer it; the checks come after, so a wrong dialog never
    // stays open.
    struct Seen
    {
        QString name, title, suffix, folder;
        int fileMode = -1;
        int acceptMode = -1;
    };
    std::optional<Seen> seen;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = Seen{dialog->objectName(), dialog->windowTitle(), dialog->defaultSuffix(),
                    QFileInfo(dialog->directory().path()).canonicalFilePath(), int(dialog->fileMode()),
                    int(dialog->acceptMode())};
        if (picked.isEmpty()) {
            dialog->reject();
            return;
        }
        // The file name box as a user fills it, then the dialog's own Open or Save.
        dialog->selectFile(picked.size() == 1 ? picked.first() : u'"' + picked.join(u"\" \""_s) + u'"');
        QMetaObject::invokeMethod(dialog, "accept");
    });
    Prompter prompter;
    const QStringList chosen = prompter.chooseFiles(nullptr, request);

    QVERIFY(seen);
    QCOMPARE(seen->name, expectedName);
    QCOMPARE(seen->title, u"Pick"_s);
    QCOMPARE(seen->fileMode, fileMode);
    QCOMPARE(seen->acceptMode, int(kind == int(FileDialogKind::Save) ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen));
    QCOMPARE(seen->suffix, suffix);
    QCOMPARE(seen->folder, QFileInfo(f->dir.path()).canonicalFilePath());
    QStringList expected;
    for (const QString &name : std::as_const(picked))
        expected << QFileInfo(f->dir.filePath(name)).absoluteFilePath();
    QStringList got;
    for (const QString &path : chosen)
        got << QFileInfo(path).absoluteFilePath();
    QCOMPARE(got, expected);
}

#include "test_ui_files.moc"
