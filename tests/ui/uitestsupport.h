// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/mainform.h"
#include "ui/prompter.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace pronosto::ui::testing {

// Answers the main window's questions and dialogs from a script, and records what was asked.
class ScriptedPrompter : public Prompter
{
public:
    // Next answers of askYesNoCancel and warnYesNo; when none is left, Cancel (or No).
    QList<Answer> answers;
    QStringList questions; // the texts of every question and warning, in order
    QStringList errors;    // the texts of every error box
    QStringList infos;     // the texts of every information box
    // Next answers of choose(): the index of a choice, or -1 for Cancel; none left is Cancel.
    QList<int> choices;
    QList<QStringList> choiceOffers; // the choices each question offered (its text is in `questions`)
    // Runs a modal dialog: gets the dialog (already shown) and returns its result. Without a
    // handler the dialog is rejected.
    std::function<int(QDialog &)> dialogHandler;
    QStringList dialogsRun; // object names
    // The print dialog's next answers; nothing left means cancelled.
    QList<std::optional<PrintChoice>> printChoices;
    QList<PrintChoice> printOffers; // what the print dialog was opened with
    // The save dialog's and the file dialogs' next answers; nothing left means cancelled.
    QStringList fileNames;
    QStringList fileOffers; // initial paths
    QStringList fileFilters; // the name filters of the save dialogs
    QList<FileDialogRequest> fileRequests; // what the file dialogs were asked
    // The open dialog's (several files) next answers; nothing left means cancelled.
    QList<QStringList> openFiles;
    QStringList openFolders; // the folders it was opened in

    Answer askYesNoCancel(QWidget *parent, const QString &text) override;
    Answer warnYesNo(QWidget *parent, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    void showInformation(QWidget *parent, const QString &text) override;
    int choose(QWidget *parent, const QString &text, const QStringList &choices, int preferred) override;
    int execDialog(QDialog &dialog) override;
    // Names the scripted choice's printer on `printer` (when it names one), as the dialog would.
    std::optional<PrintChoice> choosePrinter(QWidget *parent, QPrinter &printer, const PrintChoice &last) override;
    QStringList chooseFiles(QWidget *parent, const FileDialogRequest &request) override;
};

// A results file in a temporary folder and a main window built on it.
struct WindowFixture
{
    QTemporaryDir dir;
    std::shared_ptr<ScriptedPrompter> prompter = std::make_shared<ScriptedPrompter>();
    std::unique_ptr<TMainForm> form;

    QString resultsPath() const;
    // Writes the results file (INI text) before the window is built.
    void writeResults(const QByteArray &ini);
    // A results file with preferences only (no results), in a language.
    void writePreferences(int language, int favorite = 0);
    void writeCompleteTournament();
    MainFormSettings settings() const;
    TMainForm &build(MainFormSettings s);
    TMainForm &build() { return build(settings()); }

    template<typename W>
    W *find(const QString &name) const
    {
        return qobject_cast<W *>(form->control(name));
    }
    QString text(const QString &name) const;
    // Types into a box as the user would: click, select all, then the keys.
    void type(const QString &box, const QString &keys) const;
    void clear(const QString &box) const;
};

// A complete 2002 tournament (Brazil champion, Brazil the favourite).
QByteArray completeTournament();

// The title a window shows: Qt's marker of unsaved changes "[*]" becomes "*" or goes.
QString shownTitle(const QWidget &window);

} // namespace pronosto::ui::testing
