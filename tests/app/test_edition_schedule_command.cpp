// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `pronosto --schedule` on an edition's results file, run as a user runs it: the kick-offs in the zone
// the file names, else in the system's (TZ), else at each venue's local time when the file asks for
// that. 2002's schedule keeps its own time-zone preference, whatever the system's zone.

#include "programrun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pronosto::testing;

namespace {

const QString Program = QStringLiteral(PRONOSTO_BINARY_DIR "/pronosto");

// results_2026_en.ini with a KickoffZone line among its preferences (none for an empty zone).
QString fileWithZone(const QTemporaryDir &dir, const QString &zone)
{
    QByteArray content = readBytes(dataFile(u"results_2026_en.ini"_s));
    if (!zone.isEmpty())
        content.replace(QByteArray("FirstTime=0\n"), QByteArray("FirstTime=0\nKickoffZone=" + zone.toUtf8() + "\n"));
    const QString path = dir.filePath(u"2026.ini"_s);
    if (!writeBytes(path, content))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

Run runIn(const QString &tz, const QStringList &arguments, const QString &home)
{
    QProcessEnvironment env = headlessEnvironment();
    env.insert(u"TZ"_s, tz);
    env.insert(u"HOME"_s, home);
    env.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
    return runProgram(Program, arguments, env);
}

} // namespace

class TestEditionScheduleCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void kickoffsInTheZone_data();
    void kickoffsInTheZone();
    void schedule2002IgnoresTheSystemsZone();

private:
    QTemporaryDir m_home;
};

void TestEditionScheduleCommand::initTestCase()
{
    QVERIFY2(QFile::exists(Program), qPrintable(Program));
    QVERIFY(m_home.isValid());
}

void TestEditionScheduleCommand::kickoffsInTheZone_data()
{
    QTest::addColumn<QString>("tz");
    QTest::addColumn<QString>("fileZone");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Match 1: 19:00 UTC on 11 June 2026 in Mexico City (UTC-6); the final: 19:00 UTC on 19 July in
    // New York/New Jersey (UTC-4 in summer).
    QTest::newRow("the system's, summer time")
        << u"Europe/Madrid"_s << QString() << u"1: 11/06/2026 (Thursday) 21:00 Mexico City : Mexico - South Africa"_s
        << u"104: 19/07/2026 (Sunday) 21:00 New York/New Jersey : Winner Match 101 - Winner Match 102"_s;
    QTest::newRow("the system's, the next day")
        << u"Asia/Tokyo"_s << QString() << u"1: 12/06/2026 (Friday) 04:00 Mexico City : Mexico - South Africa"_s
        << u"104: 20/07/2026 (Monday) 04:00 New York/New Jersey : Winner Match 101 - Winner Match 102"_s;
    QTest::newRow("the file's, over the system's")
        << u"Europe/Madrid"_s << u"Asia/Tokyo"_s
        << u"1: 12/06/2026 (Friday) 04:00 Mexico City : Mexico - South Africa"_s
        << u"104: 20/07/2026 (Monday) 04:00 New York/New Jersey : Winner Match 101 - Winner Match 102"_s;
    QTest::newRow("each venue's")
        << u"Asia/Tokyo"_s << u"venue"_s << u"1: 11/06/2026 (Thursday) 13:00 Mexico City : Mexico - South Africa"_s
        << u"104: 19/07/2026 (Sunday) 15:00 New York/New Jersey : Winner Match 101 - Winner Match 102"_s;
    QTest::newRow("a zone unknown here: the system's")
        << u"Asia/Tokyo"_s << u"Mars/Olympus_Mons"_s
        << u"1: 12/06/2026 (Friday) 04:00 Mexico City : Mexico - South Africa"_s
        << u"104: 20/07/2026 (Monday) 04:00 New York/New Jersey : Winner Match 101 - Winner Match 102"_s;
}

void TestEditionScheduleCommand::kickoffsInTheZone()
{
    QFETCH(QString, tz);
    QFETCH(QString, fileZone);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QTemporaryDir dir;
    const Run r = runIn(tz, {u"--schedule"_s, u"--results"_s, fileWithZone(dir, fileZone)}, m_home.path());
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    const QList<QByteArray> lines = r.out.split('\n');
    QCOMPARE(lines.size(), 104 + 1);
    QCOMPARE(QString::fromUtf8(lines[0]).simplified(), first);
    QCOMPARE(QString::fromUtf8(lines[103]).simplified(), last);
}

void TestEditionScheduleCommand::schedule2002IgnoresTheSystemsZone()
{
    const QStringList arguments{u"--schedule"_s, u"--results"_s, dataFile(u"results_midtournament_en.ini"_s)};
    const Run tokyo = runIn(u"Asia/Tokyo"_s, arguments, m_home.path());
    const Run madrid = runIn(u"Europe/Madrid"_s, arguments, m_home.path());
    QCOMPARE(tokyo.status, 0);
    QVERIFY(!tokyo.out.isEmpty());
    QCOMPARE(madrid.out, tokyo.out);
}

QTEST_GUILESS_MAIN(TestEditionScheduleCommand)
#include "test_edition_schedule_command.moc"
