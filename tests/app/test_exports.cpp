// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exports as a user runs them without a window: --ics, --pdf and --picture, checked with
// outside tools (Python's icalendar, poppler's pdftotext and pdffonts, Qt's PNG reader).

#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLockFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace pronosto::testing;

namespace {

const QString Program = QStringLiteral(PRONOSTO_BINARY_DIR "/pronosto");
const QString CalendarCheck = QStringLiteral(PRONOSTO_CALENDAR_CHECK);
// Debian's Python, which has python3-icalendar (a python3 earlier on PATH may not).
const QString DebianPython = u"/usr/bin/python3"_s;

// The complete tournament in French, its final won on a score of 61 digits: long enough that
// its calendar lines must be folded, with accented names on them.
QString longFrenchResults(const QTemporaryDir &dir)
{
    QByteArray bytes = readBytes(dataFile(u"results_complete.ini"_s));
    bytes.replace("Language=0", "Language=2");
    bytes.replace("[FINAL]\nGame1=0-2\n", QByteArray("[FINAL]\nGame1=0-" + QByteArray(60, '0') + "2\n"));
    const QString path = dir.filePath(u"Pronosto.ini"_s);
    return writeBytes(path, bytes) ? path : QString();
}

} // namespace

class TestExports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calendarParsesWithIcalendar_data();
    void calendarParsesWithIcalendar();
    void pdfGivesBackTheReport();
    void pictureAtScaleOneAndTwo();
    void pictureAtTheBoundsOfScale();
    void refusesWhatItCannotRun_data();
    void refusesWhatItCannotRun();
    void failureLeavesTheOlderFile_data();
    void failureLeavesTheOlderFile();
    void neverReplacesTheResultsFile_data();
    void actualResultsNeverReplaceThePredictions();
    void neverReplacesTheResultsFile();
    void drawingLeavesTheWindowItsFile();
};

void TestExports::calendarParsesWithIcalendar_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("English, half played")
        << u"half"_s
        << QStringList{u"1|2002-05-31T11:30|Match 1: France - Senegal|France 0 - 1 Senegal"_s,
                       u"2|2002-06-01T06:30|Match 2: Ireland - Cameroon"_s,
                       u"52|2002-06-16T11:30|Match 52: Spain - Ireland|(pen. 3-2)"_s,
                       u"64|2002-06-30T11:00|Match 64: 1-61 - 1-62"_s};
    QTest::newRow("French, long final")
        << u"french"_s
        << QStringList{u"1|2002-05-31T11:30|Match 1: France - Sénégal|Groupe A"_s,
                       u"2|2002-06-01T06:30|Match 2: Eire - Cameroun"_s,
                       u"64|2002-06-30T11:00|Match 64: Allemagne - Brésil|Allemagne 0 - "_s + QString(60, u'0')
                           + u"2 Brésil"_s};
    // Control characters in the final's boxes: TEXT takes none of them (RFC 5545, 3.3.11).
    QTest::newRow("control characters in the boxes")
        << u"controls"_s
        << QStringList{u"52|2002-06-16T11:30|Match 52: Spain - Ireland|Spain 1 - 1 Ireland (pen. 3?-2?)"_s,
                       u"64|2002-06-30T11:00|Match 64: 1-61 - 1-62|?]0;owned??[2J0 - 2"_s};
}

void TestExports::calendarParsesWithIcalendar()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, expected);
    if (!QFile::exists(DebianPython))
        QSKIP("Debian's /usr/bin/python3 is not installed");
    QTemporaryDir dir;
    const bool french = kind == u"french"_s;
    QString results = french ? longFrenchResults(dir) : dataFile(u"results_midtournament_en.ini"_s);
    if (kind == u"controls"_s) {
        results = dir.filePath(u"Pronosto.ini"_s);
        QByteArray bytes = readBytes(dataFile(u"results_complete.ini"_s));
        bytes.replace("[FINAL]\nGame1=0-2\nGame1Apk=\nGame1Bpk=\n",
                      "[FINAL]\nGame1=\x1b]0;owned\x07\x1b[2J0-2\nGame1Apk=\nGame1Bpk=\n");
        // The penalty boxes take their text whole: a DEL and a C1 control after the digits.
        bytes.replace("Game4Apk=3\nGame4Bpk=2\n", "Game4Apk=3\x7f\nGame4Bpk=2\xc2\x9b\n");
        QVERIFY(writeBytes(results, bytes));
    }
    const QString out = dir.filePath(u"Pronosto.ics"_s);
    const Run r = runProgram(Program, {u"--ics"_s, out, u"--results"_s, results});
    if (kind != u"controls"_s) // there, the model tells of the boxes that hold no number
        QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    if (french)
        QVERIFY(readBytes(out).contains("\r\n "));
    const Run check = runProgram(DebianPython, QStringList{CalendarCheck, out} + expected);
    QVERIFY2(check.status == 0, QByteArray(check.out + check.err).constData());
}

void TestExports::pdfGivesBackTheReport()
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    const QString pdffonts = QStandardPaths::findExecutable(u"pdffonts"_s);
    if (pdftotext.isEmpty() || pdffonts.isEmpty())
        QSKIP("poppler-utils is not installed");
    QTemporaryDir dir;
    const QString results = dataFile(u"results_midtournament_fr.ini"_s);
    const QString out = dir.filePath(u"report.pdf"_s);
    const Run r = runProgram(Program, {u"--pdf"_s, out, u"--results"_s, results});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    QVERIFY(readBytes(out).startsWith("%PDF-"));

    // The text of the pages, line by line, is the report's (blank lines and page breaks aside).
    // Read at the font's own pitch (every fixed-pitch font the program picks advances 0.6 em, 9 points
    // tall), pdftotext gives back each character's column; left to guess, it pads lines unevenly.
    const Run text = runProgram(pdftotext, {u"-layout"_s, u"-fixed"_s, u"5.4"_s, u"-enc"_s, u"UTF-8"_s, out, u"-"_s});
    QCOMPARE(text.status, 0);
    const auto meaningful = [](const QString &all) {
        QStringList lines;
        for (QString line : all.split(u'\n')) {
            line.remove(u'\f');
            line.remove(u'\r');
            while (line.endsWith(u' '))
                line.chop(1);
            if (!line.isEmpty())
                lines << line;
        }
        return lines;
    };
    const QStringList expected = meaningful(QString::fromUtf8(readBytes(dataFile(u"report_midtournament_fr.txt"_s))));
    QStringList shown = meaningful(QString::fromUtf8(text.out));
    // The page margin comes first on every line; the report's own indent follows it.
    qsizetype margin = std::numeric_limits<qsizetype>::max();
    for (const QString &line : std::as_const(shown)) {
        const auto blanks = std::find_if(line.cbegin(), line.cend(), [](QChar c) { return c != u' '; });
        margin = std::min(margin, qsizetype(blanks - line.cbegin()));
    }
    for (QString &line : shown)
        line.remove(0, margin);
    QCOMPARE(shown, expected);
    // Pages as printing lays them out: more than one page of A4.
    QVERIFY(text.out.count('\f') >= 2);

    // The fixed-pitch font travels with the document.
    const Run fonts = runProgram(pdffonts, {out});
    QCOMPARE(fonts.status, 0);
    const QList<QByteArray> rows = fonts.out.split('\n').mid(2);
    QVERIFY2(!rows.isEmpty() && !rows.first().isEmpty(), fonts.out.constData());
    for (const QByteArray &row : rows) {
        if (row.trimmed().isEmpty())
            continue;
        QVERIFY2(row.contains(" yes "), fonts.out.constData()); // emb
        QVERIFY2(row.contains("Mono") || row.contains("mono") || row.contains("Courier"), fonts.out.constData());
    }
}

void TestExports::pictureAtScaleOneAndTwo()
{
    QTemporaryDir dir;
    const QString results = dataFile(u"results_complete.ini"_s);
    QSize sizes[2];
    for (int scale : {1, 2}) {
        const QString out = dir.filePath(u"picture%1.png"_s.arg(scale));
        QStringList arguments{u"--picture"_s, out, u"--results"_s, results};
        if (scale == 1)
            arguments << u"--scale"_s << u"1"_s;
        const Run r = runProgram(Program, arguments);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QVERIFY(readBytes(out).startsWith("\x89PNG"));
        const QImage image(out);
        QVERIFY(!image.isNull());
        sizes[scale - 1] = image.size();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 2, qPrintable(QString::number(colours.size())));
    }
    // Scale 2 is twice scale 1 (the default), and scale 1 is the designed window's size at least.
    QCOMPARE(sizes[1], sizes[0] * 2);
    QVERIFY2(sizes[0].width() >= 800 && sizes[0].height() >= 580, qPrintable(u"%1x%2"_s.arg(sizes[0].width())
                                                                                   .arg(sizes[0].height())));
}

// --scale takes 0.5 and 8 themselves: at 0.5 the whole tournament in half the pixels of scale 1, at 8
// in eight times as many each way.
void TestExports::pictureAtTheBoundsOfScale()
{
    QTemporaryDir dir;
    const QString results = dataFile(u"results_complete.ini"_s);
    const auto draw = [&](const QString &scale) {
        const QString out = dir.filePath(u"picture-%1.png"_s.arg(scale));
        const Run r = runProgram(Program, {u"--picture"_s, out, u"--scale"_s, scale, u"--results"_s, results});
        return r.status == 0 && r.err.isEmpty() ? out : QString();
    };
    const QString one = draw(u"1"_s);
    const QString half = draw(u"0.5"_s);
    const QString eight = draw(u"8"_s);
    QVERIFY(!one.isEmpty());
    QVERIFY2(!half.isEmpty(), "--scale 0.5 refused or failed");
    QVERIFY2(!eight.isEmpty(), "--scale 8 refused or failed");

    // Read from the PNG header: the picture at 8 is too large to decode for a size.
    const QSize oneSize = QImageReader(one).size();
    const QSize halfSize = QImageReader(half).size();
    QVERIFY(oneSize.isValid());
    QCOMPARE(QImageReader(eight).size(), oneSize * 8);
    // An odd number of pixels halves to the whole pixel on either side.
    QVERIFY2(qAbs(2 * halfSize.width() - oneSize.width()) <= 1 && qAbs(2 * halfSize.height() - oneSize.height()) <= 1,
             qPrintable(u"%1x%2 at 0.5, %3x%4 at 1"_s.arg(halfSize.width()).arg(halfSize.height())
                            .arg(oneSize.width()).arg(oneSize.height())));

    // And it is the whole tournament drawn smaller, not a corner of it drawn at scale 1: both
    // pictures shrunk further, till the letters are a blur, look alike. (The same tournament
    // differs by about 2 in 255 on average; a corner of it by about 19.)
    const QSize blur = halfSize / 4;
    const auto blurred = [&blur](const QString &path) {
        return QImage(path).scaled(blur, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage a = blurred(half);
    const QImage b = blurred(one);
    qint64 difference = 0;
    for (int y = 0; y < blur.height(); ++y) {
        for (int x = 0; x < blur.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            difference += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    const double mean = double(difference) / (3.0 * blur.width() * blur.height());
    QVERIFY2(mean < 6, qPrintable(u"the picture at 0.5 differs from scale 1 shrunk by %1 in 255"_s.arg(mean)));
}

void TestExports::refusesWhatItCannotRun_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no value") << QStringList{u"--ics"_s} << 2 << "Missing value after '--ics'"_ba;
    QTest::newRow("two commands") << QStringList{u"--ics"_s, u"a.ics"_s, u"--pdf"_s, u"b.pdf"_s} << 2
                                  << "Choose one of"_ba;
    QTest::newRow("scale without picture") << QStringList{u"--pdf"_s, u"b.pdf"_s, u"--scale"_s, u"2"_s} << 2
                                           << "--scale goes with --picture"_ba;
    QTest::newRow("scale not a number") << QStringList{u"--picture"_s, u"p.png"_s, u"--scale"_s, u"big"_s} << 2
                                        << "--scale takes a number from 0.5 to 8"_ba;
    QTest::newRow("scale too large") << QStringList{u"--picture"_s, u"p.png"_s, u"--scale"_s, u"100"_s} << 2
                                     << "--scale takes a number from 0.5 to 8"_ba;
    QTest::newRow("no results (calendar)") << QStringList{u"--ics"_s, u"a.ics"_s, u"--results"_s, u"none.ini"_s}
                                           << 2 << "no results file at"_ba;
    QTest::newRow("no results (picture)") << QStringList{u"--picture"_s, u"p.png"_s, u"--results"_s, u"none.ini"_s}
                                          << 2 << "no results file at"_ba;
    QTest::newRow("no results (PDF)") << QStringList{u"--pdf"_s, u"b.pdf"_s, u"--results"_s, u"none.ini"_s} << 2
                                      << "no results file at"_ba;
}

void TestExports::refusesWhatItCannotRun()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const Run r = runProgram(Program, arguments);
    QDir::setCurrent(cwd);
    QCOMPARE(r.status, status);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(r.err.startsWith("pronosto: ") && r.err.contains(message), r.err.constData());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestExports::failureLeavesTheOlderFile_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("name");
    QTest::newRow("calendar") << u"--ics"_s << u"out.ics"_s;
    QTest::newRow("PDF") << u"--pdf"_s << u"out.pdf"_s;
    QTest::newRow("picture") << u"--picture"_s << u"out.png"_s;
}

// The older file stays byte for byte when the new one cannot be written: a folder its writer may
// not write to (run as "nobody", since root may write anything), and a folder that does not exist.
void TestExports::failureLeavesTheOlderFile()
{
    QFETCH(QString, option);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"missing/"_s + name);
    const Run r = runProgram(Program, {option, missing, u"--results"_s, dataFile(u"results_complete.ini"_s)});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QByteArray("pronosto: Unable to write to " + QDir::toNativeSeparators(missing).toUtf8())),
             r.err.constData());
    QVERIFY(!QFile::exists(dir.filePath(u"missing"_s)));

    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
    if (geteuid() != 0 || setpriv.isEmpty())
        QSKIP("needs root and setpriv to run the export as another user");
    const QString folder = dir.filePath(u"locked"_s);
    QVERIFY(QDir().mkdir(folder));
    const QString out = folder + u'/' + name;
    const QString results = folder + u"/Pronosto.ini"_s;
    QVERIFY(QFile::copy(dataFile(u"results_complete.ini"_s), results));
    QVERIFY(writeBytes(out, "an older export\n"));
    using P = QFileDevice;
    const auto readable = P::ReadOwner | P::ReadGroup | P::ReadOther;
    const auto enter = P::ExeOwner | P::ExeGroup | P::ExeOther;
    // Everyone may read and enter the folder and write the old file; only its owner may add files.
    QVERIFY(QFile::setPermissions(dir.path(), readable | enter | P::WriteOwner));
    QVERIFY(QFile::setPermissions(folder, readable | enter | P::WriteOwner));
    QVERIFY(QFile::setPermissions(out, readable | P::WriteOwner | P::WriteGroup | P::WriteOther));
    const Run refused = runProgram(setpriv, {u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s, Program,
                                      option, out, u"--results"_s, results});
    if (refused.err.contains("failed to execute"))
        QSKIP("the program is out of reach of user nobody");
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains(QByteArray("Unable to write to " + QDir::toNativeSeparators(out).toUtf8())),
             refused.err.constData());
    QCOMPARE(readBytes(out), "an older export\n"_ba);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{name, u"Pronosto.ini"_s}));
}

void TestExports::neverReplacesTheResultsFile_data()
{
    failureLeavesTheOlderFile_data();
}

// An export aimed at the results it is made from would destroy them: refused, nothing written.
void TestExports::neverReplacesTheResultsFile()
{
    QFETCH(QString, option);
    QTemporaryDir dir;
    const QString results = dir.filePath(u"Pronosto.ini"_s);
    QVERIFY(QFile::copy(dataFile(u"results_complete.ini"_s), results));
    const QByteArray before = readBytes(results);
    const QString link = dir.filePath(u"link.ini"_s);
    QVERIFY(QFile::link(results, link));
    for (const QString &out : {results, link}) {
        const Run r = runProgram(Program, {option, out, u"--results"_s, results});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains("is your results file"), r.err.constData());
        QCOMPARE(readBytes(results), before);
    }
}

// The real results are a results file too: written over the user's own, they would put 2002's
// scores where the user's predictions and notes were. Refused like every other output.
void TestExports::actualResultsNeverReplaceThePredictions()
{
    QTemporaryDir home;
    const QString folder = home.filePath(u"data/Pronosto"_s);
    QVERIFY(QDir().mkpath(folder));
    const QString results = folder + u"/Pronosto.ini"_s;
    QVERIFY(writeBytes(results, readBytes(dataFile(u"results_sample_saved.ini"_s)) + "[NOTES]\nmine=keep\n"));
    const QByteArray before = readBytes(results);
    const QString link = home.filePath(u"link.ini"_s);
    QVERIFY(QFile::link(results, link));
    for (const QString &out : {results, link}) {
        const Run r = runProgram(Program, {u"--actual-results"_s, out}, home.path());
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains("is your results file"), r.err.constData());
        QCOMPARE(readBytes(results), before);
    }
    // Anywhere else it is written.
    const QString other = home.filePath(u"actual.ini"_s);
    const Run written = runProgram(Program, {u"--actual-results"_s, other}, home.path());
    QCOMPARE(written.status, 0);
    QVERIFY(readBytes(other).contains("[FINAL]\nGame1=0-2\n"));
    QCOMPARE(readBytes(results), before);
}

// The user's window has the results file open (and holds its lock): a picture drawn meanwhile
// only reads the file, says nothing of another window, and leaves the lock to its holder.
void TestExports::drawingLeavesTheWindowItsFile()
{
    QTemporaryDir dir;
    const QString results = dir.filePath(u"Pronosto.ini"_s);
    QVERIFY(QFile::copy(dataFile(u"results_complete.ini"_s), results));
    QLockFile windowsLock(dir.filePath(u".Pronosto.ini.lock"_s));
    windowsLock.setStaleLockTime(0);
    QVERIFY(windowsLock.tryLock(0));
    const QString out = dir.filePath(u"p.png"_s);
    const Run r = runProgram(Program, {u"--picture"_s, out, u"--scale"_s, u"1"_s, u"--results"_s, results});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    QVERIFY(!QImage(out).isNull());
    QVERIFY(windowsLock.isLocked());
    QVERIFY(QFile::exists(dir.filePath(u".Pronosto.ini.lock"_s)));
}

QTEST_GUILESS_MAIN(TestExports)
#include "test_exports.moc"
