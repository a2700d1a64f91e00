// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/messagebox.h"

#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace pronosto::ui {

using Answer = desktop::Answer;

// What the print dialog settles besides the printer's own settings: whether the report goes to a
// text file instead. The printer is named for the record (the dialog has set it up already).
struct PrintChoice
{
    QString printerName;
    bool toFile = false;
    int language = 0; // the column of the dialog's own texts (lang::languageColumn)
};

// A file dialog: what it asks for and where it starts. A file to save gets the extension of the
// filter's pattern when typed without one, and replacing a file is asked first.
enum class FileDialogKind { Open, OpenSeveral, Save };
struct FileDialogRequest
{
    FileDialogKind kind;
    QString title;       // empty: the platform's
    QString filter;      // "Description (*.ext)"
    QString initialPath; // a folder, or a folder and a file name
    QString objectName = {}; // empty: "OpenFileDlg" or "SaveFileDlg"
};

// Every modal question, message box and dialog of the main window goes through this seam, so tests
// answer them without a person. The default implementation shows the real thing.
class Prompter
{
public:
    virtual ~Prompter() = default;

    // A question with Yes, No and Cancel (question icon); closing the box answers Cancel.
    virtual Answer askYesNoCancel(QWidget *parent, const QString &text);
    // A warning with Yes and No; closing the box answers No.
    virtual Answer warnYesNo(QWidget *parent, const QString &text);
    // The error box (OK only).
    virtual void showError(QWidget *parent, const QString &text);
    // A message to take note of (information icon, OK only).
    virtual void showInformation(QWidget *parent, const QString &text);
    // A warning whose answers are `choices` (button texts, "&" marking the access key) and Cancel,
    // which Escape and closing the box answer. Returns the index of the choice, or -1 for Cancel.
    // `preferred` is the index of the default button.
    virtual int choose(QWidget *parent, const QString &text, const QStringList &choices, int preferred);
    // Runs a dialog of the program modally; returns QDialog::Accepted or Rejected.
    virtual int execDialog(QDialog &dialog);
    // The report's print dialog, the platform's, on `printer`: printer (or PDF file), copies, page
    // range, paper, with a tab of its own whose box sends the report to a text file instead (ticked
    // as in `last`). Nothing when cancelled; otherwise `printer` is set up as the user chose.
    virtual std::optional<PrintChoice> choosePrinter(QWidget *parent, QPrinter &printer, const PrintChoice &last);
    // Every file dialog: the files chosen (existing ones when opening), none when cancelled.
    virtual QStringList chooseFiles(QWidget *parent, const FileDialogRequest &request);

    // The one file of an Open or Save request; empty when cancelled.
    QString chooseFile(QWidget *parent, const FileDialogRequest &request);
    // The report's save dialog, starting on `initialPath` (folder and file name).
    QString saveFileName(QWidget *parent, const QString &initialPath);
};

// Message texts use a CR between lines; message boxes and hints want LF.
QString displayLines(const QString &text);

} // namespace pronosto::ui
