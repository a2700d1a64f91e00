// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editions/packed.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace pronosto::editions {

namespace {

// Changes with any change to the structures below: a packed file of another layout is not read.
constexpr quint32 Magic = 0x50524544; // "PRED"
constexpr quint32 Layout = 2;

} // namespace

// Found by argument-dependent lookup for the QLists of these, so not in an unnamed namespace;
// static all the same: only the packer writes through them.

static QDataStream &operator<<(QDataStream &s, const Names &n)
{
    return s << n.en << n.es << n.fr;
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

static QDataStream &operator<<(QDataStream &s, const Venue &v)
{
    return s << v.id << v.city << v.stadium << v.timeZone << v.picture;
}

static QDataStream &operator<<(QDataStream &s, const Group &g)
{
    return s << g.letter << g.teams;
}

static QDataStream &operator<<(QDataStream &s, const Stage &st)
{
    return s << st.id << st.name << st.thirdPlace << st.groupStage;
}

static QDataStream &operator<<(QDataStream &s, const Side &side)
{
    return s << qint32(side.kind) << side.team << side.group << qint32(side.place) << side.groups
             << qint32(side.match) << side.text;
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

namespace {

// Reads what packEdition's QDataStream wrote (version Qt_6_4, big-endian) straight from the bytes:
// a QDataStream over them reads through a QBuffer a few bytes at a time, which was most of the
// cost of reading an edition. Any value that does not fit what is left, or a form the packer never
// writes, fails the whole read, as a stream that runs short does.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_at(reinterpret_cast<const uchar *>(bytes.constData())), m_end(m_at + bytes.size())
    {
    }

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_end; }

    quint32 u32()
    {
        if (!take(4))
            return 0;
        return qFromBigEndian<quint32>(m_at - 4);
    }
    qint32 i32() { return qint32(u32()); }
    qint64 i64()
    {
        if (!take(8))
            return 0;
        return qFromBigEndian<qint64>(m_at - 8);
    }
    qint8 i8()
    {
        if (!take(1))
            return 0;
        return qint8(m_at[-1]);
    }
    bool boolean() { return i8() != 0; }
    QChar character()
    {
        if (!take(2))
            return {};
        return QChar(qFromBigEndian<quint16>(m_at - 2));
    }

    QString string()
    {
        const quint32 bytes = u32();
        if (!m_ok || bytes == 0xffffffff)
            return {};
        if (bytes == 0)
            return QString(QLatin1StringView("")); // empty, not null: as QDataStream gives it
        if ((bytes & 1) || !take(bytes))
            return fail<QString>();
        const qsizetype length = qsizetype(bytes / 2);
        QString s(length, Qt::Uninitialized);
        qFromBigEndian<quint16>(m_at - bytes, length, s.data());
        return s;
    }

    // The next text when it is `known`'s, shared with it: ids repeat through an edition (a match's
    // stage and venue, a side's team), and each copy would be a text of its own.
    QString stringLike(const QString &known) { return takeSame(known) ? known : string(); }
    template <typename Item, typename Id>
    QString stringAmong(const QList<Item> &items, Id id)
    {
        for (const Item &item : items) {
            if (takeSame(item.*id))
                return item.*id;
        }
        return string();
    }

    // A list's count, when that many items of at least `smallest` bytes each can follow.
    qsizetype count(qsizetype smallest)
    {
        const quint32 n = u32();
        if (m_ok && qint64(n) * smallest > m_end - m_at)
            return fail<qsizetype>();
        return m_ok ? qsizetype(n) : 0;
    }

    template <typename T, typename ReadOne>
    QList<T> list(qsizetype smallest, ReadOne readOne)
    {
        QList<T> items;
        const qsizetype n = count(smallest);
        items.reserve(n);
        for (qsizetype i = 0; i < n && m_ok; ++i)
            items.append(readOne(*this));
        if (!m_ok)
            items.clear();
        return items;
    }

    QStringList strings()
    {
        return list<QString>(4, [](Reader &r) { return r.string(); });
    }
    QList<qint32> ints()
    {
        return list<qint32>(4, [](Reader &r) { return r.i32(); });
    }

    QDateTime dateTime()
    {
        const qint64 day = i64();
        const quint32 msecs = u32();
        const qint8 zone = i8();
        // The packer writes the UTC times the check leaves: anything else is no packed edition.
        if (!m_ok || zone != qint8(Qt::UTC))
            return fail<QDateTime>();
        const QDate date = QDate::fromJulianDay(day);
        const QTime time = QTime::fromMSecsSinceStartOfDay(int(msecs));
        if (!date.isValid() || !time.isValid())
            return fail<QDateTime>();
        return QDateTime(date, time, Qt::UTC);
    }

private:
    // Reads past the next text when it is `known`, a text that is not empty.
    bool takeSame(const QString &known)
    {
        if (!m_ok || known.isEmpty() || m_end - m_at < 4)
            return false;
        const qint64 bytes = qint64(known.size()) * 2;
        if (qFromBigEndian<quint32>(m_at) != bytes || m_end - m_at - 4 < bytes)
            return false;
        const uchar *text = m_at + 4;
        for (qsizetype i = 0; i < known.size(); ++i) {
            if (qFromBigEndian<quint16>(text + 2 * i) != known[i].unicode())
                return false;
        }
        m_at = text + bytes;
        return true;
    }

    bool take(qint64 n)
    {
        if (!m_ok || m_end - m_at < n) {
            m_ok = false;
            return false;
        }
        m_at += n;
        return true;
    }
    template <typename T>
    T fail()
    {
        m_ok = false;
        return T();
    }

    const uchar *m_at;
    const uchar *m_end;
    bool m_ok = true;
};

Names readNames(Reader &r)
{
    Names n;
    n.en = r.string();
    n.es = r.string();
    n.fr = r.string();
    return n;
}

// `e` as far as it is read: its stages, venues and teams come before its matches.
Side readSide(Reader &r, const Edition &e)
{
    Side side;
    side.kind = Side::Kind(r.i32());
    side.team = r.stringAmong(e.teams, &Team::id);
    side.group = r.character();
    side.place = r.i32();
    side.groups = r.string();
    side.match = r.i32();
    side.text = r.stringLike(side.team);
    return side;
}

Match readMatch(Reader &r, const Edition &e)
{
    Match m;
    m.number = r.i32();
    m.stage = r.stringAmong(e.stages, &Stage::id);
    m.group = r.character();
    m.sides[0] = readSide(r, e);
    m.sides[1] = readSide(r, e);
    m.kickoff = r.dateTime();
    m.venue = r.stringAmong(e.venues, &Venue::id);
    if (r.boolean()) {
        Result result;
        result.score[0] = r.i32();
        result.score[1] = r.i32();
        if (r.boolean()) {
            const int a = r.i32();
            const int b = r.i32();
            result.penalties = std::array<int, 2>{a, b};
        }
        m.result = std::move(result);
    }
    return m;
}

} // namespace

std::optional<Edition> unpackEdition(const QByteArray &bytes)
{
    Reader r(bytes);
    const quint32 magic = r.u32();
    const quint32 layout = r.u32();
    if (!r.ok() || magic != Magic || layout != Layout)
        return std::nullopt;
    Edition e;
    e.id = r.i32();
    e.name = readNames(r);
    e.title = readNames(r);
    e.winPoints = r.i32();
    e.drawPoints = r.i32();
    const QList<qint32> tieBreaks = r.ints();
    e.tieBreakProcedure = Procedure(r.i32());
    e.stages = r.list<Stage>(18, [](Reader &r) {
        Stage st;
        st.id = r.string();
        st.name = readNames(r);
        st.thirdPlace = r.boolean();
        st.groupStage = r.boolean();
        return st;
    });
    e.venues = r.list<Venue>(36, [](Reader &r) {
        Venue v;
        v.id = r.string();
        v.city = readNames(r);
        v.stadium = readNames(r);
        v.timeZone = r.string();
        v.picture = r.string();
        return v;
    });
    e.teams = r.list<Team>(24, [](Reader &r) {
        Team t;
        t.id = r.string();
        t.name = readNames(r);
        t.federation = r.string();
        t.flag = r.string();
        return t;
    });
    e.groups = r.list<Group>(6, [&e](Reader &r) {
        Group g;
        g.letter = r.character();
        g.teams = r.list<QString>(4, [&e](Reader &r) { return r.stringAmong(e.teams, &Team::id); });
        return g;
    });
    e.matches = r.list<Match>(80, [&e](Reader &r) { return readMatch(r, e); });
    e.thirds.qualify = r.i32();
    const QList<qint32> thirdsRanking = r.ints();
    e.thirds.columns = r.ints();
    e.thirds.rows = r.strings();
    if (!r.ok() || !r.atEnd())
        return std::nullopt;
    e.tieBreaks = fromInts<Criterion>(tieBreaks);
    e.thirds.ranking = fromInts<Criterion>(thirdsRanking);
    return e;
}

} // namespace pronosto::editions
