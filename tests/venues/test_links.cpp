#include "venues/desktop.h"
#include "venues/links.h"
#include "venues/venues.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace pronosto;

namespace {

// Puts a stand-in `xdg-open` (or none) first on PATH for the life of the object.
class FakeOpener
{
public:
    explicit FakeOpener(const QByteArray &script)
        : m_oldPath(qgetenv("PATH"))
    {
        if (!script.isNull()) {
            QFile file(m_dir.filePath(u"xdg-open"_s));
            file.open(QIODevice::WriteOnly);
            file.write(script);
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(m_dir.path()));
    }
    ~FakeOpener() { qputenv("PATH", m_oldPath); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

} // namespace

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

    void xdgOpenGetsTheAddressAsItsOnlyArgument()
    {
        QTemporaryDir out;
        const QString record = out.filePath(u"args"_s);
        FakeOpener opener("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + QFile::encodeName(record) + "\"\n");
        // Characters a shell would act on reach the opener untouched.
        const QString address = u"https://www.example.org/a b?x=1&y=$(touch pwned);`id`"_s;
        QCOMPARE(desktop::OpenInBrowser(address), desktop::LaunchResult::Started);
        QTRY_VERIFY(QFile::exists(record) && QFile(record).size() > 0);
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), u"1\n"_s + address + u'\n');
        QVERIFY(!QFile::exists(u"pwned"_s));
    }

    void mailGoesThroughTheOpener()
    {
        QStringList launched;
        desktop::setLauncher([&](const QString &address) {
            launched.append(address);
            return desktop::LaunchResult::Failed; // not reported
        });
        int messages = 0;
        desktop::setMessageHook([&](QWidget *, desktop::MessageKind, const QString &) { ++messages; });
        desktop::openMail(u"someone@example.org"_s);
        QCOMPARE(launched, QStringList{u"mailto:someone@example.org"_s});
        QCOMPARE(messages, 0);
    }

    void noOpenerIsSilent()
    {
        FakeOpener none{QByteArray()};
        int messages = 0;
        desktop::setMessageHook([&](QWidget *, desktop::MessageKind, const QString &) { ++messages; });
        QCOMPARE(desktop::OpenInBrowser(u"https://www.fifa.com"_s), desktop::LaunchResult::NoHandler);
        QCOMPARE(messages, 0);
    }

    void openerThatCannotStartIsReported()
    {
        FakeOpener broken("#!/nonexistent/interpreter\n");
        QStringList errors;
        desktop::setMessageHook([&](QWidget *, desktop::MessageKind, const QString &text) { errors.append(text); });
        QCOMPARE(desktop::OpenInBrowser(u"https://www.fifa.com"_s), desktop::LaunchResult::Failed);
        QCOMPARE(errors, QStringList{u"Sorry, but I can't start your default browser!"_s});
    }
};

QTEST_MAIN(TestLinks)
#include "test_links.moc"
