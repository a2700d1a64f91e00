// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one writer of every output file: all or nothing for regular files, straight into pipes and
// devices, and a clear failure either way.

#include "../support/bytes.h"
#include "../support/writefailures.h"
#include "files/outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace pronosto;
using pronosto::testing::readBytes;
using pronosto::testing::writeBytes;

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

mode_t typeOf(const QString &path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Everything the pipe holds now, without waiting for more.
QByteArray drain(int fd)
{
    QByteArray out;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return out;
        out.append(buffer, got);
    }
}

const QByteArray Report = QByteArray("Pronosto - Korea/Japan\r\n").repeated(200);

} // namespace

class TestOutputFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesARegularFileWhole_data();
    void replacesARegularFileWhole();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void specialFilesAreWrittenIntoNotReplaced_data();
    void specialFilesAreWrittenIntoNotReplaced();
    void aReaderThatGoesAwayIsAWriteError();
    void keepsOwnerAndMode_data();
    void keepsOwnerAndMode();
    void sameFile_data();
    void sameFile();
    void outputsNeverTakeTheResultsFile();
};

void TestOutputFile::replacesARegularFileWhole_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("new file") << QByteArray() << false;
    QTest::newRow("longer old file") << QByteArray(20000, 'x') << false;
    QTest::newRow("through a symbolic link") << "old\n"_ba << true;
}

void TestOutputFile::replacesARegularFileWhole()
{
    QFETCH(QByteArray, old);
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    const QString target = dir.filePath(u"report.txt"_s);
    if (!old.isEmpty())
        QVERIFY(writeBytes(target, old));
    const QString path = throughLink ? dir.filePath(u"link.txt"_s) : target;
    if (throughLink)
        QVERIFY(QFile::link(target, path));

    QVERIFY(files::writeFile(path, Report));
    QCOMPARE(readBytes(target), Report);
    QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
    const QStringList expected
        = throughLink ? QStringList{u"link.txt"_s, u"report.txt"_s} : QStringList{u"report.txt"_s};
    QCOMPARE(entries(dir.path()), expected);

    // The producer form, as a painter-style writer uses it.
    QVERIFY(files::writeFile(path, [](QIODevice &device) { return device.write("drawn") == 5; }));
    QCOMPARE(readBytes(target), "drawn"_ba);
}

void TestOutputFile::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("disk full (file size limit)") << u"limit"_s;
    QTest::newRow("producer gives up") << u"producer"_s;
    QTest::newRow("folder at the path") << u"folder"_s;
    QTest::newRow("missing folder") << u"missing"_s;
}

void TestOutputFile::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    QString path = dir.filePath(u"Pronosto Report.txt"_s);
    const QByteArray old = "the old report, byte for byte\r\n";
    if (how == u"folder"_s)
        QVERIFY(QDir(dir.path()).mkdir(u"Pronosto Report.txt"_s));
    else if (how == u"missing"_s)
        path = dir.filePath(u"gone/report.txt"_s);
    else
        QVERIFY(writeBytes(path, old));
    const QStringList before = entries(dir.path());

    files::WriteResult result;
    if (how == u"limit"_s) {
        const testing::FileSizeLimit full(100);
        QVERIFY(full.isActive());
        result = files::writeFile(path, Report);
    } else if (how == u"producer"_s) {
        result = files::writeFile(path, [](QIODevice &device) {
            device.write("half a page");
            return false;
        });
    } else {
        result = files::writeFile(path, Report);
    }
    QVERIFY(!result);
    QCOMPARE(result.errorMessage,
        u"Unable to write to "_s + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    QVERIFY(result.detailedMessage().startsWith(result.errorMessage));
    if (how == u"limit"_s)
        QCOMPARE(result.reason, u"File too large"_s);
    QCOMPARE(entries(dir.path()), before);
    if (how == u"limit"_s || how == u"producer"_s)
        QCOMPARE(readBytes(path), old);
}

void TestOutputFile::specialFilesAreWrittenIntoNotReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << u"fifo"_s;
    QTest::newRow("link to a pipe's descriptor, as /dev/stdout") << u"descriptor"_s;
    QTest::newRow("character device (a null device of our own)") << u"device"_s;
}

void TestOutputFile::specialFilesAreWrittenIntoNotReplaced()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out"_s);
    const QByteArray name = QFile::encodeName(path);
    int reader = -1;
    int pipeEnds[2] = {-1, -1};
    mode_t expected = 0;
    if (kind == u"fifo"_s) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        // Opened first, without waiting, so that the writer's open does not wait either.
        reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        expected = S_IFIFO;
    } else if (kind == u"descriptor"_s) {
        QCOMPARE(::pipe2(pipeEnds, O_NONBLOCK), 0);
        reader = pipeEnds[0];
        QVERIFY(QFile::link(u"/proc/self/fd/"_s + QString::number(pipeEnds[1]), path));
        expected = S_IFLNK;
    } else {
        if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root");
        expected = S_IFCHR;
    }

    const files::WriteResult result = files::writeFile(path, Report);
    QVERIFY2(result, qPrintable(result.detailedMessage()));
    QCOMPARE(typeOf(path), expected);
    QCOMPARE(entries(dir.path()), QStringList{u"out"_s});
    if (reader >= 0) {
        QCOMPARE(drain(reader), Report);
        ::close(reader);
    }
    if (pipeEnds[1] >= 0)
        ::close(pipeEnds[1]);
}

// A reader that closes its end while the report is written: a write error, and the program lives.
void TestOutputFile::aReaderThatGoesAwayIsAWriteError()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"pipe"_s);
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    const files::WriteResult result = files::writeFile(path, [&reader](QIODevice &device) {
        ::close(std::exchange(reader, -1));
        return device.write(Report) == Report.size();
    });
    QVERIFY(!result);
    QVERIFY2(result.reason.contains(u"pipe"_s, Qt::CaseInsensitive), qPrintable(result.reason));
    QCOMPARE(typeOf(path), mode_t(S_IFIFO));
}

void TestOutputFile::keepsOwnerAndMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("private") << 0600 << false << false;
    QTest::newRow("shared with the group") << 0664 << false << false;
    QTest::newRow("read-only for others, through a link") << 0640 << false << true;
    QTest::newRow("another user's file") << 0644 << true << false;
}

// A file that is replaced stays whose it was and as open or private as it was: the temporary file
// that takes its place gets its owner and mode.
void TestOutputFile::keepsOwnerAndMode()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    const QString target = dir.filePath(u"report.txt"_s);
    QVERIFY(writeBytes(target, "old\n"));
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(mode)), 0);
    const uid_t nobody = 65534;
    if (otherOwner) {
        if (::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        QCOMPARE(::chown(QFile::encodeName(target).constData(), nobody, nobody), 0);
    }
    const QString path = throughLink ? dir.filePath(u"link.txt"_s) : target;
    if (throughLink)
        QVERIFY(QFile::link(target, path));

    QVERIFY(files::writeFile(path, Report));
    QCOMPARE(readBytes(target), Report);
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), mode);
    if (otherOwner) {
        QCOMPARE(st.st_uid, nobody);
        QCOMPARE(st.st_gid, gid_t(nobody));
    } else {
        QCOMPARE(st.st_uid, ::geteuid());
    }
}

void TestOutputFile::sameFile_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("same");
    QTest::newRow("same path") << u"Pronosto.ini"_s << true;
    QTest::newRow("another spelling") << u"./sub/../Pronosto.ini"_s << true;
    QTest::newRow("symbolic link") << u"link.ini"_s << true;
    QTest::newRow("hard link") << u"hard.ini"_s << true;
    QTest::newRow("another file") << u"other.ini"_s << false;
    QTest::newRow("missing file") << u"missing.ini"_s << false;
    QTest::newRow("link to a missing file") << u"dangling.ini"_s << false;
}

void TestOutputFile::sameFile()
{
    QFETCH(QString, other);
    QFETCH(bool, same);
    QTemporaryDir dir;
    const QString results = dir.filePath(u"Pronosto.ini"_s);
    QVERIFY(writeBytes(results, "[PREFERENCES]\n"));
    QVERIFY(writeBytes(dir.filePath(u"other.ini"_s), "[PREFERENCES]\n"));
    QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
    QVERIFY(QFile::link(results, dir.filePath(u"link.ini"_s)));
    QCOMPARE(::link(QFile::encodeName(results).constData(),
                 QFile::encodeName(dir.filePath(u"hard.ini"_s)).constData()),
        0);
    QVERIFY(QFile::link(dir.filePath(u"missing.ini"_s), dir.filePath(u"dangling.ini"_s)));
    QCOMPARE(files::isSameFile(dir.filePath(other), results), same);
    QCOMPARE(files::isSameFile(results, dir.filePath(other)), same);
}

// Every output passes one check: never the results file, whether it is there already (also
// through a link) or will be made by the first save; and, where the caller asks, never a pipe.
void TestOutputFile::outputsNeverTakeTheResultsFile()
{
    QTemporaryDir dir;
    const QString results = dir.filePath(u"Pronosto.ini"_s);
    const QString link = dir.filePath(u"link.ini"_s);
    QVERIFY(QFile::link(results, link));
    const files::OutputRules rules{results, true};

    // Not made yet: the same place still is the results file, straight or through the link.
    for (const QString &out : {results, link, dir.filePath(u"./sub/../Pronosto.ini"_s)}) {
        const files::WriteResult refused = files::writeOutput(out, Report, rules);
        QVERIFY(!refused);
        QCOMPARE(refused.refusal, files::Refusal::ResultsFile);
        QVERIFY(!QFile::exists(results));
    }
    QVERIFY(writeBytes(results, "[PREFERENCES]\nFirstTime=0\n"));
    for (const QString &out : {results, link}) {
        QCOMPARE(files::writeOutput(out, Report, rules).refusal, files::Refusal::ResultsFile);
        QCOMPARE(readBytes(results), "[PREFERENCES]\nFirstTime=0\n"_ba);
    }
    const files::WriteResult written = files::writeOutput(dir.filePath(u"report.txt"_s), Report, rules);
    QVERIFY(written);
    QCOMPARE(written.refusal, files::Refusal::None);

    const QString fifo = dir.filePath(u"fifo"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(files::checkOutput(fifo, {results, false}), files::Refusal::SpecialFile);
    QCOMPARE(files::writeOutput(fifo, Report, {results, false}).refusal, files::Refusal::SpecialFile);
    QCOMPARE(files::checkOutput(fifo, rules), files::Refusal::None);
    QCOMPARE(typeOf(fifo), mode_t(S_IFIFO));
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "test_outputfile.moc"
