// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/printing.h"

#include "lang/printtexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPageSize>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

TPrintDialog::TPrintDialog(QPrinter &printer, const PrintChoice &last, QWidget *parent)
    : QPrintDialog(&printer, parent)
    , m_language(last.language)
{
    setObjectName(u"PrintDlg"_s);
    setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
               | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);

    auto *tab = new QWidget;
    tab->setObjectName(u"TextFileTab"_s);
    tab->setWindowTitle(lang::ReportTabText.text(m_language));
    m_toFile = new QCheckBox(lang::PrintToTextFileText.text(m_language), tab);
    m_toFile->setObjectName(u"PrintToFileCB"_s);
    m_toFile->setChecked(last.toFile);
    // The hint names the button as this dialog captions it (Qt's "Print", translated or not).
    QString confirm = lang::PrintButtonText.text(m_language);
    if (auto *buttons = findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok); ok && !ok->text().isEmpty())
            confirm = ok->text().remove(u'&');
    }
    auto *hint = new QLabel(lang::PrintToTextFileHintText.text(m_language).arg(confirm), tab);
    hint->setObjectName(u"PrintToFileHintLbl"_s);
    hint->setWordWrap(true);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(m_toFile);
    layout->addWidget(hint);
    layout->addStretch();
    setOptionTabs({tab});
}

PrintChoice TPrintDialog::choice() const
{
    return {printer()->printerName(), m_toFile->isChecked(), m_language};
}

QPageLayout reportPageLayout()
{
    constexpr qreal MarginMillimetres = 15;
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                       QPageLayout::Millimeter);
}

namespace {

// The lines the running title takes at the head of every page but the first: itself and a blank.
constexpr int RunningTitleLines = 2;

// The report's lines cut to the page: a line wider than the page goes on over the next lines, a
// full page starts the next one (below the running title, when there is one).
QList<QStringList> layOutPages(QPagedPaintDevice &device, const QStringList &lines, const QFont &printed,
                               const QString &runningTitle)
{
    const QFontMetrics fm(printed, &device);
    const int width = device.width();
    const int height = device.height();
    const int lineSpacing = fm.lineSpacing();
    QList<QStringList> pages(1);
    int y = 0;
    for (const QString &line : lines) {
        QString rest = line;
        do {
            // The longest head of the line that fits the page's width (at least one character).
            qsizetype fits = rest.size();
            while (fits > 1 && fm.horizontalAdvance(rest.left(fits)) > width)
                --fits;
            if (y > 0 && y + lineSpacing > height) {
                pages.append(QStringList());
                y = runningTitle.isEmpty() ? 0 : RunningTitleLines * lineSpacing;
            }
            pages.last().append(rest.left(fits));
            y += lineSpacing;
            rest = rest.mid(fits);
        } while (!rest.isEmpty());
    }
    return pages;
}

// Paints the pages in `sequence` (numbers from 1), one sheet each. A page after the first starts
// with the running title, and its number of the whole at the right ("2/5"): a loose sheet still says
// what it belongs to and where.
bool paintPages(QPagedPaintDevice &device, const QString &deviceName, const QList<QStringList> &pages,
                const QList<int> &sequence, const QFont &printed, const QString &runningTitle, QString *error)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        *error = u"Unable to print on %1"_s.arg(deviceName);
        return false;
    }
    painter.setFont(printed);
    const QFontMetrics fm = painter.fontMetrics();
    for (qsizetype i = 0; i < sequence.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            *error = u"Unable to start a new page on %1"_s.arg(deviceName);
            painter.end();
            return false;
        }
        int top = 0;
        if (!runningTitle.isEmpty() && sequence[i] > 1) {
            const QString number = u"%1/%2"_s.arg(sequence[i]).arg(pages.size());
            const int numberWidth = fm.horizontalAdvance(number);
            const QString title =
                fm.elidedText(runningTitle, Qt::ElideRight, device.width() - numberWidth - fm.horizontalAdvance(u' '));
            painter.drawText(0, fm.ascent(), title);
            painter.drawText(device.width() - numberWidth, fm.ascent(), number);
            top = RunningTitleLines * fm.lineSpacing();
        }
        for (const QString &piece : std::as_const(pages[sequence[i] - 1])) {
            painter.drawText(0, top + fm.ascent(), piece);
            top += fm.lineSpacing();
        }
    }
    if (!painter.end()) {
        *error = u"Unable to finish printing on %1"_s.arg(deviceName);
        return false;
    }
    return true;
}

} // namespace

bool printLines(QPagedPaintDevice &device, const QString &deviceName, const QStringList &lines, const QFont &font,
                QString *error, const QString &runningTitle)
{
    const QFont printed(font, &device);
    const QList<QStringList> pages = layOutPages(device, lines, printed, runningTitle);
    QList<int> all;
    for (int page = 1; page <= pages.size(); ++page)
        all.append(page);
    return paintPages(device, deviceName, pages, all, printed, runningTitle, error);
}

bool printLines(QPrinter &printer, const QStringList &lines, const QFont &font, QString *error,
                const QString &runningTitle)
{
    const QString name = printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
    const QFont printed(font, &printer);
    const QList<QStringList> pages = layOutPages(printer, lines, printed, runningTitle);

    QList<int> chosen;
    const QPageRanges ranges = printer.pageRanges();
    for (int page = 1; page <= pages.size(); ++page)
        if (printer.printRange() != QPrinter::PageRange || ranges.isEmpty() || ranges.contains(page))
            chosen.append(page);
    if (chosen.isEmpty()) {
        *error = u"The report has %1 pages: the range chosen holds none of them."_s.arg(pages.size());
        return false;
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(chosen.begin(), chosen.end());
    // A printer that makes copies itself (CUPS) gets the pages once; otherwise they are repeated,
    // collated or not as asked.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QList<int> sequence;
    if (printer.collateCopies()) {
        for (int c = 0; c < copies; ++c)
            sequence << chosen;
    } else {
        for (const int page : std::as_const(chosen))
            for (int c = 0; c < copies; ++c)
                sequence << page;
    }
    return paintPages(printer, name, pages, sequence, printed, runningTitle, error);
}

} // namespace pronosto::ui
