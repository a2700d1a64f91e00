// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editionscheduleform.h"

#include "lang/editionoptionstexts.h"
#include "lang/editionzones.h"
#include "lang/kickoff.h"
#include "model/editiontournament.h"
#include "outputs/editionschedule.h"
#include "ui/editionform.h"
#include "ui/fixedfont.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

// Keeps a list of an edition's matches open beside the edition's window and in step with it.
// showEditionSchedule finds or makes the window, and its update closure gathers the title, the
// zone sentence and the lines from the form's present preferences and tournament and hands them to
// setContent. The closure runs once before the window is shown and again at each refreshed signal.
// The widgets themselves hold the text: lines() and zoneSentence() read it back from them, and
// setContent compares against it.
EditionScheduleForm::EditionScheduleForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"EditionScheduleForm"_s);
    // Closing destroys the window, so the next showEditionSchedule finds no child and builds a new
    // one. A pointer kept from an earlier call must not be used after the window is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);

    m_zone = new QLabel(this);
    m_zone->setObjectName(u"EditionScheduleZoneLbl"_s);
    m_zone->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(u"EditionScheduleLB"_s);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    // A fixed-pitch font lines up the padded dates and cities in columns.
    m_list->setFont(fixedPitchFont(std::max(QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSizeF(),
                                            font().pointSizeF())));
    m_close = new QPushButton(this);
    m_close->setObjectName(u"EditionScheduleClose"_s);
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_zone);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
}

void EditionScheduleForm::setContent(const QString &title, const QString &zoneSentence, const QStringList &lines,
                                     const QString &closeText)
{
    setWindowTitle(title);
    m_list->setAccessibleName(title);
    m_zone->setText(zoneSentence);
    m_close->setText(closeText);
    // The captions are set before this test because they can change while the lines stay the same.
    // Equal lines leave the list, its selection and its scrolling untouched.
    if (this->lines() == lines)
        return;
    // clear() loses both the current row and the scroll position, so they are read first. The row
    // comes back by index, not by text: row 5 stays row 5 even if its teams have changed.
    const int row = m_list->currentRow();
    const int scrolled = m_list->verticalScrollBar()->value();
    const bool first = m_list->count() == 0;
    m_list->clear();
    m_list->addItems(lines);
    if (row >= 0 && row < m_list->count())
        m_list->setCurrentRow(row);
    // Done after setCurrentRow, which can itself scroll the list to bring the row into view.
    m_list->verticalScrollBar()->setValue(scrolled);
    // Only filling an empty list sets the size, so a later refresh keeps the size the user gave
    // the window.
    if (first) {
        // Wide enough for the longest line, and about 25 lines high.
        const QFontMetrics fm(m_list->font());
        int widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, fm.horizontalAdvance(line));
        m_list->setMinimumWidth(widest + m_list->verticalScrollBar()->sizeHint().width() + 16);
        m_list->setMinimumHeight(12 * fm.lineSpacing());
        resize(sizeHint().width(), sizeHint().height() + 13 * fm.lineSpacing());
    }
}

QStringList EditionScheduleForm::lines() const
{
    QStringList result;
    result.reserve(m_list->count());
    for (int i = 0; i < m_list->count(); ++i)
        result << m_list->item(i)->text();
    return result;
}

QString EditionScheduleForm::zoneSentence() const
{
    return m_zone->text();
}

EditionScheduleForm *showEditionSchedule(EditionForm &form)
{
    // The form's direct child is the record of an open window, so there is no pointer to keep or
    // reset.
    if (auto *open = form.findChild<EditionScheduleForm *>(QString(), Qt::FindDirectChildrenOnly)) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto *window = new EditionScheduleForm(&form);
    // The reference to the form is good for as long as the closure can run: the window is the
    // form's child, and the connection below ends with either of them.
    const auto update = [window, &form] {
        const results::EditionPreferences &p = form.preferences();
        const EditionTournament &t = form.tournament();
        const int column = lang::languageColumn(p.language);
        // The zone's name and offset as they are when the tournament starts (summer time in June).
        const QDateTime start = t.edition().matches.isEmpty() ? QDateTime::currentDateTimeUtc()
                                                              : t.edition().matches.first().kickoff;
        window->setContent(lang::TitlePrefixTable.text(column) + lang::EditionScheduleTitle.text(column),
                           lang::kickoffZoneSentence(p.kickoffZone, start, p.language),
                           outputs::EditionScheduleLines(t, p.language, lang::DateTimeForms(QLocale::system()),
                                                         lang::kickoffZone(p.kickoffZone)),
                           lang::EditionScheduleCloseText.text(column));
    };
    // Filled before show(), so that the window appears at the size setContent works out from the
    // lines.
    update();
    QObject::connect(&form, &EditionForm::refreshed, window, update);
    window->show();
    return window;
}

} // namespace pronosto::ui
