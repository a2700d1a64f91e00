// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editionprint.h"

#include "lang/languagetables.h"
#include "ui/exports.h"
#include "ui/fixedfont.h"
#include "ui/printing.h"
#include "widgets/busycursor.h"

#include <QPrinter>

namespace pronosto::ui {

QFont editionReportFont()
{
    return fixedPitchFont(8);
}

QByteArray editionReportPdf(const QString &title, const QStringList &lines, QString *error)
{
    return ReportPdf(lines, editionReportFont(), title, error, title);
}

EditionReportPrinter::EditionReportPrinter(std::shared_ptr<Prompter> prompter)
    : m_prompter(std::move(prompter))
{
}

EditionReportPrinter::~EditionReportPrinter() = default;

void EditionReportPrinter::print(QWidget *parent, int language, const QString &title,
                                 const std::function<QStringList()> &lines, const std::function<void()> &saveAsText)
{
    // The printer keeps the user's settings (printer, copies, paper) while the window is open.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageLayout(reportPageLayout());
    }
    // Named before the dialog: its PDF file is then offered under the report's title.
    m_printer->setDocName(title);
    PrintChoice last = m_last.value_or(PrintChoice());
    last.language = lang::languageColumn(language);
    const std::optional<PrintChoice> choice = m_prompter->choosePrinter(parent, *m_printer, last);
    if (!choice)
        return;
    m_last = choice;
    if (choice->toFile) {
        saveAsText();
        return;
    }
    std::unique_ptr<QPrinter> made = m_factory ? m_factory(*choice) : nullptr;
    QPrinter &printer = made ? *made : *m_printer;
    // A PDF made by printing carries the report's title as the export's does.
    printer.setDocName(title);
    const QStringList text = lines();
    QString error;
    bool printed = false;
    {
        const BusyCursor busy;
        printed = printLines(printer, text, editionReportFont(), &error, title);
    }
    if (!printed)
        m_prompter->showError(parent, error);
}

} // namespace pronosto::ui
