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

// A file dialog of the File menu: what it asks for and where it starts.
enum class FileDialogKind { Open, Save };
struct FileDialogRequest
{
    FileDialogKind kind;
    QString title;
    QString filter;      // "Description (*.ext)"
    QString initialPath; // a folder, or a folder and a file name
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
    // Runs a dialog of the program modally; returns QDialog::Accepted or Rejected.
    virtual int execDialog(QDialog &dialog);
    // The report's print dialog, the platform's, on `printer`: printer (or PDF file), copies, page
    // range, paper, with a tab of its own whose box sends the report to a text file instead (ticked
    // as in `last`). Nothing when cancelled; otherwise `printer` is set up as the user chose.
    virtual std::optional<PrintChoice> choosePrinter(QWidget *parent, QPrinter &printer, const PrintChoice &last);
    // The report's save dialog, starting on `initialPath` (folder and file name); empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &initialPath);
    // A save dialog for another kind of file: its name filter ("CSV file (*.csv)") and the suffix
    // added to a name typed without one; empty when cancelled.
    virtual QString saveFileAs(QWidget *parent, const QString &initialPath, const QString &nameFilter,
                               const QString &suffix);
    // An open dialog that picks one or more existing files in `folder`; empty when cancelled.
    virtual QStringList openFileNames(QWidget *parent, const QString &folder, const QString &title,
                                      const QString &nameFilter);
    // A file to open (it must exist) or to save (asking before replacing one); empty when cancelled.
    virtual QString chooseFile(QWidget *parent, const FileDialogRequest &request);
};

// Message texts use a CR between lines; message boxes and hints want LF.
QString displayLines(const QString &text);

} // namespace pronosto::ui
