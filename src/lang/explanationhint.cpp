// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/explanationhint.h"

#include "lang/explanationtexts.h"
#include "model/explanation.h"
#include "model/tournament.h"

using namespace Qt::StringLiterals;

namespace pronosto::lang {

namespace {

QString figure(Criterion criterion, std::int32_t value)
{
    const bool difference = criterion == Criterion::GoalDifference || criterion == Criterion::TieGoalDifference;
    return difference && value > 0 ? u'+' + QString::number(value) : QString::number(value);
}

} // namespace

QString joinNames(const QStringList &names, int language)
{
    const int column = languageColumn(language);
    if (names.size() < 2)
        return names.value(0);
    QString conjunction = ExplainAndTable.text(column);
    // Spanish says "e" instead of "y" before a word that starts with the sound i (Italia, Irlanda).
    const QString &last = names.constLast();
    if (column == Spanish && (last.startsWith(u'I') || last.startsWith(u'Í')))
        conjunction = u" e "_s;
    return names.first(names.size() - 1).join(u", "_s) + conjunction + last;
}

QString placeHint(const Tournament &tournament, int group, int place, int language)
{
    const auto separations = explainGroup(tournament, group);
    if (!separations || place < 1 || place > PlacesPerGroup)
        return {};
    const int column = languageColumn(language);
    // Places 1 to 3 look at the team below, place 4 at the team above.
    const bool lowest = place == PlacesPerGroup;
    const int neighbour = lowest ? place - 1 : place + 1;
    const Separation &s = (*separations)[static_cast<size_t>(lowest ? place - 2 : place - 1)];

    const QString heading = (lowest ? ExplainBelowTable : ExplainAboveTable)
                                .text(column)
                                .arg(tournament.groupName(group, neighbour));
    if (s.criterion == Criterion::Level)
        return heading % u'\r' % ExplainLevelTable.text(column);

    const ExplainCriterionRow &row = ExplainCriterionTable[static_cast<size_t>(s.criterion)];
    const std::int32_t own = lowest ? s.lower : s.upper;
    const std::int32_t other = lowest ? s.upper : s.lower;
    QString reason = (lowest ? row.behind : row.ahead).text(column);
    if (s.isTieCriterion()) {
        QStringList names;
        for (int concerned : s.concerned)
            names << tournament.groupName(group, concerned);
        reason = reason.arg(figure(s.criterion, own), figure(s.criterion, other), joinNames(names, language));
        return heading % u'\r' % ExplainLevelFirstTable.text(column) % u'\r' % reason;
    }
    return heading % u'\r' % reason.arg(figure(s.criterion, own), figure(s.criterion, other));
}

} // namespace pronosto::lang
