// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/prompter.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// The report of an edition other than 2002 on paper and in PDF: one page layout for both, 2002's
// (printLines), with the report's title heading every page after the first.
namespace pronosto::ui {

// Makes the printer for the print dialog's choice; empty, or a null printer: the one the dialog set up.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>(const PrintChoice &)>;

// The report's font on paper and in its PDF: fixed-pitch, small enough for the widest lines of a
// 48-team edition on the page.
QFont editionReportFont();

// The report as a PDF document, its pages as printing gives them; `title` is the document's title
// and heads every page after the first. Empty, with a message, when it cannot be drawn.
QByteArray editionReportPdf(const QString &title, const QStringList &lines, QString *error);

// File > Print Report of an edition's window: the print dialog 2002's report has (the platform's,
// through the Prompter), the printer and the choices kept for the next time in the window, the
// report printed under the busy pointer, any failure in an error box.
class EditionReportPrinter
{
public:
    explicit EditionReportPrinter(std::shared_ptr<Prompter> prompter);
    ~EditionReportPrinter();

    void setPrinterFactory(PrinterFactory factory) { m_factory = std::move(factory); }

    // Asks, over `parent` and in `language`, where to print; then prints `lines()` under `title`,
    // or, when the dialog's text-file box is ticked, runs `saveAsText` (the window's own export of
    // the report as a text file, which asks for the file).
    void print(QWidget *parent, int language, const QString &title, const std::function<QStringList()> &lines,
               const std::function<void()> &saveAsText);

private:
    std::shared_ptr<Prompter> m_prompter;
    PrinterFactory m_factory;
    std::unique_ptr<QPrinter> m_printer;
    std::optional<PrintChoice> m_last;
};

} // namespace pronosto::ui
