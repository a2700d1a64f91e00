// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scoringforms.h"

#include "lang/languagetables.h"
#include "lang/scoringtexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

namespace {

constexpr int PerMatchKeys = 3; // Exact, GoalDifference, Outcome; the others are per team reached

QString caption(const lang::Trilingual &text, int language)
{
    return text.text(lang::languageColumn(language));
}

// A table cell that sorts by its number.
QTableWidgetItem *numberItem(int value)
{
    auto *item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

TScoringForm::TScoringForm(const ScoringScheme &scheme, const QString &titlePrefix, int language, QWidget *parent)
    : QDialog(parent)
    , m_language(language)
{
    setObjectName(u"ScoringForm"_s);
    setWindowTitle(titlePrefix + caption(lang::ScoringTitleTable, language));

    QGroupBox *groups[2] = {new QGroupBox(caption(lang::ScoringPerMatchTable, language), this),
                            new QGroupBox(caption(lang::ScoringPerTeamTable, language), this)};
    groups[0]->setObjectName(u"PerMatchPanel"_s);
    groups[1]->setObjectName(u"PerTeamPanel"_s);
    QFormLayout *forms[2] = {new QFormLayout(groups[0]), new QFormLayout(groups[1])};
    QList<QLabel *> labels;
    for (size_t k = 0; k < ScoringKeys.size(); ++k) {
        auto *edit = new QSpinBox(this);
        edit->setObjectName(editName(ScoringKeys[k].name));
        edit->setRange(0, MaxSchemePoints);
        edit->setAlignment(Qt::AlignRight);
        auto *label = new QLabel(caption(lang::ScoringKeyLabelTable[k], language), this);
        label->setObjectName(ScoringKeys[k].name.toString() + u"Lbl"_s);
        label->setBuddy(edit);
        forms[k < PerMatchKeys ? 0 : 1]->addRow(label, edit);
        labels.append(label);
        connect(edit, &QSpinBox::valueChanged, this, &TScoringForm::updateMaximum);
        m_edits[k] = edit;
    }

    // One column of boxes of one width across both groups: the labels take the widest label's
    // width, the boxes the widest box's, and neither grows with the dialog.
    int labelWidth = 0;
    int editWidth = 0;
    for (size_t k = 0; k < ScoringKeys.size(); ++k) {
        labelWidth = std::max(labelWidth, labels[qsizetype(k)]->sizeHint().width());
        editWidth = std::max(editWidth, m_edits[k]->sizeHint().width());
    }
    for (size_t k = 0; k < ScoringKeys.size(); ++k) {
        labels[qsizetype(k)]->setMinimumWidth(labelWidth);
        m_edits[k]->setFixedWidth(editWidth);
    }
    for (QFormLayout *form : forms)
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    m_maximum = new QLabel(this);
    m_maximum->setObjectName(u"MaximumLbl"_s);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(lang::MessageTable[lang::msg::OptionsOK - 1].text(lang::languageColumn(language)),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"OKButton"_s);
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(
        lang::MessageTable[lang::msg::OptionsCancel - 1].text(lang::languageColumn(language)), QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"CancelButton"_s);
    QPushButton *defaults = buttons->addButton(caption(lang::ScoringDefaultsTable, language), QDialogButtonBox::ResetRole);
    defaults->setObjectName(u"DefaultsButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(defaults, &QPushButton::clicked, this, [this] { setScheme(ScoringScheme()); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(groups[0]);
    layout->addWidget(groups[1]);
    layout->addWidget(m_maximum);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setScheme(scheme);
}

QString TScoringForm::editName(QStringView key)
{
    return key.toString() + u"Edit"_s;
}

ScoringScheme TScoringForm::scheme() const
{
    ScoringScheme scheme;
    for (size_t k = 0; k < ScoringKeys.size(); ++k)
        scheme.*ScoringKeys[k].field = m_edits[k]->value();
    return scheme;
}

void TScoringForm::setScheme(const ScoringScheme &scheme)
{
    for (size_t k = 0; k < ScoringKeys.size(); ++k)
        m_edits[k]->setValue(scheme.*ScoringKeys[k].field);
    updateMaximum();
}

void TScoringForm::updateMaximum()
{
    // The actual results against themselves earn everything there is to earn.
    const scoring::TournamentFacts &actual = scoring::actualFacts();
    const int maximum = scoring::score(actual, actual, scheme()).maximum;
    m_maximum->setText(caption(lang::ScoringMaximumTable, m_language).arg(maximum));
}

TScoresForm::TScoresForm(const std::vector<scoring::PoolEntry> &pool, const QStringList &leftOut,
                         const QString &titlePrefix, int language, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ScoresForm"_s);
    setWindowTitle(titlePrefix + caption(lang::PoolTitleTable, language));

    m_table = new QTableWidget(int(pool.size()), int(lang::PoolColumnTable.size()), this);
    m_table->setObjectName(u"ScoresTable"_s);
    QStringList headers;
    for (const lang::Trilingual &column : lang::PoolColumnTable)
        headers << caption(column, language);
    m_table->setHorizontalHeaderLabels(headers);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int row = 0; row < int(pool.size()); ++row) {
        const scoring::PoolEntry &e = pool[size_t(row)];
        auto *name = new QTableWidgetItem(e.name);
        name->setToolTip(e.path);
        m_table->setItem(row, 0, numberItem(e.rank));
        m_table->setItem(row, 1, name);
        m_table->setItem(row, 2, numberItem(e.card.points));
        m_table->setItem(row, 3, numberItem(e.card.exact));
        m_table->setItem(row, 4, numberItem(e.card.goalDifference));
        m_table->setItem(row, 5, numberItem(e.card.outcome));
        m_table->setItem(row, 6, numberItem(e.card.teamsReached));
    }
    // Sorted by rank first, which keeps the pool's own order (points, exact scores, name): the sort
    // is stable.
    m_table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    if (!leftOut.isEmpty()) {
        auto *left = new QLabel(leftOut.join(u'\n'), this);
        left->setObjectName(u"LeftOutLbl"_s);
        left->setTextFormat(Qt::PlainText);
        left->setWordWrap(true);
        layout->addWidget(left);
    }
    auto *buttons = new QHBoxLayout;
    auto *exportButton = new QPushButton(caption(lang::PoolExportTable, language), this);
    exportButton->setObjectName(u"ExportButton"_s);
    exportButton->setEnabled(!pool.empty());
    connect(exportButton, &QPushButton::clicked, this, [this] {
        if (m_export)
            m_export();
    });
    auto *close = new QPushButton(lang::MessageTable[lang::msg::ScheduleClose - 1].text(lang::languageColumn(language)), this);
    close->setObjectName(u"CloseButton"_s);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(exportButton);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Every column readable without scrolling sideways, and room for about a dozen rows.
    int width = 0;
    for (int c = 0; c < m_table->columnCount(); ++c)
        width += m_table->columnWidth(c);
    m_table->setMinimumWidth(width + 2 * m_table->frameWidth() + 24);
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height()
                              + 12 * m_table->verticalHeader()->defaultSectionSize());
}

} // namespace pronosto::ui
