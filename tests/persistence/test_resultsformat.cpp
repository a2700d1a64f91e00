// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/options.h"
#include "persistence/resultsformat.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pronosto;
using results::SplitRule;

class TestResultsFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitGameValue_data();
    void splitGameValue();
    void readInteger_data();
    void readInteger();
    void readNumber_data();
    void readNumber();
    void formatNumberWritesEveryZoneAsListed();
    void formatNumberUsesTheLocaleSeparator();
};

void TestResultsFormat::splitGameValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("final");
    QTest::addColumn<QString>("side1");
    QTest::addColumn<QString>("side2");
    QTest::addColumn<QString>("stored"); // what a save writes back for the two boxes

    QTest::newRow("played") << u"2-1"_s << false << u"2"_s << u"1"_s << u"2-1"_s;
    QTest::newRow("not played") << u"-"_s << false << QString() << QString() << u"-"_s;
    QTest::newRow("missing") << QString() << false << QString() << QString() << u"-"_s;
    QTest::newRow("side 1 only") << u"3-"_s << false << u"3"_s << QString() << u"3-"_s;
    QTest::newRow("side 2 only") << u"-1"_s << false << QString() << u"1"_s << u"-1"_s;
    QTest::newRow("no hyphen") << u"12"_s << false << QString() << u"12"_s << u"-12"_s;
    QTest::newRow("no hyphen cut") << u"123"_s << false << QString() << u"12"_s << u"-12"_s;
    QTest::newRow("side 2 cut") << u"7-123"_s << false << u"7"_s << u"12"_s << u"7-12"_s;
    QTest::newRow("side 1 long") << u"123-4"_s << false << u"123"_s << u"4"_s << u"123-4"_s;
    QTest::newRow("two hyphens") << u"1-2-3"_s << false << u"1"_s << u"2-"_s << u"1-2-"_s;
    QTest::newRow("not a number") << u"x1-2"_s << false << u"x1"_s << u"2"_s << u"x1-2"_s;
    // The final's boxes have no length limit, so its side 2 is kept whole.
    QTest::newRow("final long side 2") << u"1-123"_s << true << u"1"_s << u"123"_s << u"1-123"_s;
    QTest::newRow("final both long") << u"123-4567"_s << true << u"123"_s << u"4567"_s << u"123-4567"_s;
    QTest::newRow("final no hyphen") << u"12345"_s << true << QString() << u"12345"_s << u"-12345"_s;
    QTest::newRow("final two hyphens") << u"1-2-3"_s << true << u"1"_s << u"2-3"_s << u"1-2-3"_s;
    QTest::newRow("final not played") << u"-"_s << true << QString() << QString() << u"-"_s;
}

void TestResultsFormat::splitGameValue()
{
    QFETCH(QString, value);
    QFETCH(bool, final);
    QFETCH(QString, side1);
    QFETCH(QString, side2);
    QFETCH(QString, stored);
    const auto [a, b] = results::splitGameValue(value, final ? SplitRule::Whole : SplitRule::TwoCharacters);
    QCOMPARE(a, side1);
    QCOMPARE(b, side2);
    QCOMPARE(results::joinGameValue(a, b), stored);
}

void TestResultsFormat::readInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("decimal") << u"27"_s << 27;
    QTest::newRow("zero") << u"0"_s << 0;
    QTest::newRow("negative") << u"-3"_s << -3;
    QTest::newRow("plus") << u"+2"_s << 2;
    QTest::newRow("leading zeros") << u"007"_s << 7;
    QTest::newRow("hex lower") << u"0x1a"_s << 26;
    QTest::newRow("hex upper") << u"0X1A"_s << 26;
    QTest::newRow("hex zero") << u"0x0"_s << 0;
    QTest::newRow("hex prefix alone") << u"0x"_s << -99;
    QTest::newRow("hex bad digit") << u"0x1g"_s << -99;
    QTest::newRow("empty") << QString() << -99;
    QTest::newRow("letters") << u"abc"_s << -99;
    QTest::newRow("trailing letters") << u"12a"_s << -99;
    QTest::newRow("decimal point") << u"1.5"_s << -99;
    QTest::newRow("sign alone") << u"-"_s << -99;
    QTest::newRow("too large") << u"99999999999"_s << -99;
}

void TestResultsFormat::readInteger()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(results::readInteger(text, -99), expected);
}

void TestResultsFormat::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("point") << u"-0.333333333333333"_s << -0.333333333333333;
    QTest::newRow("comma") << u"-0,333333333333333"_s << -0.333333333333333;
    QTest::newRow("zero") << u"0"_s << 0.0;
    QTest::newRow("positive") << u"0.166666666666667"_s << 0.166666666666667;
    QTest::newRow("plus") << u"+0.125"_s << 0.125;
    QTest::newRow("exponent") << u"1e-05"_s << 1e-05;
    QTest::newRow("leading point") << u".5"_s << 0.5;
    QTest::newRow("empty") << QString() << 7.0;
    QTest::newRow("letters") << u"abc"_s << 7.0;
    QTest::newRow("two separators") << u"1,000.5"_s << 7.0;
    QTest::newRow("infinity") << u"inf"_s << 7.0;
    QTest::newRow("nan") << u"nan"_s << 7.0;
    QTest::newRow("overflow") << u"1e999"_s << 7.0;
    QTest::newRow("bare exponent") << u"1e"_s << 7.0;
}

void TestResultsFormat::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(results::readNumber(text, 7.0), expected);
}

void TestResultsFormat::formatNumberWritesEveryZoneAsListed()
{
    for (const lang::TimeZoneEntry &zone : lang::TimeZoneTable) {
        QCOMPARE(results::formatNumber(zone.TimeZone(), QLocale::c()), zone.written.toString());
        // What is read back is written again unchanged.
        const double reread = results::readNumber(zone.written.toString(), 99.0);
        QCOMPARE(results::formatNumber(reread, QLocale::c()), zone.written.toString());
    }
}

void TestResultsFormat::formatNumberUsesTheLocaleSeparator()
{
    const QLocale french(QLocale::French, QLocale::France);
    QCOMPARE(results::formatNumber(-8.0 / 24, french), u"-0,333333333333333"_s);
    QCOMPARE(results::formatNumber(0.0, french), u"0"_s);
    QCOMPARE(results::formatNumber(-0.875, french), u"-0,875"_s);
    QCOMPARE(results::formatNumber(1e-05, QLocale::c()), u"1e-05"_s);
}

QTEST_APPLESS_MAIN(TestResultsFormat)
#include "test_resultsformat.moc"
