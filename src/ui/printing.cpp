#include "ui/printing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

TPrintDialog::TPrintDialog(const PrintChoice &last, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"PrintDlg"_s);
    setWindowTitle(u"Print"_s);
    setModal(true);

    m_printers = new QComboBox(this);
    m_printers->setObjectName(u"PrinterCB"_s);
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    m_printers->addItems(printers);
    const QString wanted = last.printerName.isEmpty() ? QPrinterInfo::defaultPrinterName() : last.printerName;
    m_printers->setCurrentIndex(std::max<int>(0, static_cast<int>(printers.indexOf(wanted))));

    m_toFile = new QCheckBox(u"Print to &file"_s, this);
    m_toFile->setObjectName(u"PrintToFileCB"_s);
    m_toFile->setChecked(last.toFile);

    auto *form = new QFormLayout;
    form->addRow(u"&Printer:"_s, m_printers);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    if (printers.isEmpty()) {
        // Nothing to print on: say so, and keep the text file.
        m_printers->setEnabled(false);
        auto *none = new QLabel(u"No printer is installed. The report can be saved to a text file."_s, this);
        none->setObjectName(u"NoPrinterLbl"_s);
        none->setWordWrap(true);
        layout->addWidget(none);
        m_toFile->setChecked(true);
        m_toFile->setEnabled(false);
    }
    layout->addWidget(m_toFile);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

PrintChoice TPrintDialog::choice() const
{
    return {m_printers->currentText(), m_toFile->isChecked()};
}

bool printLines(QPrinter &printer, const QStringList &lines, const QFont &font, QString *error)
{
    const QString name = printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
    return printLines(printer, name, lines, font, error);
}

bool printLines(QPagedPaintDevice &printer, const QString &deviceName, const QStringList &lines, const QFont &font,
                QString *error)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        *error = u"Unable to print on %1"_s.arg(deviceName);
        return false;
    }
    painter.setFont(QFont(font, &printer));
    const QFontMetrics fm = painter.fontMetrics();
    const int width = printer.width();
    const int height = printer.height();
    const int lineSpacing = fm.lineSpacing();
    int y = 0;
    auto emitLine = [&](const QString &piece) {
        if (y > 0 && y + lineSpacing > height) {
            if (!printer.newPage())
                return false;
            y = 0;
        }
        painter.drawText(0, y + fm.ascent(), piece);
        y += lineSpacing;
        return true;
    };
    for (const QString &line : lines) {
        QString rest = line;
        do {
            // The longest head of the line that fits the page's width (at least one character).
            qsizetype fits = rest.size();
            while (fits > 1 && fm.horizontalAdvance(rest.left(fits)) > width)
                --fits;
            if (!emitLine(rest.left(fits))) {
                *error = u"Unable to start a new page on %1"_s.arg(deviceName);
                painter.end();
                return false;
            }
            rest = rest.mid(fits);
        } while (!rest.isEmpty());
    }
    if (!painter.end()) {
        *error = u"Unable to finish printing on %1"_s.arg(deviceName);
        return false;
    }
    return true;
}

} // namespace pronosto::ui
