// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editionscoringform.h"

#include "lang/editionscoringtexts.h"
#include "lang/languagetables.h"
#include "lang/scoringtexts.h"
#include "scoring/pool.h"
#include "ui/scoringforms.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

namespace {

// Edits an edition's scoring scheme in spin boxes and shows the most points the real results allow
// under the values on screen. The constructor takes the real facts, the reached stages and the
// rows from the edition once; m_rows and m_edits run in parallel, index k standing for the same
// key in both. setScheme fills the boxes, scheme() reads them back over m_scheme, and a changed
// box leads to updateMaximum, which works from scheme(). The caller's own scheme is not touched:
// it has to fetch the result from scheme().
QString caption(const lang::Trilingual &text, int language)
{
    return text.text(lang::languageColumn(language));
}

// The letter after "&" in a caption, lower case; none where there is no access key.
QChar accessKey(const QString &caption)
{
    // The loop ends one short of the last character, as a final "&" has no letter after it. A
    // doubled "&&" is a literal ampersand, and the extra step passes over both: "R&&D &Points"
    // gives "p", not "&" or "d".
    for (qsizetype k = 0; k + 1 < caption.size(); ++k) {
        if (caption[k] != u'&')
            continue;
        if (caption[k + 1] != u'&')
            return caption[k + 1].toLower();
        ++k;
    }
    return {};
}

// A stage's name comes from the edition's file: it gets the first of its letters or digits that
// no other control of the dialog claims as its access key.
QString withAccessKey(const QString &text, QSet<QChar> &taken)
{
    // Ampersands in the name are doubled first, so they show as themselves. With "r" and "o"
    // taken, "Round of 16" becomes "Ro&und of 16", and "u" is then taken for the rows after it. If
    // each letter and digit is taken, the text comes back without an access key.
    QString escaped = text;
    escaped.replace(u'&', u"&&"_s);
    for (qsizetype k = 0; k < escaped.size(); ++k) {
        const QChar c = escaped[k];
        if (c.isLetterOrNumber() && !taken.contains(c.toLower())) {
            taken.insert(c.toLower());
            return escaped.left(k) + u'&' + escaped.mid(k);
        }
    }
    return escaped;
}

// 2002's label of a key the edition shares with it.
const lang::Trilingual *keyLabel(QStringView key)
{
    // The label is found by position, so lang::ScoringKeyLabelTable must keep the order of
    // ScoringKeys. A key that is not among them gives null.
    for (size_t k = 0; k < ScoringKeys.size(); ++k) {
        if (ScoringKeys[k].name == key)
            return &lang::ScoringKeyLabelTable[k];
    }
    return nullptr;
}

} // namespace

EditionScoringForm::EditionScoringForm(const editions::Edition &edition, const scoring::EditionScheme &scheme,
                                       const QString &titlePrefix, int language, QWidget *parent)
    : QDialog(parent)
    , m_language(language)
    , m_matches(int(edition.matches.size()))
    , m_scheme(scheme)
    , m_actual(scoring::realFacts(edition))
    , m_stages(scoring::reachedStages(edition))
    , m_rows(scoring::schemeRows(edition))
{
    setObjectName(u"EditionScoringForm"_s);
    setWindowTitle(titlePrefix + caption(lang::ScoringTitleTable, language));
    // Counted once, since the real facts do not change while the dialog is open. updateMaximum
    // compares it with m_matches to choose its wording.
    m_played = int(std::count_if(m_actual.matches.begin(), m_actual.matches.end(),
                                 [](const scoring::MatchFacts &m) { return m.entered(); }));

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(caption(lang::MessageTable[lang::msg::OptionsOK - 1], language),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"OKButton"_s);
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(caption(lang::MessageTable[lang::msg::OptionsCancel - 1], language),
                                             QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"CancelButton"_s);
    QPushButton *defaults = buttons->addButton(caption(lang::ScoringDefaultsTable, language), QDialogButtonBox::ResetRole);
    defaults->setObjectName(u"DefaultsButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A default scheme replaces m_scheme as well as the boxes, so keys without a row go back to
    // their defaults too.
    connect(defaults, &QPushButton::clicked, this, [this] { setScheme(scoring::EditionScheme()); });

    // The access keys of the fixed captions first; the stages' rows take what is left.
    QSet<QChar> taken;
    for (const QPushButton *button : {ok, cancel, defaults})
        taken.insert(accessKey(button->text()));
    for (const scoring::SchemeRow &row : m_rows) {
        // Rows with stages are left out here: their keys are chosen in the loop that builds the
        // rows, once this set is complete.
        if (const lang::Trilingual *label = keyLabel(row.key); label && row.stages.empty())
            taken.insert(accessKey(caption(*label, language)));
    }
    // accessKey gives a null QChar for a caption without an access key; that claims nothing and is
    // dropped.
    taken.remove(QChar());

    QGroupBox *groups[2] = {new QGroupBox(caption(lang::ScoringPerMatchTable, language), this),
                            new QGroupBox(caption(lang::ScoringPerTeamTable, language), this)};
    groups[0]->setObjectName(u"PerMatchPanel"_s);
    groups[1]->setObjectName(u"PerTeamPanel"_s);
    QFormLayout *forms[2] = {new QFormLayout(groups[0]), new QFormLayout(groups[1])};
    std::vector<QLabel *> labels;
    for (size_t k = 0; k < m_rows.size(); ++k) {
        const scoring::SchemeRow &row = m_rows[k];
        QString text;
        if (row.stages.empty()) {
            text = caption(*keyLabel(row.key), language);
        } else {
            QStringList names;
            // One row can stand for several stages, whose names are joined with commas. An id the
            // edition does not resolve is shown as it is.
            for (const QString &id : row.stages) {
                const editions::Stage *stage = edition.stage(id);
                names << (stage ? stage->name.in(language) : id);
            }
            text = caption(lang::EditionScoringStageLabel, language).arg(withAccessKey(names.join(u", "_s), taken));
        }
        auto *edit = new QSpinBox(this);
        edit->setObjectName(TScoringForm::editName(row.key));
        edit->setRange(0, MaxSchemePoints);
        edit->setAlignment(Qt::AlignRight);
        auto *label = new QLabel(text, this);
        label->setObjectName(row.key + u"Lbl"_s);
        label->setBuddy(edit);
        // The first three rows from scoring::schemeRows are the points per match and the rest are
        // per team, so a change to that order or number must be made here too.
        const bool perMatch = k < 3;
        forms[perMatch ? 0 : 1]->addRow(label, edit);
        connect(edit, &QSpinBox::valueChanged, this, &EditionScoringForm::updateMaximum);
        labels.push_back(label);
        m_edits.push_back(edit);
    }

    // One column of boxes of one width across both groups, as in 2002's dialog.
    int labelWidth = 0;
    int editWidth = 0;
    // Each group has its own form layout, which aligns only its own rows. Giving the widest label
    // and box of both to all the rows lines the two groups up.
    for (size_t k = 0; k < m_rows.size(); ++k) {
        labelWidth = std::max(labelWidth, labels[k]->sizeHint().width());
        editWidth = std::max(editWidth, m_edits[k]->sizeHint().width());
    }
    for (size_t k = 0; k < m_rows.size(); ++k) {
        labels[k]->setMinimumWidth(labelWidth);
        m_edits[k]->setFixedWidth(editWidth);
    }
    for (QFormLayout *form : forms)
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    m_maximum = new QLabel(this);
    m_maximum->setObjectName(u"MaximumLbl"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(groups[0]);
    layout->addWidget(groups[1]);
    layout->addWidget(m_maximum);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes last because it ends in updateMaximum, which needs all the boxes and the m_maximum
    // label.
    setScheme(scheme);
}

scoring::EditionScheme EditionScoringForm::scheme() const
{
    // Starting from m_scheme carries over the keys this edition has no row for; the boxes then
    // overwrite the others.
    scoring::EditionScheme scheme = m_scheme;
    for (size_t k = 0; k < m_rows.size(); ++k)
        scoring::setSchemeValue(scheme, m_rows[k].key, m_edits[k]->value());
    return scheme;
}

void EditionScoringForm::setScheme(const scoring::EditionScheme &scheme)
{
    m_scheme = scheme;
    for (size_t k = 0; k < m_rows.size(); ++k) {
        // Without the blocker each setValue could run updateMaximum on a mix of old and new
        // values; one call after the loop replaces them. A spin box holds a value to its range, so
        // a number outside 0 to MaxSchemePoints comes back from scheme() clamped.
        const QSignalBlocker quiet(m_edits[k]);
        m_edits[k]->setValue(scoring::schemeValue(scheme, m_rows[k].key));
    }
    updateMaximum();
}

void EditionScoringForm::updateMaximum()
{
    const int maximum = scoring::maximumPoints(m_actual, scheme(), m_stages);
    // With 48 of 104 matches entered, the label uses the "so far" wording and gives both numbers;
    // once the counts are equal it gives the maximum alone.
    m_maximum->setText(m_played == m_matches
                           ? caption(lang::ScoringMaximumTable, m_language).arg(maximum)
                           : caption(lang::EditionScoringMaximumSoFar, m_language)
                                 .arg(QString::number(maximum), QString::number(m_played), QString::number(m_matches)));
}

} // namespace pronosto::ui
