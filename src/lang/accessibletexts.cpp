// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/accessibletexts.h"

#include "lang/elision.h"

using namespace Qt::StringLiterals;

namespace pronosto::lang {

namespace {

QString team(const QString &text, int column)
{
    return text.isEmpty() || text == Placeholder ? UndecidedSideText.text(column) : text;
}

QString knockoutMatch(Stage stage, int match, int column)
{
    const QString text = KnockoutMatchTexts[static_cast<size_t>(stage)].text(column);
    return matchCount(stage) > 1 ? text.arg(match) : text;
}

} // namespace

QString groupClearItemName(int group)
{
    return u"Group"_s % groupLetter(group) % u"Del1"_s;
}

QString stageClearItemName(Stage stage)
{
    return slot::stageStem(stage) % u"Del1"_s;
}

QString accessibleSlotName(SlotId id, int column, const std::function<QString(SlotId)> &textOf)
{
    const slot::Address a = slot::address(id);
    switch (a.kind) {
    case slot::Kind::GroupScore: {
        const QString match = GroupMatchText.text(column).arg(groupLetter(a.group),
                                                              textOf(slot::fixtureLabel(a.group, a.match, 1)),
                                                              textOf(slot::fixtureLabel(a.group, a.match, 2)));
        return withElision(GoalsText.text(column).arg(match, textOf(slot::fixtureLabel(a.group, a.match, a.side))),
                           column);
    }
    case slot::Kind::KnockoutScore:
    case slot::Kind::KnockoutPenalty: {
        const Trilingual &what = a.kind == slot::Kind::KnockoutScore ? GoalsText : PenaltiesText;
        return withElision(what.text(column).arg(knockoutMatch(a.stage, a.match, column),
                                                 team(textOf(slot::knockoutName(a.stage, a.match, a.side)), column)),
                           column);
    }
    case slot::Kind::Standing:
        return StandingText.text(column).arg(groupLetter(a.group), QString::number(a.place),
                                             ColumnTexts[static_cast<size_t>(a.column)].text(column));
    default:
        return {};
    }
}

QString accessibleChampionName(const QString &champion, int column)
{
    const QString who = champion.isEmpty() || champion == Placeholder ? NoChampionText.text(column) : champion;
    return ChampionText.text(column).arg(who);
}

QString clearGroupText(int group, int column)
{
    return ClearGroupText.text(column).arg(groupLetter(group));
}

QString clearStageText(Stage stage, int column)
{
    return ClearStageTexts[static_cast<size_t>(stage)].text(column);
}

} // namespace pronosto::lang
