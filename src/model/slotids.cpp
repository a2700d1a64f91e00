// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/slotids.h"

#include <QHash>

#include <array>

namespace pronosto::slot {

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView StageStems[StageCount] = {u"Final8", u"Final4", u"Final2", u"Third", u"Final"};
constexpr QStringView ColumnStems[StandingColumnCount] = {u"Pts", u"P", u"W", u"T", u"L", u"GF", u"GA", u"PM"};

QString groupPrefix(int group)
{
    return QLatin1Char('G') + groupLetter(group);
}

QString digits(int a, int b)
{
    return QString::number(a) + QString::number(b);
}

} // namespace

QStringView stageStem(Stage stage)
{
    return StageStems[static_cast<int>(stage)];
}

QStringView columnStem(StandingColumn column)
{
    return ColumnStems[static_cast<int>(column)];
}

Address address(SlotId id)
{
    Address a{};
    if (id < KnockoutBase) {
        a.group = id / PerGroup;
        const int r = id % PerGroup;
        if (r < 12) {
            a.kind = Kind::FixtureLabel;
            a.match = r / 2 + 1;
            a.side = r % 2 + 1;
        } else if (r < 24) {
            a.kind = Kind::GroupScore;
            a.match = (r - 12) / 2 + 1;
            a.side = (r - 12) % 2 + 1;
        } else if (r < 28) {
            a.kind = Kind::GroupName;
            a.place = r - 24 + 1;
        } else {
            a.kind = Kind::Standing;
            a.column = static_cast<StandingColumn>((r - 28) / 4);
            a.place = (r - 28) % 4 + 1;
        }
        return a;
    }
    if (id < ChampionId) {
        const int r = id - KnockoutBase;
        constexpr Kind kinds[3] = {Kind::KnockoutName, Kind::KnockoutScore, Kind::KnockoutPenalty};
        a.kind = kinds[r / KnockoutSides];
        int side = r % KnockoutSides;
        for (Stage stage : AllStages) {
            const int first = knockoutSideIndex(stage, 1, 1);
            if (side >= first && side < first + 2 * matchCount(stage)) {
                a.stage = stage;
                a.match = (side - first) / 2 + 1;
                a.side = (side - first) % 2 + 1;
                break;
            }
        }
        return a;
    }
    if (id == ChampionId) {
        a.kind = Kind::Champion;
        return a;
    }
    a.kind = Kind::PenaltyHeading;
    a.stage = static_cast<Stage>(id - PenaltyHeadingBase);
    return a;
}

namespace {

QString madeName(SlotId id)
{
    const Address a = address(id);
    switch (a.kind) {
    case Kind::FixtureLabel:
        return groupPrefix(a.group) + digits(a.match, a.side) + u"Lbl"_s;
    case Kind::GroupScore:
        return groupPrefix(a.group) + digits(a.match, a.side);
    case Kind::GroupName:
        return groupPrefix(a.group) + u"Name"_s + QString::number(a.place);
    case Kind::Standing:
        return groupPrefix(a.group) + columnStem(a.column).toString() + QString::number(a.place);
    case Kind::KnockoutName:
        return stageStem(a.stage).toString() + digits(a.match, a.side) + u"Lbl"_s;
    case Kind::KnockoutScore:
        return stageStem(a.stage).toString() + digits(a.match, a.side);
    case Kind::KnockoutPenalty:
        return stageStem(a.stage).toString() + digits(a.match, a.side) + u"pk"_s;
    case Kind::Champion:
        return u"Champion"_s;
    case Kind::PenaltyHeading:
        return stageStem(a.stage).toString() + u"PKLbl"_s;
    }
    return QString();
}

} // namespace

QString name(SlotId id)
{
    // Every language change and every load names the same slots again; each thread (the pool
    // scores in several) makes each name once and shares it.
    if (id < 0 || id >= Count)
        return madeName(id);
    thread_local std::array<QString, Count> names;
    QString &cached = names[size_t(id)];
    if (cached.isNull())
        cached = madeName(id);
    return cached;
}

SlotId find(const QString &slotName)
{
    static const QHash<QString, SlotId> byName = [] {
        QHash<QString, SlotId> h;
        h.reserve(Count);
        for (SlotId id = 0; id < Count; ++id)
            h.insert(name(id), id);
        return h;
    }();
    return byName.value(slotName, -1);
}

} // namespace pronosto::slot
