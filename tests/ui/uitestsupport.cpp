// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uitestsupport.h"

#include "ui/scoreedit.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace pronosto::ui::testing {

Answer ScriptedPrompter::askYesNoCancel(QWidget *, const QString &text)
{
    questions << text;
    return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
}

Answer ScriptedPrompter::warnYesNo(QWidget *, const QString &text)
{
    questions << text;
    return answers.isEmpty() ? Answer::No : answers.takeFirst();
}

void ScriptedPrompter::showError(QWidget *, const QString &text)
{
    errors << text;
}

void ScriptedPrompter::showInformation(QWidget *, const QString &text)
{
    infos << text;
}

int ScriptedPrompter::choose(QWidget *, const QString &text, const QStringList &offered, int)
{
    questions << text;
    choiceOffers << offered;
    return choices.isEmpty() ? -1 : choices.takeFirst();
}

int ScriptedPrompter::execDialog(QDialog &dialog)
{
    dialogsRun << dialog.objectName();
    dialog.show();
    const int result = dialogHandler ? dialogHandler(dialog) : int(QDialog::Rejected);
    dialog.hide();
    return result;
}

std::optional<PrintChoice> ScriptedPrompter::choosePrinter(QWidget *, QPrinter &printer, const PrintChoice &last)
{
    printOffers << last;
    const std::optional<PrintChoice> choice = printChoices.isEmpty() ? std::nullopt : printChoices.takeFirst();
    if (choice && !choice->printerName.isEmpty())
        printer.setPrinterName(choice->printerName);
    return choice;
}

QStringList ScriptedPrompter::chooseFiles(QWidget *, const FileDialogRequest &request)
{
    fileRequests << request;
    if (request.kind == FileDialogKind::OpenSeveral) {
        openFolders << request.initialPath;
        return openFiles.isEmpty() ? QStringList() : openFiles.takeFirst();
    }
    fileOffers << request.initialPath;
    if (request.kind == FileDialogKind::Save)
        fileFilters << request.filter;
    return fileNames.isEmpty() ? QStringList() : QStringList{fileNames.takeFirst()};
}

QString WindowFixture::resultsPath() const
{
    return dir.filePath(u"Pronosto.ini"_s);
}

void WindowFixture::writeResults(const QByteArray &ini)
{
    QFile file(resultsPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the results file");
    file.write(ini);
}

void WindowFixture::writePreferences(int language, int favorite)
{
    writeResults("[PREFERENCES]\nLanguage=" + QByteArray::number(language) + "\nFavorite="
                 + QByteArray::number(favorite) + "\nTimeZone=0\nGMT=x35\nFirstTime=0\n");
}

void WindowFixture::writeCompleteTournament()
{
    writeResults(completeTournament());
}

MainFormSettings WindowFixture::settings() const
{
    MainFormSettings s;
    s.resultsPath = resultsPath();
    s.prompter = prompter;
    s.dateTimeForms = lang::DateTimeForms(QLocale::c());
    // A screen large enough for the platform's font: the offscreen screen (800 x 600) would have
    // every test laid out at the smallest type. Tests of small screens give their own.
    s.screenArea = QRect(0, 0, 3840, 2160);
    // A desktop that suggests nothing on a first run, whatever this machine's language and zone.
    s.system = lang::SystemSettings{QLocale::c(), QTimeZone(), QDateTime::currentDateTimeUtc()};
    return s;
}

TMainForm &WindowFixture::build(MainFormSettings s)
{
    form = std::make_unique<TMainForm>(s);
    return *form;
}

QString WindowFixture::text(const QString &name) const
{
    QObject *o = form->control(name);
    if (auto *label = qobject_cast<QLabel *>(o))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(o))
        return edit->text();
    qFatal("no text control %s", qUtf8Printable(name));
}

void WindowFixture::type(const QString &box, const QString &keys) const
{
    auto *edit = find<QLineEdit>(box);
    if (!edit)
        qFatal("no box %s", qUtf8Printable(box));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

void WindowFixture::clear(const QString &box) const
{
    auto *edit = find<QLineEdit>(box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
}

QByteArray completeTournament()
{
    QFile file(QStringLiteral(PRONOSTO_UI_TEST_DATA "/complete.ini"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing complete.ini");
    return file.readAll();
}

QString shownTitle(const QWidget &window)
{
    QString title = window.windowTitle();
    title.replace(u"[*]"_s, window.isWindowModified() ? u"*"_s : QString());
    return title;
}

} // namespace pronosto::ui::testing
