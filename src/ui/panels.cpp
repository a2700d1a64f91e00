// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels.h"

#include "lang/translator.h"
#include "ui/scoreedit.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

namespace {

// Design captions, shown until a language is applied.
QString builtInColumnCaption(StandingColumn column)
{
    static const QString captions[StandingColumnCount] = {u"Pts"_s, u"P"_s, u"W"_s, u"T"_s,
                                                          u"L"_s,   u"GF"_s, u"GA"_s, u"+/-"_s};
    return captions[static_cast<int>(column)];
}

QString builtInStageCaption(Stage stage)
{
    switch (stage) {
    case Stage::Final8: return u"1/8 finals"_s;
    case Stage::Final4: return u"1/4 finals"_s;
    case Stage::Final2: return u"1/2 finals"_s;
    case Stage::Third: return u"3rd Place"_s;
    case Stage::Final: return u"Final"_s;
    }
    return {};
}

QLabel *makeHeading(const LayoutMetrics &m, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(m.bold);
    return label;
}

// A penalty box's rows carry the "Pen." caption, which is wider than the box it heads.
int penaltyCaptionWidth(const LayoutMetrics &m)
{
    return std::max(m.boxWidth, QFontMetrics(m.font).horizontalAdvance(u"Pen."_s) + 4);
}

int captionHeight(const LayoutMetrics &m)
{
    return QFontMetrics(m.font).height();
}

// A score or penalty box; the caller puts it in the Tab order.
ScoreEdit *makeScoreBox(ControlRegistry &controls, SlotId id, int typedLimit, QWidget *parent)
{
    return controls.add(new ScoreEdit(typedLimit, parent), slot::name(id));
}

TeamNameLabel *makeNameLabel(ControlRegistry &controls, SlotId id, QWidget *parent)
{
    auto *label = controls.add(new TeamNameLabel(parent), slot::name(id));
    controls.teamLabels.append(label);
    return label;
}

// Typed scores have at most two digits, except in the final.
constexpr int TypedLimit = 2;

} // namespace

QString stagePanelName(Stage stage)
{
    return u"GP"_s % slot::stageStem(stage);
}

namespace {

// A table figure reads as its place in the table (the accessible name the window gives it) and the
// figure itself, which changes with every result.
class StandingBoxAccessible : public QAccessibleWidget
{
public:
    explicit StandingBoxAccessible(QWidget *box)
        : QAccessibleWidget(box, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto *box = static_cast<const StandingBox *>(widget());
        if (box->text().isEmpty())
            return box->accessibleName();
        return box->accessibleName().isEmpty() ? box->text() : box->accessibleName() + u": "_s + box->text();
    }
};

QAccessibleInterface *standingBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(StandingBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new StandingBoxAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

StandingBox::StandingBox(QWidget *parent)
    : QLabel(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(standingBoxAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setContentsMargins(1, 1, 1, 1); // the sunken edge
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StandingBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    paintLabelText(this, painter);
}

QPushButton *makeClearButton(const LayoutMetrics &m, QWidget *parent)
{
    auto *button = new QPushButton(u"x"_s, parent);
    button->setFont(m.bold);
    button->setFocusPolicy(Qt::ClickFocus); // not a Tab stop
    button->setFixedSize(m.clearButtonSize, m.clearButtonSize);
    button->setToolTipDuration(HintDisplayMilliseconds);
    return button;
}

// ---------------------------------------------------------------------------------------------

const std::array<int, GroupMatchCount> &TGroupPanel::blockOrder(int group)
{
    static const std::array<int, GroupMatchCount> inOrder = {1, 2, 3, 4, 5, 6};
    static const std::array<int, GroupMatchCount> groupA = {1, 2, 4, 3, 5, 6};
    static const std::array<int, GroupMatchCount> groupE = {1, 2, 3, 4, 6, 5};
    static const std::array<int, GroupMatchCount> groupF = {2, 1, 3, 4, 5, 6};
    switch (group) {
    case 0: return groupA;
    case 4: return groupE;
    case 5: return groupF;
    default: return inOrder;
    }
}

bool TGroupPanel::sidesSwapped(int group, int match)
{
    return group == 7 && match == 3; // group H shows Japan above Russia
}

TGroupPanel::TGroupPanel(int group, const LayoutMetrics &m, ControlRegistry &controls, QWidget *parent)
    : QFrame(parent)
    , m_group(group)
{
    setObjectName(u"GroupPanel"_s + groupLetter(group));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    const int width = m.margin + m.fixtureWidth + 2 + m.boxWidth + m.margin;

    auto *heading = controls.add(makeHeading(m, u"Group "_s + groupLetter(group), this),
                                 lang::groupLabelName(group));
    heading->setGeometry(m.margin, m.margin, width - 2 * m.margin - m.clearButtonSize - 2, m.rowHeight);
    m_clearButton = controls.add(makeClearButton(m, this), lang::groupClearButtonName(group), false);
    m_clearButton->move(width - m.margin - m.clearButtonSize, m.margin + (m.rowHeight - m.clearButtonSize) / 2);

    int y = m.margin + m.rowHeight + m.blockGap;
    for (int match : blockOrder(group)) {
        const bool swapped = sidesSwapped(group, match);
        for (int row = 0; row < 2; ++row) {
            const int side = swapped ? 2 - row : row + 1;
            TeamNameLabel *label = makeNameLabel(controls, slot::fixtureLabel(group, match, side), this);
            label->setGeometry(m.margin, y, m.fixtureWidth, m.rowHeight);
            ScoreEdit *box = makeScoreBox(controls, slot::groupScore(group, match, side), TypedLimit, this);
            box->setGeometry(m.margin + m.fixtureWidth + 2, y, m.boxWidth, m.rowHeight);
            controls.tabOrder.append(box);
            y += m.rowHeight;
        }
        y += m.blockGap;
    }
    setFixedSize(width, y - m.blockGap + m.margin);
}

// ---------------------------------------------------------------------------------------------

TStandingsPanel::TStandingsPanel(int group, const LayoutMetrics &m, ControlRegistry &controls, QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(u"GPStand"_s + groupLetter(group));
    const int boxesLeft = m.margin + m.placeWidth + m.tableNameWidth + 2;
    const int step = m.standingWidth + 1;
    const int width = boxesLeft + StandingColumnCount * step - 1 + m.margin;

    auto *heading = controls.add(makeHeading(m, u"Group "_s + groupLetter(group), this),
                                 lang::groupStandLabelName(group));
    heading->setGeometry(m.margin, m.margin, m.placeWidth + m.tableNameWidth, m.tableRowHeight);
    for (int c = 0; c < StandingColumnCount; ++c) {
        const auto column = static_cast<StandingColumn>(c);
        auto *caption = controls.add(new QLabel(builtInColumnCaption(column), this),
                                     lang::columnCaptionName(group, column));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // Captions may be wider than their figures ("Pts", "Dif"); centre them over the column.
        const int w = std::max(m.standingWidth, QFontMetrics(m.font).horizontalAdvance(u"Pts"_s) + 2);
        caption->setGeometry(boxesLeft + c * step + (m.standingWidth - w) / 2, m.margin, w, m.tableRowHeight);
    }

    int y = m.margin + m.tableRowHeight;
    for (int place = 1; place <= PlacesPerGroup; ++place) {
        auto *number = new QLabel(QString::number(place) + u'.', this);
        controls.panelTexts.append(number);
        number->setGeometry(m.margin, y, m.placeWidth, m.tableRowHeight);
        TeamNameLabel *name = makeNameLabel(controls, slot::groupName(group, place), this);
        if (place <= 2)
            name->setFont(m.bold); // the two places that go through
        name->setGeometry(m.margin + m.placeWidth, y, m.tableNameWidth, m.tableRowHeight);
        for (int c = 0; c < StandingColumnCount; ++c) {
            const SlotId id = slot::standing(group, static_cast<StandingColumn>(c), place);
            auto *box = controls.add(new StandingBox(this), slot::name(id));
            box->setGeometry(boxesLeft + c * step, y + 1, m.standingWidth, m.tableRowHeight - 2);
        }
        y += m.tableRowHeight;
    }
    setFixedSize(width, y + m.margin);
}

// ---------------------------------------------------------------------------------------------

int TKnockoutPanel::naturalWidth(const LayoutMetrics &m)
{
    return m.margin + m.knockoutNameWidth + 2 + m.boxWidth + 2 + m.boxWidth + m.margin;
}

TKnockoutPanel::TKnockoutPanel(Stage stage, const LayoutMetrics &m, ControlRegistry &controls, int minimumWidth,
                               QWidget *parent)
    : QGroupBox(parent)
    , m_stage(stage)
{
    setObjectName(stagePanelName(stage));
    const int width = std::max(naturalWidth(m), minimumWidth);
    // Extra width goes to the names; the boxes stay at the right edge.
    const int nameWidth = width - (naturalWidth(m) - m.knockoutNameWidth);
    const int scoreLeft = m.margin + nameWidth + 2;
    const int penaltyLeft = scoreLeft + m.boxWidth + 2;

    auto *heading = controls.add(makeHeading(m, builtInStageCaption(stage), this), lang::stageLabelName(stage));
    heading->setGeometry(m.margin, m.margin, width - 2 * m.margin - m.clearButtonSize - 2, m.rowHeight);
    m_clearButton = controls.add(makeClearButton(m, this), lang::stageClearButtonName(stage), false);
    m_clearButton->move(width - m.margin - m.clearButtonSize, m.margin + (m.rowHeight - m.clearButtonSize) / 2);

    const int penWidth = penaltyCaptionWidth(m);
    auto *pen = controls.add(new QLabel(u"Pen."_s, this), slot::name(slot::penaltyHeading(stage)));
    pen->setAlignment(Qt::AlignCenter);
    pen->setGeometry(penaltyLeft + m.boxWidth - penWidth, m.margin + m.rowHeight, penWidth, captionHeight(m));

    const int matchGap = std::max(4, m.rowHeight * 5 / 18);
    int y = m.margin + m.rowHeight + captionHeight(m);
    for (int match = 1; match <= matchCount(stage); ++match) {
        QList<QWidget *> scores;
        QList<QWidget *> penalties;
        for (int side = 1; side <= 2; ++side) {
            TeamNameLabel *name = makeNameLabel(controls, slot::knockoutName(stage, match, side), this);
            name->setGeometry(m.margin, y, nameWidth, m.rowHeight);
            ScoreEdit *score = makeScoreBox(controls, slot::knockoutScore(stage, match, side), TypedLimit, this);
            score->setGeometry(scoreLeft, y, m.boxWidth, m.rowHeight);
            ScoreEdit *penalty =
                makeScoreBox(controls, slot::knockoutPenalty(stage, match, side), TypedLimit, this);
            penalty->setGeometry(penaltyLeft, y, m.boxWidth, m.rowHeight);
            scores.append(score);
            penalties.append(penalty);
            y += m.rowHeight;
        }
        // The score of a match, then its shoot-out: a drawn match's first penalty goes in side 1's box.
        controls.tabOrder << scores << penalties;
        y += matchGap;
    }
    setFixedSize(width, y - matchGap + m.margin);
}

// ---------------------------------------------------------------------------------------------

TFinalPanel::TFinalPanel(const LayoutMetrics &m, ControlRegistry &controls, int width, QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(stagePanelName(Stage::Final));
    auto *heading = controls.add(makeHeading(m, builtInStageCaption(Stage::Final), this),
                                 lang::stageLabelName(Stage::Final));
    heading->setGeometry(m.margin, m.margin, width - 2 * m.margin - m.clearButtonSize - 2, m.rowHeight);
    m_clearButton = controls.add(makeClearButton(m, this), lang::stageClearButtonName(Stage::Final), false);
    m_clearButton->move(width - m.margin - m.clearButtonSize, m.margin + (m.rowHeight - m.clearButtonSize) / 2);

    // Two halves, one per side; everything of a side is centred in its half.
    const int half = (width - 2 * m.margin) / 2;
    const int nameWidth = std::min(half - 4, m.knockoutNameWidth + 8);
    const int top = m.margin + m.rowHeight;
    const int penRow = top + 2 * m.rowHeight + 2;
    const int penaltyRow = penRow + captionHeight(m);
    QList<QWidget *> scores;
    QList<QWidget *> penalties;
    for (int side = 1; side <= 2; ++side) {
        const int centre = m.margin + (side - 1) * half + half / 2;
        TeamNameLabel *name = makeNameLabel(controls, slot::knockoutName(Stage::Final, 1, side), this);
        name->setAlignment(Qt::AlignCenter);
        name->setGeometry(centre - nameWidth / 2, top, nameWidth, m.rowHeight);
        ScoreEdit *score = makeScoreBox(controls, slot::knockoutScore(Stage::Final, 1, side), 0, this);
        score->setGeometry(centre - m.finalBoxWidth / 2, top + m.rowHeight + 2, m.finalBoxWidth, m.rowHeight);
        ScoreEdit *penalty = makeScoreBox(controls, slot::knockoutPenalty(Stage::Final, 1, side), 0, this);
        penalty->setGeometry(centre - m.finalBoxWidth / 2, penaltyRow, m.finalBoxWidth, m.rowHeight);
        scores.append(score);
        penalties.append(penalty);
    }
    // Penalties come after both scores in the Tab order, as in every knockout match.
    controls.tabOrder << scores << penalties;
    const int penWidth = penaltyCaptionWidth(m);
    auto *pen = controls.add(new QLabel(u"Pen."_s, this), slot::name(slot::penaltyHeading(Stage::Final)));
    pen->setAlignment(Qt::AlignCenter);
    pen->setGeometry(width / 2 - penWidth / 2, penRow, penWidth, captionHeight(m));
    setFixedSize(width, penaltyRow + m.rowHeight + m.margin);
}

} // namespace pronosto::ui
