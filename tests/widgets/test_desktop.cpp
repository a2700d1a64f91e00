// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop seams the windows share: the browser and mail launcher through `xdg-open`.

#include "lang/languagetables.h"
#include "widgets/desktop.h"
#include "widgets/messagebox.h"
#include "widgets/qttranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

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

// What a message box showed, read as the user sees it.
struct SeenBox
{
    QString title;
    QString text;
    QStringList buttons; // as shown, access keys left out, in the box's order
    QString defaultButton;
    Qt::TextFormat format = Qt::AutoText;
};

// Runs `show` while a timer reads the message box it opens and answers it with Escape.
template<typename Show>
SeenBox readNextBox(Show show)
{
    SeenBox seen;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer.stop();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        for (QAbstractButton *button : box->findChild<QDialogButtonBox *>()->buttons())
            seen.buttons << button->text().remove(u'&');
        std::sort(seen.buttons.begin(), seen.buttons.end());
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text().remove(u'&');
        QTest::keyClick(box, Qt::Key_Escape);
    });
    timer.start(5);
    show();
    return seen;
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        desktop::setLauncher({});
        desktop::setMessageHook({});
        desktop::setQtTranslationsFolder({});
        desktop::useQtTranslations(0);
    }

    void everyBoxTakesTheProgramsTitle_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<int>("escape");
        QTest::newRow("plain") << int(desktop::MessageKind::Plain) << QStringList{u"OK"_s} << u"OK"_s
                               << int(desktop::Answer::Ok);
        QTest::newRow("error") << int(desktop::MessageKind::Error) << QStringList{u"OK"_s} << u"OK"_s
                               << int(desktop::Answer::Ok);
        QTest::newRow("question") << int(desktop::MessageKind::Question)
                                  << QStringList{u"Yes"_s, u"No"_s, u"Cancel"_s} << u"Yes"_s
                                  << int(desktop::Answer::Cancel);
        QTest::newRow("warning") << int(desktop::MessageKind::Warning) << QStringList{u"Yes"_s, u"No"_s} << u"No"_s
                                 << int(desktop::Answer::No);
    }
    void everyBoxTakesTheProgramsTitle()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, buttons);
        QFETCH(QString, defaultButton);
        QFETCH(int, escape);
        desktop::Answer answer = desktop::Answer::Yes;
        const SeenBox seen = readNextBox(
            [&] { answer = desktop::messageBox(nullptr, desktop::MessageKind(kind), u"Something to say"_s); });
        QCOMPARE(seen.title, u"Pronosto - Korea/Japan"_s);
        QCOMPARE(seen.text, u"Something to say"_s);
        QCOMPARE(seen.buttons, sorted(buttons));
        QCOMPARE(seen.defaultButton, defaultButton);
        QCOMPARE(int(answer), escape);
    }

    // A question with answers of its own and Cancel; the text, which may quote a file, is shown
    // as written, never as markup.
    void choicesAndCancel()
    {
        int answer = 0;
        const SeenBox seen = readNextBox([&] {
            answer = desktop::choiceBox(nullptr, u"'<b>1</b>' changed"_s, {u"&Overwrite"_s, u"Save &As..."_s}, 1);
        });
        QCOMPARE(seen.title, u"Pronosto - Korea/Japan"_s);
        QCOMPARE(seen.text, u"'<b>1</b>' changed"_s);
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.buttons, sorted({u"Overwrite"_s, u"Save As..."_s, u"Cancel"_s}));
        QCOMPARE(seen.defaultButton, u"Save As..."_s);
        QCOMPARE(answer, -1);
        const SeenBox error = readNextBox([] { desktop::messageBox(nullptr, desktop::MessageKind::Error, u"<i>x</i>"_s); });
        QCOMPARE(error.format, Qt::PlainText);
    }

    void exitQuestionKeepsItsLines_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<double>("scale"); // of the desktop's font
        for (int language = 0; language < 3; ++language)
            for (double scale : {1.0, 1.3})
                QTest::newRow(qPrintable(u"language %1, font x%2"_s.arg(language).arg(scale))) << language << scale;
    }

    // Each line of the exit question is one line on screen: none broken in two with its end left
    // dangling, whatever the desktop's font, as long as the screen is wide enough.
    void exitQuestionKeepsItsLines()
    {
        QFETCH(int, language);
        QFETCH(double, scale);
        const QFont original = QApplication::font();
        auto restore = qScopeGuard([&] { QApplication::setFont(original); });
        QFont font = original;
        font.setPointSizeF(original.pointSizeF() * scale);
        QApplication::setFont(font);
        QString question = lang::MessageTable[0].text(language);
        question.replace(u'\r', u'\n');
        int lines = -1;
        int labelWidth = 0;
        int widest = 0;
        QRect box;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
            auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!shown)
                return;
            timer.stop();
            const auto *label = shown->findChild<QLabel *>(u"qt_msgbox_label"_s);
            const QFontMetrics fm = label->fontMetrics();
            for (const QString &line : question.split(u'\n'))
                widest = std::max(widest, fm.horizontalAdvance(line));
            labelWidth = label->contentsRect().width();
            lines = label->contentsRect().height() / fm.lineSpacing();
            box = shown->frameGeometry();
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        timer.start(5);
        desktop::messageBox(nullptr, desktop::MessageKind::Question, question);
        QVERIFY2(labelWidth >= widest, qPrintable(u"%1 < %2"_s.arg(labelWidth).arg(widest)));
        QCOMPARE(lines, question.count(u'\n') + 1);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(box));
    }

    void secondaryWindowsBoxesToo()
    {
        // The venue, link, about and celebration windows' boxes, when no test hook answers them.
        const SeenBox seen = readNextBox([] { desktop::showError(nullptr, desktop::browserFailureText()); });
        QCOMPARE(seen.title, u"Pronosto - Korea/Japan"_s);
        QCOMPARE(seen.text, u"Sorry, but I can't start your default browser!"_s);
        QCOMPARE(seen.buttons, QStringList{u"OK"_s});
    }

    void buttonsSpeakTheLanguage_data()
    {
        QTest::addColumn<bool>("qtTranslations"); // Qt's own translation files present
        QTest::newRow("Qt's translations") << true;
        QTest::newRow("no translation files") << false;
    }
    void buttonsSpeakTheLanguage()
    {
        QFETCH(bool, qtTranslations);
        const QString qtFolder = desktop::qtTranslationsFolder();
        QVERIFY2(QFile::exists(qtFolder + u"/qtbase_es.qm"_s) && QFile::exists(qtFolder + u"/qtbase_fr.qm"_s),
                 "Qt's translations are missing: install qt6-translations-l10n");
        QTemporaryDir empty;
        if (!qtTranslations)
            desktop::setQtTranslationsFolder(empty.path());
        const struct
        {
            int language;
            QStringList question;
            QString ok;
        } steps[] = {{1, {u"Sí"_s, u"No"_s, u"Cancelar"_s}, u"Aceptar"_s},
                     {2, {u"Oui"_s, u"Non"_s, u"Annuler"_s}, u"OK"_s},
                     {0, {u"Yes"_s, u"No"_s, u"Cancel"_s}, u"OK"_s},
                     {2, {u"Oui"_s, u"Non"_s, u"Annuler"_s}, u"OK"_s},
                     {1, {u"Sí"_s, u"No"_s, u"Cancelar"_s}, u"Aceptar"_s}};
        // Switched live, as the Options dialog does in a running program.
        for (const auto &step : steps) {
            QCOMPARE(desktop::useQtTranslations(step.language), qtTranslations || step.language == 0);
            const SeenBox question = readNextBox([] { desktop::messageBox(nullptr, desktop::MessageKind::Question, u"?"_s); });
            QCOMPARE(question.buttons, sorted(step.question));
            QCOMPARE(question.defaultButton, step.question.first());
            const SeenBox error = readNextBox([] { desktop::messageBox(nullptr, desktop::MessageKind::Error, u"!"_s); });
            QCOMPARE(error.buttons, QStringList{step.ok});
        }
        // Qt's other texts (file and print dialogs) follow where its translation is found.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 qtTranslations ? u"Cancelar"_s : u"Cancel"_s);
    }

    void dataFilesProgramFolderFirstThenDataFolders()
    {
        QTemporaryDir home;
        QTemporaryDir shared;
        const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
        const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(shared.path()));
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_DATA_HOME", oldHome);
            qputenv("XDG_DATA_DIRS", oldDirs);
        });

        // The program's folder (the build tree here), the per-user folder, the system folders,
        // then share/pronosto beside the program's bin.
        const QStringList folders = desktop::dataFolders();
        const QString program = QCoreApplication::applicationDirPath();
        QCOMPARE(folders.value(0), program);
        const qsizetype user = folders.indexOf(home.filePath(u"pronosto"_s));
        const qsizetype system = folders.indexOf(shared.filePath(u"pronosto"_s));
        QVERIFY2(user > 0 && system > user, qPrintable(folders.join(u'\n')));
        QCOMPARE(folders.constLast(), QDir::cleanPath(program + u"/../share/pronosto"_s));

        const auto put = [](const QString &folder, const QString &name) {
            QDir().mkpath(folder);
            QFile file(folder + u'/' + name);
            return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
        };
        const QString name = u"pronosto-probe.wav"_s;
        QVERIFY(put(shared.filePath(u"pronosto"_s), name));
        QCOMPARE(desktop::dataFile(name), shared.filePath(u"pronosto/"_s) + name);
        QVERIFY(put(home.filePath(u"pronosto"_s), name));
        QCOMPARE(desktop::dataFile(name), home.filePath(u"pronosto/"_s) + name);
        // Nowhere: the program's folder, where the message says it was expected.
        QCOMPARE(desktop::dataFile(u"missing.wav"_s), program + u"/missing.wav"_s);

        // A folder given by a test is the only one.
        desktop::setProgramFolder(shared.path());
        QCOMPARE(desktop::dataFolders(), QStringList{shared.path()});
        QCOMPARE(desktop::dataFile(name), shared.filePath(name));
        desktop::setProgramFolder({});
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

    // xdg-open tells whether it found a browser only by its exit status, and only when it ends,
    // which it may do long after: the window carries on meanwhile, and a failure still reaches
    // the user then.
    void openerEndingInFailureIsReported_data()
    {
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<bool>("reported");
        QTest::newRow("browser opened") << QByteArray("exit 0") << false;
        QTest::newRow("no browser configured") << QByteArray("exit 3") << true;
        QTest::newRow("killed") << QByteArray("kill -9 $$") << true;
    }
    void openerEndingInFailureIsReported()
    {
        QFETCH(QByteArray, ending);
        QFETCH(bool, reported);
        QTemporaryDir out;
        const QByteArray release = QFile::encodeName(out.filePath(u"release"_s));
        // It waits to be released, and ends at the latest when the test's folder goes.
        FakeOpener opener("#!/bin/sh\nPATH=/usr/bin:/bin\nwhile [ -d \"" + QFile::encodeName(out.path())
                          + "\" ] && [ ! -e \"" + release + "\" ]; do sleep 0.02; done\n" + ending + "\n");
        QStringList errors;
        desktop::setMessageHook([&](QWidget *, desktop::MessageKind kind, const QString &text) {
            QCOMPARE(kind, desktop::MessageKind::Error);
            errors.append(text);
        });
        const auto running = [] { return QCoreApplication::instance()->findChildren<QProcess *>(); };
        QTRY_VERIFY(running().isEmpty()); // an earlier test's opener has ended
        QWidget owner;
        QCOMPARE(desktop::OpenInBrowser(u"https://www.fifa.com"_s, &owner), desktop::LaunchResult::Started);
        // Returned while the opener still runs; nothing told yet.
        QCOMPARE(running().size(), 1);
        QVERIFY(errors.isEmpty());
        QVERIFY(QFile(QFile::decodeName(release)).open(QIODevice::WriteOnly));
        QTRY_VERIFY(running().isEmpty());
        QCOMPARE(errors, reported ? QStringList{u"Sorry, but I can't start your default browser!"_s} : QStringList{});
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

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
