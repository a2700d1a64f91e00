// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editions/edition.h"
#include "ranking/groupranking.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pronosto::testing {

inline editions::Edition builtInEdition(int id)
{
    const editions::ReadResult read = editions::readEditionFile(QStringLiteral(":/editions/%1.json").arg(id));
    if (!read.edition)
        qFatal("%s", qPrintable(read.error));
    return *read.edition;
}

// A group of an edition as the ranking takes it: its teams in draw order and its matches in the
// order of their numbers, no score yet.
struct EditionGroup
{
    QStringList teams; // ids
    QStringList names; // English names
    QList<ranking::Match> matches;
};

inline EditionGroup editionGroup(const editions::Edition &e, int group)
{
    EditionGroup g;
    const editions::Group &eg = e.groups[group];
    g.teams = eg.teams;
    for (const QString &id : eg.teams)
        g.names << e.team(id)->name.en;
    for (const editions::Match &m : e.matches) {
        if (m.group != eg.letter)
            continue;
        ranking::Match match;
        match.team1 = int(eg.teams.indexOf(m.sides[0].team));
        match.team2 = int(eg.teams.indexOf(m.sides[1].team));
        g.matches << match;
    }
    return g;
}

// "headToHeadPoints 3:0 among Senegal Uruguay", "goalsFor 3:2", "level, fairPlay would decide",
// "level".
inline QString describe(const ranking::Separation &s, const QStringList &names)
{
    using namespace Qt::StringLiterals;
    if (s.level)
        return s.criterion ? u"level, "_s + editions::criterionName(*s.criterion) + u" would decide"_s
                           : u"level"_s;
    QString text = (s.criterion ? editions::criterionName(*s.criterion) : u"?"_s) + u' '
        + QString::number(s.upper) + u':' + QString::number(s.lower);
    if (s.concerned) {
        text += u" among"_s;
        for (int t = 0; t < names.size(); ++t) {
            if ((s.concerned >> t) & 1u)
                text += u' ' + names[t];
        }
    }
    return text;
}

// The table as names and what separates each from the next: "Senegal | goalsFor 3:2 | France ...".
inline QString describe(const ranking::GroupTable &table, const QStringList &names)
{
    using namespace Qt::StringLiterals;
    QStringList parts;
    for (int p = 0; p < table.teamCount; ++p) {
        if (p > 0)
            parts << describe(table.separations[size_t(p - 1)], names);
        parts << names.value(table.rows[size_t(p)].team, u"?"_s);
    }
    return parts.join(u" | "_s);
}

} // namespace pronosto::testing
