#include "ui/prompter.h"

#include "ui/printing.h"
#include "widgets/desktop.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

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
    QMessageBox box(QMessageBox::Question, desktop::applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

Answer Prompter::warnYesNo(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, desktop::applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Enter alone must not wipe the user's results.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void Prompter::showError(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, desktop::applicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

int Prompter::execDialog(QDialog &dialog)
{
    return dialog.exec();
}

std::optional<PrintChoice> Prompter::choosePrinter(QWidget *parent, const PrintChoice &last)
{
    TPrintDialog dialog(last, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

QString Prompter::saveFileName(QWidget *parent, const QString &initialPath)
{
    return saveFileAs(parent, initialPath, u"Text file (*.txt)"_s, u"txt"_s);
}

QString Prompter::saveFileAs(QWidget *parent, const QString &initialPath, const QString &nameFilter,
                             const QString &suffix)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(u"SaveDlg"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(nameFilter);
    dialog.setDefaultSuffix(suffix);
    const QFileInfo initial(initialPath);
    dialog.setDirectory(initial.absolutePath());
    dialog.selectFile(initial.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QStringList Prompter::openFileNames(QWidget *parent, const QString &folder, const QString &title,
                                    const QString &nameFilter)
{
    QFileDialog dialog(parent, title, folder, nameFilter);
    dialog.setObjectName(u"OpenDlg"_s);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace pronosto::ui
