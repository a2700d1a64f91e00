// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "venues/links.h"
#include "venues/venues.h"
#include "widgets/desktop.h"

#include <QApplication>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace pronosto;

class TestLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        desktop::setLauncher({});
        desktop::setMessageHook({});
    }

    void table()
    {
        QList<int> tags;
        for (const links::LinkEntry &e : links::linkTable())
            tags.append(e.tag);
        QList<int> expected = {50, 51, 52, 53, 54};
        for (int t = 1; t <= 32; ++t)
            expected.append(t);
        QCOMPARE(tags, expected);

        const QSet<int> withAddress = {2, 3, 6, 8, 11, 13, 18, 20, 21, 25, 26, 27, 28, 29, 30, 32};
        for (int tag = 1; tag <= 32; ++tag) {
            QCOMPARE(links::linkEnabled(tag), withAddress.contains(tag));
            if (withAddress.contains(tag)) {
                const QUrl url(links::linkForTag(tag));
                QVERIFY2(url.isValid() && url.scheme() == u"https"_s, qPrintable(links::linkForTag(tag)));
            } else {
                QCOMPARE(links::linkForTag(tag), u"-1"_s);
            }
        }
        // Every organiser but the regulations page has an address; the organising committees' 2002
        // sites are reached in the Internet Archive.
        for (int tag = 50; tag <= 54; ++tag)
            QCOMPARE(links::linkEnabled(tag), tag != 52);
        for (int tag : {53, 54})
            QVERIFY(links::linkForTag(tag).startsWith(u"https://web.archive.org/web/2002/http://www."_s));
        QCOMPARE(links::linkForTag(50), u"https://www.fifa.com"_s);
        QCOMPARE(links::linkForTag(0), u"-1"_s);
        QCOMPARE(links::linkForTag(99), u"-1"_s);
        QVERIFY(!links::linkEnabled(1)); // Argentina
    }

    void countryWebLinkHandsTheAddressUnderTheBusyCursor()
    {
        QStringList launched;
        Qt::CursorShape during = Qt::ArrowCursor;
        desktop::setLauncher([&](const QString &address) {
            launched.append(address);
            during = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
            return desktop::LaunchResult::Started;
        });
        QWidget owner;
        CountryWebLink(&owner, 2);
        QCOMPARE(launched, QStringList{u"https://www.rbfa.be"_s});
        QCOMPARE(during, Qt::WaitCursor);
        QVERIFY(!QApplication::overrideCursor());
    }

    void itemWithoutAddressDoesNothing_data()
    {
        QTest::addColumn<int>("tag");
        QTest::newRow("Argentina") << 1;
        QTest::newRow("outside the table") << 77;
    }
    void itemWithoutAddressDoesNothing()
    {
        QFETCH(int, tag);
        int calls = 0;
        desktop::setLauncher([&](const QString &) {
            ++calls;
            return desktop::LaunchResult::Started;
        });
        CountryWebLink(nullptr, tag);
        QCOMPARE(calls, 0);
        QVERIFY(!QApplication::overrideCursor());
    }

    void failedStartRestoresTheCursorThenReports()
    {
        desktop::setLauncher([](const QString &) { return desktop::LaunchResult::Failed; });
        QStringList errors;
        bool cursorRestored = false;
        desktop::setMessageHook([&](QWidget *, desktop::MessageKind kind, const QString &text) {
            QCOMPARE(kind, desktop::MessageKind::Error);
            errors.append(text);
            cursorRestored = !QApplication::overrideCursor();
        });
        CountryWebLink(nullptr, 27);
        QCOMPARE(errors, QStringList{u"Sorry, but I can't start your default browser!"_s});
        QVERIFY(cursorRestored);
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TestLinks)
#include "test_links.moc"
