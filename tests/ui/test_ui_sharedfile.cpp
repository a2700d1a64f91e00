// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One results file and more than one writer: two windows (in this process and in two processes),
// a window and another program, a file that did not read cleanly, and another person's file.

#include "../persistence/harness.h"
#include "uitestsupport.h"

#include "persistence/filelock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include <sys/types.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::ui;
using namespace pronosto::ui::testing;

namespace {

const char ChildVariable[] = "PRONOSTO_TEST_WINDOW_INSTANCE";

QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));
}

// A window on `path` of its own, with a prompter of its own.
struct OtherWindow
{
    std::shared_ptr<ScriptedPrompter> prompter = std::make_shared<ScriptedPrompter>();
    std::unique_ptr<TMainForm> form;

    OtherWindow(const WindowFixture &f, const QString &path)
    {
        MainFormSettings s = f.settings();
        s.resultsPath = path;
        s.prompter = prompter;
        form = std::make_unique<TMainForm>(s);
    }
    void type(const QString &box, const QString &keys) const
    {
        auto *edit = qobject_cast<QLineEdit *>(form->control(box));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }
};

// Another run of the program's window, in a process of its own (this test run again as
// windowInstanceChild), driven a line at a time: "type BOX KEYS", "answer N" (the next choice),
// "file PATH" (the next file dialog's), "save", "state", "quit". Each command answers one line.
class Instance
{
public:
    explicit Instance(const QString &resultsPath)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ChildVariable), resultsPath);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The test log goes to a file of its own: standard output carries the answers only.
        m_process.start(QCoreApplication::applicationFilePath(),
                        {u"windowInstanceChild"_s, u"-o"_s, m_log.filePath(u"log.txt,txt"_s)});
    }
    ~Instance()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    qint64 pid() const { return m_process.processId(); }

    // The instance's answer to a command; empty when it has none within a minute.
    QString ask(const QString &command)
    {
        m_process.write(command.toUtf8() + '\n');
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(60000))
                return {};
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    // Ends the process as a crash would: its lock stays behind.
    void kill()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(10000);
    }

private:
    QTemporaryDir m_log;
    QProcess m_process;
};

} // namespace

class TestSharedFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }
    void secondWindowReadsOnly();
    void aStaleLockIsTakenOver();
    void aSessionEndingWithNobodyToAskSavesBeside();
    void aFileChangedOnDiskIsAskedAbout();
    void twoProgramInstancesBothSaving();
    void windowInstanceChild();
    void aDamagedFileIsToldAndKept();
    void anotherPersonsFileKeepsItsPreferences();
    void aScoringChangeIsAnUnsavedChange();

private:
    std::unique_ptr<WindowFixture> f;
};

// A second window on the file the first one has open says so and only reads it: its Save offers
// another name, and once the first window is gone it may have the file, but not without a word
// about what the first one saved in between.
void TestSharedFile::secondWindowReadsOnly()
{
    f->writeCompleteTournament();
    TMainForm &first = f->build();
    QVERIFY(!first.isReadOnly());
    QVERIFY(QFile::exists(f->dir.filePath(u".Pronosto.ini.lock"_s)));
    QCOMPARE(f->prompter->infos, QStringList());

    OtherWindow second(*f, f->resultsPath());
    QVERIFY(second.form->isReadOnly());
    QCOMPARE(second.prompter->infos,
             QStringList{u"%1 is open in another Pronosto window (process %2). It is opened here read-only: to keep "
                         u"what you change here, save it under another name."_s.arg(f->resultsPath())
                             .arg(QCoreApplication::applicationPid())});
    QCOMPARE(shownTitle(*second.form), u"Pronosto - South Korea/Japan [read-only]"_s);

    f->type(u"GA11"_s, u"5"_s);
    first.SaveButtonClick();
    const QByteArray firstSaved = readBytes(f->resultsPath());
    QVERIFY(firstSaved.contains("[GROUP A]\nGame1=5-"));

    // Read-only: Save offers another name; cancelled, nothing is written.
    second.type(u"GB11"_s, u"7"_s);
    second.form->SaveButtonClick();
    QCOMPARE(second.prompter->questions.size(), 1);
    QCOMPARE(second.prompter->questions.last(),
             u"%1 is open in another Pronosto window, so it is read-only here. Save your results under another "
             u"name?"_s.arg(f->resultsPath()));
    QCOMPARE(second.prompter->choiceOffers.last(), QStringList{u"Save &As..."_s});
    QCOMPARE(readBytes(f->resultsPath()), firstSaved);
    QVERIFY(second.form->isWindowModified());
    // Save As onto the file the first window holds is refused too.
    second.prompter->fileNames = {f->resultsPath()};
    second.form->SaveAs1Click();
    QCOMPARE(second.prompter->errors.size(), 1);
    QVERIFY(second.prompter->errors.last().contains(u"is open in another Pronosto window"_s));
    QCOMPARE(readBytes(f->resultsPath()), firstSaved);

    // The first window closes: the second takes the file, and is asked before it writes over what
    // the first one saved after the second had read it. Cancel: still nothing written.
    f->form.reset();
    QVERIFY(!QFile::exists(f->dir.filePath(u".Pronosto.ini.lock"_s)));
    second.form->SaveButtonClick();
    QVERIFY(!second.form->isReadOnly());
    QCOMPARE(second.prompter->choiceOffers.last(), (QStringList{u"&Overwrite"_s, u"Save &As..."_s}));
    QCOMPARE(readBytes(f->resultsPath()), firstSaved);
    // Save As keeps both.
    const QString mine = f->dir.filePath(u"mine.ini"_s);
    second.prompter->choices = {1};
    second.prompter->fileNames = {mine};
    second.form->SaveButtonClick();
    QCOMPARE(readBytes(f->resultsPath()), firstSaved);
    QVERIFY(readBytes(mine).contains("[GROUP B]\nGame1=7-"));
    QVERIFY(!readBytes(mine).contains("[GROUP A]\nGame1=5-"));
    QCOMPARE(shownTitle(*second.form), u"Pronosto - South Korea/Japan - mine.ini"_s);
}

// A lock whose process has ended (a crash, a power cut) does not keep the user from the file.
void TestSharedFile::aStaleLockIsTakenOver()
{
    f->writeCompleteTournament();
    QProcess gone;
    gone.start(u"true"_s, QStringList());
    QVERIFY(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    QVERIFY(gone.waitForFinished());
    QVERIFY(deadPid > 0);
    {
        QFile lock(f->dir.filePath(u".Pronosto.ini.lock"_s));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(deadPid) + "\npronosto\n" + QSysInfo::machineHostName().toUtf8() + '\n'
                   + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n');
    }
    TMainForm &form = f->build();
    QVERIFY(!form.isReadOnly());
    QCOMPARE(f->prompter->infos, QStringList());
    f->type(u"GA11"_s, u"4"_s);
    form.SaveButtonClick();
    QCOMPARE(f->prompter->errors, QStringList());
    QVERIFY(readBytes(f->resultsPath()).contains("[GROUP A]\nGame1=4-"));
}

// The desktop session ends and nobody may be asked: the results a window may not write over their
// file (another window holds it, or it changed on disk) go beside it instead of being lost.
void TestSharedFile::aSessionEndingWithNobodyToAskSavesBeside()
{
    f->writeCompleteTournament();
    f->build();
    OtherWindow second(*f, f->resultsPath());
    QVERIFY(second.form->isReadOnly());
    second.type(u"GA11"_s, u"6"_s);
    QVERIFY(second.form->commitSession([] { return false; }));
    QCOMPARE(readBytes(f->resultsPath()), completeTournament());
    const QString beside = f->dir.filePath(u"Pronosto (unsaved).ini"_s);
    QVERIFY(readBytes(beside).contains("[GROUP A]\nGame1=6-"));

    // Changed on disk under the first window: the same, with the next free name.
    f->type(u"GA11"_s, u"7"_s);
    QByteArray theirs = completeTournament();
    theirs.replace("[GROUP H]\nGame1=", "[GROUP H]\nGame1=9");
    QVERIFY(writeBytes(f->resultsPath(), theirs));
    QVERIFY(f->form->commitSession([] { return false; }));
    QCOMPARE(readBytes(f->resultsPath()), theirs);
    QVERIFY(readBytes(f->dir.filePath(u"Pronosto (unsaved 2).ini"_s)).contains("[GROUP A]\nGame1=7-"));
}

// Another program wrote the file while the window had it open: Save asks, and each answer keeps
// what it says it keeps.
void TestSharedFile::aFileChangedOnDiskIsAskedAbout()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    f->type(u"GA11"_s, u"3"_s);
    QByteArray theirs = completeTournament();
    theirs.replace("[GROUP H]\nGame1=", "[GROUP H]\nGame1=9");
    QVERIFY(writeBytes(f->resultsPath(), theirs));

    form.SaveButtonClick(); // Cancel
    QCOMPARE(f->prompter->questions.size(), 1);
    QCOMPARE(f->prompter->questions.last(),
             u"%1 has changed since Pronosto read it: another program or window has written to it. Saving now "
             u"replaces what it wrote with your results."_s.arg(f->resultsPath()));
    QCOMPARE(readBytes(f->resultsPath()), theirs);
    QVERIFY(form.isWindowModified());

    // Exit with Yes asks the same; Cancel there keeps the window open.
    f->prompter->answers = {Answer::Yes};
    f->prompter->choices = {-1};
    QSignalSpy exited(&form, &TMainForm::exitConfirmed);
    form.OKButtonClick();
    QCOMPARE(exited.count(), 0);
    QCOMPARE(f->prompter->questions.size(), 3);
    QCOMPARE(f->prompter->questions.last(), f->prompter->questions.first());
    QCOMPARE(readBytes(f->resultsPath()), theirs);

    f->prompter->choices = {0}; // Overwrite
    form.SaveButtonClick();
    QVERIFY(readBytes(f->resultsPath()).contains("[GROUP A]\nGame1=3-"));
    QVERIFY(!form.isWindowModified());
    // Written by this window since: no question the next time.
    f->type(u"GA11"_s, u"2"_s);
    form.SaveButtonClick();
    QCOMPARE(f->prompter->questions.size(), 4);
    QVERIFY(readBytes(f->resultsPath()).contains("[GROUP A]\nGame1=2-"));
}

// Two runs of the window, each in a process of its own, on one results file, both saving; then
// the first is killed. Nothing either one saved is lost without a question, and the lock of the
// killed one is taken over.
void TestSharedFile::twoProgramInstancesBothSaving()
{
    f->writeCompleteTournament();
    const QString path = f->resultsPath();
    const QByteArray before = readBytes(path);
    std::printf("BYTES before: %s\n", qPrintable(sha256(before)));

    Instance one(path);
    QCOMPARE(one.ask(u"state"_s), u"read-only=0"_s);
    Instance two(path);
    QCOMPARE(two.ask(u"state"_s), u"read-only=1"_s);
    QVERIFY2(two.ask(u"infos"_s).contains(u"(process %1)"_s.arg(one.pid())), "the second names the first");

    QCOMPARE(one.ask(u"type GA11 5"_s), u"ok"_s);
    QCOMPARE(one.ask(u"save"_s), u"saved"_s);
    const QByteArray oneSaved = readBytes(path);
    QVERIFY(oneSaved.contains("[GROUP A]\nGame1=5-"));
    std::printf("BYTES after the first saved: %s\n", qPrintable(sha256(oneSaved)));

    // The second saves too: it may not write the file the first has open; cancelled, nothing.
    QCOMPARE(two.ask(u"type GB11 7"_s), u"ok"_s);
    QCOMPARE(two.ask(u"save"_s), u"not saved"_s);
    QCOMPARE(readBytes(path), oneSaved);
    std::printf("BYTES after the second was refused: %s\n", qPrintable(sha256(readBytes(path))));

    // The first is killed; its lock stays behind and the second takes it over, but the file the
    // first saved is not written over without a question: the second saves under another name.
    one.kill();
    QVERIFY(QFile::exists(FileLock::lockPathOf(path)));
    const QString copy = f->dir.filePath(u"second.ini"_s);
    QCOMPARE(two.ask(u"answer 1"_s), u"ok"_s);
    QCOMPARE(two.ask(u"file "_s + copy), u"ok"_s);
    QCOMPARE(two.ask(u"save"_s), u"saved"_s);
    QVERIFY2(two.ask(u"question"_s).contains(u"has changed since Pronosto read it"_s), "asked as the file's holder");
    QCOMPARE(readBytes(path), oneSaved);
    QVERIFY(readBytes(copy).contains("[GROUP B]\nGame1=7-"));
    std::printf("BYTES after the second saved as: %s (its copy %s)\n", qPrintable(sha256(readBytes(path))),
                qPrintable(sha256(readBytes(copy))));

    // The second now holds its copy; a third run on the copy only reads it, and its Save, asked
    // to overwrite nothing, writes nothing.
    Instance three(copy);
    QCOMPARE(three.ask(u"state"_s), u"read-only=1"_s);
    QCOMPARE(three.ask(u"type GC11 1"_s), u"ok"_s);
    QCOMPARE(three.ask(u"save"_s), u"not saved"_s);
    QVERIFY(!readBytes(copy).contains("[GROUP C]\nGame1=1-"));
    QCOMPARE(two.ask(u"quit"_s), u"bye"_s);
    QCOMPARE(three.ask(u"quit"_s), u"bye"_s);
    std::fflush(stdout);
}

// Runs in the child processes of twoProgramInstancesBothSaving only.
void TestSharedFile::windowInstanceChild()
{
    const QString path = qEnvironmentVariable(ChildVariable);
    if (path.isEmpty())
        QSKIP("runs only as a child of twoProgramInstancesBothSaving");
    WindowFixture fixture;
    MainFormSettings s = fixture.settings();
    s.resultsPath = path;
    TMainForm &form = fixture.build(s);
    auto &prompter = *fixture.prompter;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromStdString(line);
        QString answer = u"ok"_s;
        if (command.startsWith(u"type "_s)) {
            const QStringList parts = command.split(u' ');
            fixture.type(parts.value(1), parts.value(2));
        } else if (command.startsWith(u"answer "_s)) {
            prompter.choices << command.mid(7).toInt();
        } else if (command.startsWith(u"file "_s)) {
            prompter.fileNames << command.mid(5);
        } else if (command == u"save"_s) {
            form.SaveButtonClick();
            answer = form.isWindowModified() ? u"not saved"_s : u"saved"_s;
        } else if (command == u"state"_s) {
            answer = u"read-only="_s + QString::number(form.isReadOnly());
        } else if (command == u"question"_s) {
            answer = prompter.questions.value(prompter.questions.size() - 1);
        } else if (command == u"infos"_s) {
            answer = prompter.infos.join(u'|');
        } else if (command == u"quit"_s) {
            std::cout << "bye" << std::endl;
            return;
        }
        std::cout << answer.toStdString() << std::endl;
    }
}

// A file whose group B header a NUL has spoilt: the window names the lines at start; the first save
// keeps the file as it was beside it and says where; the six scores it could not read are in that
// copy.
void TestSharedFile::aDamagedFileIsToldAndKept()
{
    QFile::copy(QStringLiteral(PRONOSTO_TEST_DATA "/cases/nul-byte.ini"), f->resultsPath());
    QFile::setPermissions(f->resultsPath(), QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray original = readBytes(f->resultsPath());
    std::printf("BYTES damaged file: %s\n", qPrintable(sha256(original)));
    TMainForm &form = f->build();
    QCOMPARE(f->prompter->errors.size(), 1);
    QVERIFY2(f->prompter->errors.first().startsWith(u"Some lines of %1 could not be read"_s.arg(f->resultsPath())),
             qPrintable(f->prompter->errors.first()));
    QVERIFY(f->prompter->errors.first().contains(u"line 15: \"Game1=2-2\" repeats a key of section GROUP A"_s));
    form.SaveButtonClick();
    const QString backup = f->resultsPath() + u".bak"_s;
    QCOMPARE(readBytes(backup), original);
    QCOMPARE(f->prompter->infos.size(), 1);
    QVERIFY(f->prompter->infos.first().endsWith(u"The file as it was is kept in %1."_s.arg(backup)));
    QVERIFY(f->prompter->infos.first().contains(u"line 14: \"\u2400[GROUP B]\""_s));
    std::printf("BYTES after the first save: %s, its copy %s\n", qPrintable(sha256(readBytes(f->resultsPath()))),
                qPrintable(sha256(readBytes(backup))));
    // Saved again: no second copy, no second message.
    form.SaveButtonClick();
    QCOMPARE(f->prompter->infos.size(), 1);
    QCOMPARE(QDir(f->dir.path()).entryList({u"*.bak"_s}, QDir::Files | QDir::Hidden), QStringList{u"Pronosto.ini.bak"_s});
}

// File > Open of a friend's file, then Save with no change: their file stays as it was, their own
// preferences and scoring included; the window keeps the user's own language.
void TestSharedFile::anotherPersonsFileKeepsItsPreferences()
{
    f->writeCompleteTournament();
    const QString friends = f->dir.filePath(u"friend.ini"_s);
    QByteArray theirs = readBytes(QStringLiteral(PRONOSTO_TEST_DATA "/results_midtournament_fr.ini"));
    theirs += "[SCORING]\nExact=4\nGoalDifference=2\nOutcome=1\nFinal8Team=1\nFinal4Team=2\nFinal2Team=3\n"
              "FinalTeam=4\nChampion=6\n";
    QVERIFY(writeBytes(friends, theirs));
    std::printf("BYTES friend's file: %s\n", qPrintable(sha256(theirs)));
    TMainForm &form = f->build();
    QVERIFY(form.openResultsFile(friends));
    QVERIFY(!form.isWindowModified());
    QCOMPARE(form.preferences().Language, 0);
    form.SaveButtonClick();
    QCOMPARE(readBytes(friends), theirs);
    std::printf("BYTES after Save: %s\n", qPrintable(sha256(readBytes(friends))));
    // An edit is saved with their preferences still.
    f->type(u"GH11"_s, u"4"_s);
    form.SaveButtonClick();
    const QByteArray edited = readBytes(friends);
    QVERIFY(edited.contains("[PREFERENCES]\nLanguage=2\nFavorite=3\n"));
    QVERIFY(edited.contains("[SCORING]\nExact=4\n"));
    QVERIFY(edited.contains("[GROUP H]\nGame1=4-"));
}

// Changing the scoring in View > Scoring... changes what Save writes: the title marks it.
void TestSharedFile::aScoringChangeIsAnUnsavedChange()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    QVERIFY(!form.isWindowModified());
    f->prompter->dialogHandler = [](QDialog &dialog) {
        for (auto *spin : dialog.findChildren<QSpinBox *>()) {
            if (spin->objectName() == u"ExactEdit"_s)
                spin->setValue(spin->value() + 2);
        }
        return int(QDialog::Accepted);
    };
    form.Scoring1Click();
    QCOMPARE(form.preferences().Scoring.Exact, 5);
    QVERIFY(form.isWindowModified());
    QVERIFY(shownTitle(form).endsWith(u'*'));
    form.SaveButtonClick();
    QVERIFY(!form.isWindowModified());
    QVERIFY(readBytes(f->resultsPath()).contains("[SCORING]\nExact=5\n"));
}

QTEST_MAIN(TestSharedFile)
#include "test_ui_sharedfile.moc"
