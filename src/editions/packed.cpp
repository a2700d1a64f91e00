// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editions/packed.h"

#include <QDataStream>
#include <QIODevice>

namespace pronosto::editions {

namespace {

// Changes with any change to the structures below: a packed file of another layout is not read.
constexpr quint32 Magic = 0x50524544; // "PRED"
constexpr quint32 Layout = 2;

} // namespace

// Found by argument-dependent lookup for the QLists of these, so not in an unnamed namespace;
// static all the same: the program has no other use for them.

static QDataStream &operator<<(QDataStream &s, const Names &n)
{
    return s << n.en << n.es << n.fr;
}
static QDataStream &operator>>(QDataStream &s, Names &n)
{
    return s >> n.en >> n.es >> n.fr;
}

namespace {

template <typename Enum>
QList<qint32> asInts(const QList<Enum> &values)
{
    QList<qint32> ints;
    for (const Enum v : values)
        ints << qint32(v);
    return ints;
}
template <typename Enum>
QList<Enum> fromInts(const QList<qint32> &ints)
{
    QList<Enum> values;
    for (const qint32 i : ints)
        values << Enum(i);
    return values;
}

} // namespace

static QDataStream &operator<<(QDataStream &s, const Team &t)
{
    return s << t.id << t.name << t.federation << t.flag;
}
static QDataStream &operator>>(QDataStream &s, Team &t)
{
    return s >> t.id >> t.name >> t.federation >> t.flag;
}

static QDataStream &operator<<(QDataStream &s, const Venue &v)
{
    return s << v.id << v.city << v.stadium << v.timeZone << v.picture;
}
static QDataStream &operator>>(QDataStream &s, Venue &v)
{
    return s >> v.id >> v.city >> v.stadium >> v.timeZone >> v.picture;
}

static QDataStream &operator<<(QDataStream &s, const Group &g)
{
    return s << g.letter << g.teams;
}
static QDataStream &operator>>(QDataStream &s, Group &g)
{
    return s >> g.letter >> g.teams;
}

static QDataStream &operator<<(QDataStream &s, const Stage &st)
{
    return s << st.id << st.name << st.thirdPlace << st.groupStage;
}
static QDataStream &operator>>(QDataStream &s, Stage &st)
{
    return s >> st.id >> st.name >> st.thirdPlace >> st.groupStage;
}

static QDataStream &operator<<(QDataStream &s, const Side &side)
{
    return s << qint32(side.kind) << side.team << side.group << qint32(side.place) << side.groups
             << qint32(side.match) << side.text;
}
static QDataStream &operator>>(QDataStream &s, Side &side)
{
    qint32 kind = 0, place = 0, match = 0;
    s >> kind >> side.team >> side.group >> place >> side.groups >> match >> side.text;
    side.kind = Side::Kind(kind);
    side.place = place;
    side.match = match;
    return s;
}

static QDataStream &operator<<(QDataStream &s, const Match &m)
{
    s << qint32(m.number) << m.stage << m.group << m.sides[0] << m.sides[1] << m.kickoff << m.venue << bool(m.result);
    if (m.result) {
        s << qint32(m.result->score[0]) << qint32(m.result->score[1]) << bool(m.result->penalties);
        if (m.result->penalties)
            s << qint32((*m.result->penalties)[0]) << qint32((*m.result->penalties)[1]);
    }
    return s;
}
static QDataStream &operator>>(QDataStream &s, Match &m)
{
    qint32 number = 0;
    bool hasResult = false;
    s >> number >> m.stage >> m.group >> m.sides[0] >> m.sides[1] >> m.kickoff >> m.venue >> hasResult;
    m.number = number;
    m.result.reset();
    if (hasResult) {
        Result r;
        qint32 a = 0, b = 0;
        bool shootOut = false;
        s >> a >> b >> shootOut;
        r.score[0] = a;
        r.score[1] = b;
        if (shootOut) {
            s >> a >> b;
            r.penalties = std::array<int, 2>{int(a), int(b)};
        }
        m.result = std::move(r);
    }
    return s;
}

QByteArray packEdition(const Edition &e)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_4);
    s << Magic << Layout << qint32(e.id) << e.name << e.title << qint32(e.winPoints) << qint32(e.drawPoints)
      << asInts(e.tieBreaks) << qint32(e.tieBreakProcedure) << e.stages << e.venues << e.teams << e.groups
      << e.matches << qint32(e.thirds.qualify) << asInts(e.thirds.ranking) << e.thirds.columns << e.thirds.rows;
    return bytes;
}

std::optional<Edition> unpackEdition(const QByteArray &bytes)
{
    QDataStream s(bytes);
    s.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, layout = 0;
    s >> magic >> layout;
    if (magic != Magic || layout != Layout)
        return std::nullopt;
    Edition e;
    qint32 id = 0, win = 0, draw = 0, procedure = 0, qualify = 0;
    QList<qint32> tieBreaks, thirdsRanking;
    s >> id >> e.name >> e.title >> win >> draw >> tieBreaks >> procedure >> e.stages >> e.venues >> e.teams
        >> e.groups >> e.matches >> qualify >> thirdsRanking >> e.thirds.columns >> e.thirds.rows;
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return std::nullopt;
    e.id = id;
    e.winPoints = win;
    e.drawPoints = draw;
    e.tieBreaks = fromInts<Criterion>(tieBreaks);
    e.tieBreakProcedure = Procedure(procedure);
    e.thirds.qualify = qualify;
    e.thirds.ranking = fromInts<Criterion>(thirdsRanking);
    return e;
}

} // namespace pronosto::editions
