#pragma once

#include "ui/prompter.h"

#include <QDialog>
#include <QFont>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QPrinter;

namespace pronosto::ui {

// The report's print dialog: the printer to use, and a box that sends the report to a text file
// instead. Without any printer it says so and leaves only the file.
class TPrintDialog : public QDialog
{
    Q_OBJECT

public:
    TPrintDialog(const PrintChoice &last, QWidget *parent = nullptr);

    PrintChoice choice() const;

private:
    QComboBox *m_printers;
    QCheckBox *m_toFile;
};

// Prints lines one under the other from the top of the printable area in `font` (fixed-pitch),
// continuing a line that is wider than the page on the next line and starting a new page when
// the page is full. False, with a message naming `deviceName`, when the job cannot start or a
// page cannot be added.
bool printLines(QPagedPaintDevice &device, const QString &deviceName, const QStringList &lines, const QFont &font,
                QString *error);
// The same on a printer, named by its name (or its output file).
bool printLines(QPrinter &printer, const QStringList &lines, const QFont &font, QString *error);

} // namespace pronosto::ui
