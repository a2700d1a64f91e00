// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/prompter.h"

#include <QFont>
#include <QPageLayout>
#include <QPrintDialog>
#include <QStringList>

class QCheckBox;
class QPagedPaintDevice;
class QPrinter;

namespace pronosto::ui {

// The report's print dialog: the platform's own, with all it offers (printer or "Print to File
// (PDF)", copies, page range, paper and layout), and an option tab of the report's whose box saves
// the report as a text file instead, as the report has always allowed. With no printer installed
// it still offers the PDF file and the text file.
class TPrintDialog : public QPrintDialog
{
    Q_OBJECT

public:
    TPrintDialog(QPrinter &printer, const PrintChoice &last, QWidget *parent = nullptr);

    PrintChoice choice() const;

private:
    QCheckBox *m_toFile;
    int m_language;
};

// The report's page, on paper and in PDF alike: the paper of the user's locale (Letter where it is
// the custom, A4 elsewhere), portrait, with margins of 15 millimetres.
QPageLayout reportPageLayout();

// Prints lines one under the other from the top of the printable area in `font` (fixed-pitch),
// continuing a line that is wider than the page on the next line and starting a new page when
// the page is full. False, with a message naming `deviceName`, when the job cannot start or a
// page cannot be added. A `runningTitle` heads every page after the first, with the page's number.
bool printLines(QPagedPaintDevice &device, const QString &deviceName, const QStringList &lines, const QFont &font,
                QString *error, const QString &runningTitle = QString());
// The same on a printer, named by its name (or its output file). Honours the printer's page range,
// page order and copies (those the printer does not make itself); false, with a message, also when
// the range holds none of the report's pages.
bool printLines(QPrinter &printer, const QStringList &lines, const QFont &font, QString *error,
                const QString &runningTitle = QString());

} // namespace pronosto::ui
