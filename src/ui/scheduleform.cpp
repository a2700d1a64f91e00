// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scheduleform.h"

#include "ui/fixedfont.h"
#include "widgets/windowparts.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

TScheduleForm::TScheduleForm(const QString &title, const QString &closeText, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ScheduleForm"_s);
    makeFixedDialog(this, KeepOnTop::Yes);
    setModal(true);
    setWindowTitle(title);

    m_list = new QListWidget(this);
    m_list->setObjectName(u"ScheduleLB"_s);
    m_list->setAccessibleName(title); // the list is the window's content
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    // A fixed-pitch font lines up the padded dates in a column.
    const QFont fixed = fixedPitchFont(std::max(QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSizeF(),
                                                font().pointSizeF()));
    m_list->setFont(fixed);

    m_closeButton = new QPushButton(closeText, this);
    m_closeButton->setObjectName(u"CloseButton"_s);
    m_closeButton->setDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &TScheduleForm::CloseButtonClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    // Wide enough for a whole line with two long names, and about 22 lines high.
    const QFontMetrics fm(fixed);
    const int lineWidth = fm.horizontalAdvance(QString(4 + 30 + 3 + 15 + 3 + 15, u'0'));
    m_list->setMinimumSize(lineWidth + m_list->verticalScrollBar()->sizeHint().width() + 12,
                           22 * fm.lineSpacing() + 8);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TScheduleForm::setLines(const QStringList &lines)
{
    m_list->clear();
    m_list->addItems(lines);
}

QStringList TScheduleForm::lines() const
{
    QStringList result;
    result.reserve(m_list->count());
    for (int i = 0; i < m_list->count(); ++i)
        result << m_list->item(i)->text();
    return result;
}

void TScheduleForm::CloseButtonClick()
{
    accept();
}

} // namespace pronosto::ui
