// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/prompter.h"

#include "ui/printing.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

QString displayLines(const QString &text)
{
    QString lines = text;
    lines.replace(u"\r\n"_s, u"\n"_s);
    lines.replace(u'\r', u'\n');
    return lines;
}

Answer Prompter::askYesNoCancel(QWidget *parent, const QString &text)
{
    return desktop::messageBox(parent, desktop::MessageKind::Question, text);
}

Answer Prompter::warnYesNo(QWidget *parent, const QString &text)
{
    return desktop::messageBox(parent, desktop::MessageKind::Warning, text);
}

void Prompter::showError(QWidget *parent, const QString &text)
{
    desktop::messageBox(parent, desktop::MessageKind::Error, text);
}

void Prompter::showInformation(QWidget *parent, const QString &text)
{
    desktop::messageBox(parent, desktop::MessageKind::Information, text);
}

int Prompter::choose(QWidget *parent, const QString &text, const QStringList &choices, int preferred)
{
    return desktop::choiceBox(parent, text, choices, preferred);
}

int Prompter::execDialog(QDialog &dialog)
{
    return dialog.exec();
}

std::optional<PrintChoice> Prompter::choosePrinter(QWidget *parent, QPrinter &printer, const PrintChoice &last)
{
    TPrintDialog dialog(printer, last, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

QStringList Prompter::chooseFiles(QWidget *parent, const FileDialogRequest &request)
{
    const bool save = request.kind == FileDialogKind::Save;
    QFileDialog dialog(parent, request.title);
    dialog.setObjectName(!request.objectName.isEmpty() ? request.objectName
                         : save                         ? u"SaveFileDlg"_s
                                                        : u"OpenFileDlg"_s);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save                                           ? QFileDialog::AnyFile
                       : request.kind == FileDialogKind::OpenSeveral ? QFileDialog::ExistingFiles
                                                                      : QFileDialog::ExistingFile);
    dialog.setNameFilter(request.filter);
    // The extension of the filter's pattern, "(*.ics)", for a name typed without one.
    const qsizetype dot = request.filter.lastIndexOf(u"*."_s);
    if (save && dot >= 0)
        dialog.setDefaultSuffix(request.filter.mid(dot + 2).chopped(1));
    const QFileInfo initial(request.initialPath);
    if (initial.isDir()) {
        dialog.setDirectory(initial.absoluteFilePath());
    } else {
        dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString Prompter::chooseFile(QWidget *parent, const FileDialogRequest &request)
{
    const QStringList files = chooseFiles(parent, request);
    return files.isEmpty() ? QString() : files.constFirst();
}

QString Prompter::saveFileName(QWidget *parent, const QString &initialPath)
{
    return chooseFile(parent, {FileDialogKind::Save, QString(), u"Text file (*.txt)"_s, initialPath, u"SaveDlg"_s});
}

} // namespace pronosto::ui
