// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editions/edition.h"

#include "editions/webaddress.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace pronosto::editions {

namespace {

// Turns the JSON text of an edition into an Edition, checking it on the way and keeping the path
// of the first fault found. parseEdition gives the root object to an EditionReader, whose read()
// takes the sections in a fixed order: sources come first because later facts name them, and
// stages, venues, teams and groups come before the matches that refer to them. The thirds follow
// the matches, and three checks then look at the whole. A failed step stores its message through
// fail() and returns false, which ends the chain of conditions, so a half-read Edition is never
// handed out.
struct CriterionWord
{
    Criterion criterion;
    QStringView word;
};
// The one table behind both directions, criterionName() and criterionFromName(). A criterion
// without a row here would have an empty name and could not be read from a file.
constexpr CriterionWord CriterionWords[] = {
    {Criterion::Points, u"points"},
    {Criterion::GoalDifference, u"goalDifference"},
    {Criterion::GoalsFor, u"goalsFor"},
    {Criterion::HeadToHeadPoints, u"headToHeadPoints"},
    {Criterion::HeadToHeadGoalDifference, u"headToHeadGoalDifference"},
    {Criterion::HeadToHeadGoalsFor, u"headToHeadGoalsFor"},
    {Criterion::HeadToHeadAgain, u"headToHeadAgain"},
    {Criterion::FairPlay, u"fairPlay"},
    {Criterion::WorldRanking, u"worldRanking"},
    {Criterion::Lots, u"lots"},
};

// Built from the table, so the error message offers exactly the words that criterionFromName()
// accepts, in the table's order.
QString vocabulary()
{
    QStringList words;
    for (const CriterionWord &w : CriterionWords)
        words << w.word.toString();
    return words.join(u", "_s);
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

QString sideText(const Side &side)
{
    return side.text;
}

// Keeps the first error only: one clear message is worth more than a cascade of follow-ups.
class Reader
{
public:
    // The name is used for messages alone; nothing here opens the file.
    explicit Reader(QString fileName)
        : m_file(std::move(fileName))
    {
    }

    // A stored message always holds at least the ": " that fail() puts after the file name, so an
    // empty text means that nothing has failed yet.
    bool failed() const { return !m_error.isEmpty(); }
    const QString &error() const { return m_error; }

    // Always returns false, so that a caller can report and leave in one statement. With the file
    // "x.json", the place "groups[1].letter" and the text "missing", the message is "x.json:
    // groups[1].letter: missing"; an empty place stands for the root and is left out.
    bool fail(const QString &where, const QString &what)
    {
        if (m_error.isEmpty())
            m_error = where.isEmpty() ? QString(m_file + u": "_s + what) : QString(m_file + u": "_s + where + u": "_s + what);
        return false;
    }

    // Every key of an object must be one the format knows: a misspelt key would otherwise be a
    // fact silently lost.
    bool onlyKeys(const QJsonObject &object, const QString &where, std::initializer_list<QStringView> known)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            // A linear search is enough for these short lists. The comparison is exact, so a key
            // in the wrong case is unknown too.
            if (std::find(known.begin(), known.end(), QStringView(it.key())) == known.end())
                return fail(join(where, it.key()), u"unknown key"_s);
        }
        return true;
    }

    // An empty place is the root object: join("", "teams") is "teams", while join("tieBreaks",
    // "order") is "tieBreaks.order".
    static QString join(const QString &where, const QString &key)
    {
        return where.isEmpty() ? key : where + u'.' + key;
    }
    // The index counts from 0, as in the JSON list, so match number 1 is shown as "matches[0]".
    static QString at(const QString &where, qsizetype index)
    {
        return where + u'[' + QString::number(index) + u']';
    }

    // A key that is absent gives an undefined value, whereas a JSON null is a value of its own;
    // null is therefore reported as the wrong type and not as missing. *out is written on success
    // only.
    bool object(const QJsonObject &parent, const QString &where, const QString &key, QJsonObject *out)
    {
        const QJsonValue v = parent.value(key);
        if (v.isUndefined())
            return fail(join(where, key), u"missing"_s);
        if (!v.isObject())
            return fail(join(where, key), u"should be an object"_s);
        *out = v.toObject();
        return true;
    }

    // An empty list passes. A caller that needs entries has to check for them, as readMatches()
    // does at its end.
    bool array(const QJsonObject &parent, const QString &where, const QString &key, QJsonArray *out)
    {
        const QJsonValue v = parent.value(key);
        if (v.isUndefined())
            return fail(join(where, key), u"missing"_s);
        if (!v.isArray())
            return fail(join(where, key), u"should be a list"_s);
        *out = v.toArray();
        return true;
    }

    // An optional key that is absent succeeds and leaves *out as it was, so the caller's starting
    // value stands. A key that is present must hold a real text even when it is optional.
    bool text(const QJsonObject &parent, const QString &where, const QString &key, QString *out, bool optional = false)
    {
        const QJsonValue v = parent.value(key);
        if (v.isUndefined()) {
            if (optional)
                return true;
            return fail(join(where, key), u"missing"_s);
        }
        // Trimming serves the test alone: the text is stored with its outer spaces, so an id
        // written with a stray space differs from the same id without one.
        if (!v.isString() || v.toString().trimmed().isEmpty())
            return fail(join(where, key), u"should be a text that is not empty"_s);
        *out = v.toString();
        return true;
    }

    // Both bounds are allowed values, and the message quotes them. As with text(), an optional key
    // that is absent leaves *out untouched.
    bool integer(const QJsonObject &parent, const QString &where, const QString &key, int *out, int low, int high,
                 bool optional = false)
    {
        const QJsonValue v = parent.value(key);
        if (v.isUndefined()) {
            if (optional)
                return true;
            return fail(join(where, key), u"missing"_s);
        }
        const double d = v.toDouble(-1.0);
        if (!v.isDouble() || d != static_cast<double>(static_cast<int>(d)) || d < low || d > high)
            return fail(join(where, key), u"should be a whole number from %1 to %2"_s.arg(low).arg(high));
        *out = static_cast<int>(d);
        return true;
    }

    // The key is always optional: when it is absent, the field keeps the value its struct started
    // with.
    bool boolean(const QJsonObject &parent, const QString &where, const QString &key, bool *out)
    {
        const QJsonValue v = parent.value(key);
        if (v.isUndefined())
            return true;
        if (!v.isBool())
            return fail(join(where, key), u"should be true or false"_s);
        *out = v.toBool();
        return true;
    }

    // Two whole numbers from 0 to 99, the first side's first: a score or a shoot-out.
    bool goalPair(const QJsonObject &parent, const QString &where, const QString &key, int out[2])
    {
        const QJsonValue v = parent.value(key);
        const QString path = join(where, key);
        if (v.isUndefined())
            return fail(path, u"missing"_s);
        // A value of another type becomes an empty list here, which is why the type and the length
        // are tested together before any entry is read.
        const QJsonArray list = v.toArray();
        bool ok = v.isArray() && list.size() == 2;
        // The loop ends at the first bad entry. When the length is wrong, ok is already false and
        // list[i] is never reached.
        for (qsizetype i = 0; ok && i < 2; ++i) {
            const double d = list[i].toDouble(-1.0);
            // The -1 default falls outside the range for an entry that is no number, and comparing
            // with the floor refuses fractions: 2.5 has the floor 2, so it fails.
            ok = list[i].isDouble() && d >= 0 && d <= 99 && d == std::floor(d);
            if (ok)
                out[i] = static_cast<int>(d);
        }
        // out[0] may already be written when the second entry is bad, so a caller must not use the
        // pair after a false result.
        if (!ok)
            return fail(path, u"should be two whole numbers from 0 to 99, the first side's first"_s);
        return true;
    }

    // English is required; a language left out shows the English text.
    bool names(const QJsonObject &parent, const QString &where, const QString &key, Names *out)
    {
        QJsonObject o;
        // object() has already stored the message when it fails, so returning false is all that is
        // left to do; the other readers here lean on their helpers in the same way.
        if (!object(parent, where, key, &o))
            return false;
        const QString path = join(where, key);
        if (!onlyKeys(o, path, {u"en", u"es", u"fr"}))
            return false;
        if (!text(o, path, u"en"_s, &out->en) || !text(o, path, u"es"_s, &out->es, true)
            || !text(o, path, u"fr"_s, &out->fr, true))
            return false;
        // text() refuses a blank value, so an empty text at this point means the language was left
        // out. English has been read by now and can stand in for it.
        if (out->es.isEmpty())
            out->es = out->en;
        if (out->fr.isEmpty())
            out->fr = out->en;
        return true;
    }

    // "source": one key of the file's sources, or a list of them; required beside every fact.
    bool sources(const QJsonObject &parent, const QString &where, QStringList *out)
    {
        const QJsonValue v = parent.value(u"source"_s);
        const QString path = join(where, u"source"_s);
        if (v.isUndefined())
            return fail(path, u"missing: every fact names where it was read"_s);
        // A single key and a list of keys end up in the same form, so the code that uses the
        // sources has one case to handle.
        QStringList keys;
        if (v.isString()) {
            keys << v.toString();
        } else if (v.isArray() && !v.toArray().isEmpty()) {
            for (const QJsonValue &k : v.toArray()) {
                if (!k.isString())
                    return fail(path, u"should be a key of sources, or a list of them"_s);
                keys << k.toString();
            }
        } else {
            return fail(path, u"should be a key of sources, or a list of them"_s);
        }
        // The known keys come from readSources(), which must have run first; before that, every
        // key would be refused here.
        for (const QString &k : std::as_const(keys)) {
            if (!m_sourceKeys.contains(k))
                return fail(path, u"%1 is not in sources"_s.arg(quoted(k)));
        }
        *out = keys;
        return true;
    }

    // Appends to *out in the order of the file, which is the order of precedence, and expects the
    // list to be empty at the start: an earlier entry would count as a repeat.
    bool criteria(const QJsonObject &parent, const QString &where, const QString &key, QList<Criterion> *out)
    {
        QJsonArray list;
        if (!array(parent, where, key, &list))
            return false;
        const QString path = join(where, key);
        for (qsizetype i = 0; i < list.size(); ++i) {
            // An entry that is not a text becomes an empty one, which matches no word. The
            // separate type test below lets the message say "this" where there is no text to
            // quote.
            const std::optional<Criterion> c = criterionFromName(list[i].toString());
            if (!list[i].isString() || !c)
                return fail(at(path, i), u"%1 is no criterion (one of %2)"_s.arg(
                                             list[i].isString() ? quoted(list[i].toString()) : u"this"_s,
                                             vocabulary()));
            // A second mention of the same criterion could not separate teams that its first
            // mention left equal, so it is taken for a slip in the file.
            if (out->contains(*c))
                return fail(at(path, i), u"%1 is given twice"_s.arg(quoted(list[i].toString())));
            out->append(*c);
        }
        if (out->isEmpty())
            return fail(path, u"should name at least one criterion"_s);
        return true;
    }

    // Filled by readSources() in the derived class and consulted by sources(). It lives as long as
    // the reader, so one reader serves one file.
    QSet<QString> m_sourceKeys;

private:
    QString m_file;
    // Empty until the first failure and never replaced after that.
    QString m_error;
};

// The line and column of a byte offset, for the parser's errors.
QString lineAndColumn(const QByteArray &bytes, int offset)
{
    int line = 1;
    int column = 1;
    // The second condition stops the count at the end of the text if the offset lies beyond it.
    for (int i = 0; i < offset && i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) {
            // A UTF-8 continuation byte has 10 as its two top bits. The letter é is C3 A9: C3 & C0
            // is C0, which adds a column, and A9 & C0 is 80, which adds none.
            ++column; // counts characters, not the bytes of UTF-8 sequences
        }
    }
    return u"line %1, column %2"_s.arg(line).arg(column);
}

// Judges the form of a rule only; whether its groups and matches exist is for readRule() to check.
// When no form fits, just the text has been set in *side.
bool parseSide(const QString &text, Side *side)
{
    // The three patterns cannot match the same text, so the order of the tests below is free. "3A"
    // is the third place of group A, since thirdRule wants two letters or more, and "3AB" is a
    // third from A or B. Being static, the patterns are built once and reused for later sides.
    static const QRegularExpression placeRule(u"^([1-9])([A-Z])$"_s);
    static const QRegularExpression thirdRule(u"^3([A-Z]{2,})$"_s);
    static const QRegularExpression matchRule(u"^([WL])([1-9][0-9]*)$"_s);
    side->text = text;
    if (const QRegularExpressionMatch m = thirdRule.match(text); m.hasMatch()) {
        side->kind = Side::Kind::Third;
        side->groups = m.captured(1);
        return true;
    }
    if (const QRegularExpressionMatch m = placeRule.match(text); m.hasMatch()) {
        side->kind = Side::Kind::GroupPlace;
        side->place = m.captured(1).toInt();
        side->group = m.captured(2).at(0);
        return true;
    }
    if (const QRegularExpressionMatch m = matchRule.match(text); m.hasMatch()) {
        side->kind = m.captured(1) == u"W"_s ? Side::Kind::Winner : Side::Kind::Loser;
        // A number too large for an int converts to 0. No match has that number, so readRule()
        // then refuses the rule.
        side->match = m.captured(2).toInt();
        return true;
    }
    return false;
}

// The number of ways to pick k of n, for k from 0 to n. checkAllocation() sees to that range by
// refusing more thirds than groups before it calls this.
long long combinations(int n, int k)
{
    long long c = 1;
    // Multiplying before dividing keeps each division exact, because after step i the value is
    // itself a count of combinations: i out of n - k + i. For n = 6 and k = 4 it runs 3, 6, 10,
    // 15.
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

// Good for one file: the source keys and the first error stay in the object, so parseEdition()
// makes a new one each time.
class EditionReader : public Reader
{
public:
    using Reader::Reader;

    // May leave *e partly filled when it returns false; the caller has to drop it then.
    bool read(const QJsonObject &root, Edition *e)
    {
        if (!onlyKeys(root, QString(),
                      {u"edition", u"name", u"title", u"sources", u"points", u"tieBreaks", u"stages", u"venues",
                       u"teams", u"groups", u"matches", u"thirds"}))
            return false;
        // The sources are read this early because sources(), called by each section further on,
        // looks its keys up in them.
        if (!integer(root, QString(), u"edition"_s, &e->id, 1930, 9999) || !readSources(root, e)
            || !names(root, QString(), u"name"_s, &e->name) || !names(root, QString(), u"title"_s, &e->title))
            return false;
        // The order matters. Groups look up teams; matches look up stages, venues and groups;
        // thirds look up matches. The checks at the end follow references without testing them for
        // null, which holds only because the readers before them have refused unknown ones.
        return readPoints(root, e) && readTieBreaks(root, e) && readStages(root, e) && readVenues(root, e)
               && readTeams(root, e) && readGroups(root, e) && readMatches(root, e) && readThirds(root, e)
               && checkRoundRobins(*e) && checkBracket(*e) && checkAllocation(*e);
    }

private:
    bool readSources(const QJsonObject &root, Edition *e)
    {
        QJsonObject o;
        if (!object(root, QString(), u"sources"_s, &o))
            return false;
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!it.value().isString() || it.value().toString().trimmed().isEmpty())
                return fail(join(u"sources"_s, it.key()), u"should say which page or file was read, and what"_s);
            // Kept twice: the edition carries the key with its description, while the reader needs
            // just the keys to test the references.
            e->sources.insert(it.key(), it.value().toString());
            m_sourceKeys.insert(it.key());
        }
        // With no source listed, no later fact could name one, so the file is refused here with
        // the clearer message.
        if (e->sources.isEmpty())
            return fail(u"sources"_s, u"should name at least one source"_s);
        return true;
    }

    // A win must be worth at least 1 point, while a draw may be worth 0. The source is required
    // like the two values.
    bool readPoints(const QJsonObject &root, Edition *e)
    {
        QJsonObject o;
        return object(root, QString(), u"points"_s, &o) && onlyKeys(o, u"points"_s, {u"win", u"draw", u"source"})
               && integer(o, u"points"_s, u"win"_s, &e->winPoints, 1, 99)
               && integer(o, u"points"_s, u"draw"_s, &e->drawPoints, 0, 99)
               && sources(o, u"points"_s, &e->pointsSources);
    }

    bool readTieBreaks(const QJsonObject &root, Edition *e)
    {
        QJsonObject o;
        QString procedure;
        if (!object(root, QString(), u"tieBreaks"_s, &o)
            || !onlyKeys(o, u"tieBreaks"_s, {u"order", u"procedure", u"source"})
            || !criteria(o, u"tieBreaks"_s, u"order"_s, &e->tieBreaks)
            || !text(o, u"tieBreaks"_s, u"procedure"_s, &procedure, true)
            || !sources(o, u"tieBreaks"_s, &e->tieBreakSources))
            return false;
        // Leaving the procedure out and writing "inTurn" mean the same: both keep the value that
        // the edition's field starts with.
        if (procedure.isEmpty() || procedure == u"inTurn"_s)
            return true;
        if (procedure != u"exchanges"_s)
            return fail(u"tieBreaks.procedure"_s, u"%1 is no procedure (inTurn or exchanges)"_s.arg(quoted(procedure)));
        e->tieBreakProcedure = Procedure::Exchanges;
        // The exchanges compare the overall criteria, then the head-to-head ones among a block;
        // nothing else has a place in them.
        const auto headToHead = [](Criterion c) {
            return c == Criterion::HeadToHeadPoints || c == Criterion::HeadToHeadGoalDifference
                   || c == Criterion::HeadToHeadGoalsFor;
        };
        const auto overall = [](Criterion c) {
            return c == Criterion::Points || c == Criterion::GoalDifference || c == Criterion::GoalsFor;
        };
        // Cuts the order in two at the first head-to-head criterion. Without one, the cut is at
        // the end and the second part is empty, which passes.
        const auto firstHeadToHead = std::find_if(e->tieBreaks.cbegin(), e->tieBreaks.cend(), headToHead);
        // criteria() has refused an empty list, so first() has an element. Points, goalDifference,
        // headToHeadPoints passes; points, headToHeadPoints, goalsFor fails, because goalsFor
        // stands after the cut. Criteria of neither kind, such as fairPlay or lots, fail on either
        // side of it.
        if (e->tieBreaks.first() != Criterion::Points || !std::all_of(e->tieBreaks.cbegin(), firstHeadToHead, overall)
            || !std::all_of(firstHeadToHead, e->tieBreaks.cend(), headToHead))
            return fail(u"tieBreaks.order"_s, u"the exchanges take points first, the other overall criteria, then "
                                              u"head-to-head criteria only"_s);
        return true;
    }

    bool readStages(const QJsonObject &root, Edition *e)
    {
        QJsonArray list;
        if (!array(root, QString(), u"stages"_s, &list))
            return false;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = at(u"stages"_s, i);
            if (!list[i].isObject())
                return fail(where, u"should be an object"_s);
            const QJsonObject o = list[i].toObject();
            Stage s;
            if (!onlyKeys(o, where, {u"id", u"name", u"groups", u"thirdPlace", u"source"})
                || !text(o, where, u"id"_s, &s.id) || !names(o, where, u"name"_s, &s.name)
                || !boolean(o, where, u"groups"_s, &s.groupStage) || !boolean(o, where, u"thirdPlace"_s, &s.thirdPlace)
                || !sources(o, where, &s.sources))
                return false;
            // Matches name their stage by id and the lookup returns the first hit, so a second
            // stage with the same id could never be reached.
            if (e->stage(s.id))
                return fail(join(where, u"id"_s), u"stage %1 is given twice"_s.arg(quoted(s.id)));
            if (s.groupStage && s.thirdPlace)
                return fail(where, u"a group stage has no match for third place"_s);
            e->stages.append(s);
        }
        // readMatches() uses this flag to tell matches between named teams from bracket matches.
        // An empty list of stages is caught here too, with a count of 0.
        if (std::count_if(e->stages.begin(), e->stages.end(), [](const Stage &s) { return s.groupStage; }) != 1)
            return fail(u"stages"_s, u"exactly one stage should be the group stage (\"groups\": true)"_s);
        return true;
    }

    // An empty list passes here, but an edition needs at least one match and each match a known
    // venue, so such a file still fails in readMatches().
    bool readVenues(const QJsonObject &root, Edition *e)
    {
        QJsonArray list;
        if (!array(root, QString(), u"venues"_s, &list))
            return false;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = at(u"venues"_s, i);
            if (!list[i].isObject())
                return fail(where, u"should be an object"_s);
            const QJsonObject o = list[i].toObject();
            Venue v;
            if (!onlyKeys(o, where, {u"id", u"city", u"stadium", u"timeZone", u"picture", u"source"})
                || !text(o, where, u"id"_s, &v.id) || !names(o, where, u"city"_s, &v.city)
                || !names(o, where, u"stadium"_s, &v.stadium) || !text(o, where, u"timeZone"_s, &v.timeZone)
                || !text(o, where, u"picture"_s, &v.picture, true) || !sources(o, where, &v.sources))
                return false;
            if (e->venue(v.id))
                return fail(join(where, u"id"_s), u"venue %1 is given twice"_s.arg(quoted(v.id)));
            // The answer depends on the time zone data that Qt finds on the machine, so a file
            // accepted on one system can be refused on another.
            if (!QTimeZone::isTimeZoneIdAvailable(v.timeZone.toUtf8()))
                return fail(join(where, u"timeZone"_s),
                            u"%1 is no IANA time zone known here"_s.arg(quoted(v.timeZone)));
            e->venues.append(v);
        }
        return true;
    }

    bool readTeams(const QJsonObject &root, Edition *e)
    {
        QJsonArray list;
        if (!array(root, QString(), u"teams"_s, &list))
            return false;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = at(u"teams"_s, i);
            if (!list[i].isObject())
                return fail(where, u"should be an object"_s);
            const QJsonObject o = list[i].toObject();
            Team t;
            if (!onlyKeys(o, where, {u"id", u"name", u"federation", u"flag", u"source"})
                || !text(o, where, u"id"_s, &t.id) || !names(o, where, u"name"_s, &t.name)
                || !text(o, where, u"federation"_s, &t.federation, true) || !text(o, where, u"flag"_s, &t.flag, true)
                || !sources(o, where, &t.sources))
                return false;
            if (e->team(t.id))
                return fail(join(where, u"id"_s), u"team %1 is given twice"_s.arg(quoted(t.id)));
            // The address is optional, so only one that is given is tested; isWebAddress() decides
            // what counts.
            if (!t.federation.isEmpty() && !isWebAddress(t.federation))
                return fail(join(where, u"federation"_s), u"should be a web address (http:// or https://)"_s);
            e->teams.append(t);
        }
        if (e->teams.size() < 2)
            return fail(u"teams"_s, u"a tournament needs two teams at least"_s);
        return true;
    }

    bool readGroups(const QJsonObject &root, Edition *e)
    {
        QJsonArray list;
        if (!array(root, QString(), u"groups"_s, &list))
            return false;
        // Maps a team's id to its group's letter across all the groups, so it catches a team
        // listed in two groups as well as one listed twice in the same group.
        QHash<QString, QChar> groupOf;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = at(u"groups"_s, i);
            if (!list[i].isObject())
                return fail(where, u"should be an object"_s);
            const QJsonObject o = list[i].toObject();
            Group g;
            QString letter;
            QJsonArray teams;
            if (!onlyKeys(o, where, {u"letter", u"teams", u"source"}) || !text(o, where, u"letter"_s, &letter)
                || !array(o, where, u"teams"_s, &teams) || !sources(o, where, &g.sources))
                return false;
            // The length is tested first, so at(0) is reached only when there is a character.
            // Capitals from A to Z also match what parseSide() accepts in a rule, so each group
            // can be named there.
            if (letter.size() != 1 || letter.at(0) < u'A' || letter.at(0) > u'Z')
                return fail(join(where, u"letter"_s), u"should be one capital letter, A to Z"_s);
            g.letter = letter.at(0);
            if (e->group(g.letter))
                return fail(join(where, u"letter"_s), u"group %1 is given twice"_s.arg(letter));
            for (qsizetype k = 0; k < teams.size(); ++k) {
                // An entry that is not a text becomes an empty id. No team has one, because text()
                // refuses blank ids, so the lookup below reports it.
                const QString id = teams[k].toString();
                const QString path = at(join(where, u"teams"_s), k);
                if (!e->team(id))
                    return fail(path, u"no team %1 in teams"_s.arg(quoted(id)));
                if (groupOf.contains(id))
                    return fail(path, u"team %1 is already in group %2"_s.arg(quoted(id), groupOf.value(id)));
                groupOf.insert(id, g.letter);
                g.teams.append(id);
            }
            if (g.teams.size() < 2)
                return fail(join(where, u"teams"_s), u"a group needs two teams at least"_s);
            e->groups.append(g);
        }
        // The counterpart of the test for repeats: together they put each team in exactly one
        // group.
        for (qsizetype i = 0; i < e->teams.size(); ++i) {
            if (!groupOf.contains(e->teams[i].id))
                return fail(at(u"teams"_s, i), u"team %1 is in no group"_s.arg(quoted(e->teams[i].id)));
        }
        return true;
    }

    bool readMatches(const QJsonObject &root, Edition *e)
    {
        QJsonArray list;
        if (!array(root, QString(), u"matches"_s, &list))
            return false;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = at(u"matches"_s, i);
            if (!list[i].isObject())
                return fail(where, u"should be an object"_s);
            const QJsonObject o = list[i].toObject();
            Match m;
            QString group, kickoff;
            QJsonArray sides;
            if (!onlyKeys(o, where,
                          {u"number", u"stage", u"group", u"sides", u"kickoff", u"venue", u"result", u"source"})
                || !integer(o, where, u"number"_s, &m.number, 1, 9999) || !text(o, where, u"stage"_s, &m.stage)
                || !text(o, where, u"group"_s, &group, true) || !array(o, where, u"sides"_s, &sides)
                || !text(o, where, u"kickoff"_s, &kickoff) || !text(o, where, u"venue"_s, &m.venue)
                || !sources(o, where, &m.sources))
                return false;
            // In order and without gaps, so that a number is also the match's place in the list.
            if (m.number != i + 1)
                return fail(join(where, u"number"_s),
                            u"should be %1: matches are numbered from 1 without gaps, in the order of the list"_s.arg(
                                i + 1));
            // Points into e->stages, which this loop does not change, so the pointer stays good
            // for the rest of the pass.
            const Stage *stage = e->stage(m.stage);
            if (!stage)
                return fail(join(where, u"stage"_s), u"no stage %1 in stages"_s.arg(quoted(m.stage)));
            if (!e->venue(m.venue))
                return fail(join(where, u"venue"_s), u"no venue %1 in venues"_s.arg(quoted(m.venue)));
            // Qt's ISO parser also takes times without a zone or with an offset; the pattern
            // insists on the closing Z. Seconds may be left out.
            static const QRegularExpression utc(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d(:\\d\\d)?Z$"_s);
            m.kickoff = QDateTime::fromString(kickoff, Qt::ISODate);
            // Both tests are needed: 2026-02-30T19:00Z has the right shape but is no date, and a
            // time without the Z is a date but says nothing of UTC.
            if (!utc.match(kickoff).hasMatch() || !m.kickoff.isValid())
                return fail(join(where, u"kickoff"_s),
                            u"%1 is no UTC time like 2026-06-11T19:00Z"_s.arg(quoted(kickoff)));
            m.kickoff = m.kickoff.toUTC();
            if (sides.size() != 2)
                return fail(join(where, u"sides"_s), u"should list the two sides"_s);
            // A group match names two teams directly. A knockout match names rules, because its
            // teams are not known until earlier matches are played.
            if (stage->groupStage) {
                if (group.isEmpty())
                    return fail(where, u"a group match names its group"_s);
                // Only a text of one character is looked up, so a longer one such as "AB" is
                // refused and not cut to its first letter.
                const Group *g = group.size() == 1 ? e->group(group.at(0)) : nullptr;
                if (!g)
                    return fail(join(where, u"group"_s), u"no group %1 in groups"_s.arg(quoted(group)));
                m.group = g->letter;
                for (int s = 0; s < 2; ++s) {
                    const QString id = sides[s].toString();
                    // Membership of the group is the only test needed: readGroups() has already
                    // checked that the group's teams exist.
                    if (!g->teams.contains(id))
                        return fail(at(join(where, u"sides"_s), s),
                                    u"no team %1 in group %2"_s.arg(quoted(id), group));
                    m.sides[s].kind = Side::Kind::Team;
                    m.sides[s].team = id;
                    m.sides[s].text = id;
                }
                // Both sides may pass the test above with the same id, so this case has to be
                // refused separately.
                if (m.sides[0].team == m.sides[1].team)
                    return fail(join(where, u"sides"_s), u"a team cannot play itself"_s);
            } else {
                if (!group.isEmpty())
                    return fail(join(where, u"group"_s), u"only group matches name a group"_s);
                for (int s = 0; s < 2; ++s) {
                    // At this point *e holds just the matches before this one, which is what
                    // readRule() relies on to refuse a rule that looks ahead.
                    if (!readRule(*e, sides[s].toString(), at(join(where, u"sides"_s), s), m, &m.sides[s]))
                        return false;
                }
                if (stage->thirdPlace && (m.sides[0].kind != Side::Kind::Loser || m.sides[1].kind != Side::Kind::Loser))
                    return fail(join(where, u"sides"_s), u"the match for third place is played by losers (\"L61\")"_s);
            }
            if (!readResult(o, where, stage->groupStage, &m))
                return false;
            // Added only once it is fully checked. From here on e->match() finds it, so later
            // knockout matches can name its winner or loser.
            e->matches.append(m);
        }
        if (e->matches.isEmpty())
            return fail(u"matches"_s, u"should list the matches"_s);
        return true;
    }

    // "result": the score (after extra time), a shoot-out exactly where a knockout match was left
    // level, and where it was read.
    bool readResult(const QJsonObject &match, const QString &matchWhere, bool groupMatch, Match *m)
    {
        const QJsonValue v = match.value(u"result"_s);
        // No result means that none is known yet: the match stays without one, and the file is
        // still good.
        if (v.isUndefined())
            return true;
        const QString where = join(matchWhere, u"result"_s);
        if (!v.isObject())
            return fail(where, u"should be an object"_s);
        const QJsonObject o = v.toObject();
        Result r;
        if (!onlyKeys(o, where, {u"score", u"penalties", u"source"}) || !goalPair(o, where, u"score"_s, r.score)
            || !sources(o, where, &r.sources))
            return false;
        const QString penaltiesWhere = join(where, u"penalties"_s);
        // Decides about the shoot-out. A knockout match at 1-1 needs penalties and one at 2-1 must
        // not have them; a group match never has them, level or not.
        const bool level = r.score[0] == r.score[1];
        const QString score = u"%1-%2"_s.arg(r.score[0]).arg(r.score[1]);
        // Asks whether the key is there, not whether it holds something, so "penalties": null goes
        // on to goalPair() and is refused there.
        if (o.contains(u"penalties"_s)) {
            if (groupMatch)
                return fail(penaltiesWhere, u"a group match has no shoot-out"_s);
            if (!level)
                return fail(penaltiesWhere,
                            u"only a knockout match left level goes to penalties; this one ended %1"_s.arg(score));
            // Left without values here: goalPair() fills both when it returns true, and they are
            // not read otherwise.
            int penalties[2];
            if (!goalPair(o, where, u"penalties"_s, penalties))
                return false;
            if (penalties[0] == penalties[1])
                return fail(penaltiesWhere, u"%1-%2 decides nothing; the two should differ"_s.arg(penalties[0])
                                                .arg(penalties[1]));
            r.penalties = std::array<int, 2>{penalties[0], penalties[1]};
        } else if (level && !groupMatch) {
            // A knockout match has a winner: left out, the shoot-out would be a fact silently lost.
            return fail(penaltiesWhere,
                        u"missing: a knockout match left level (%1) was decided on penalties"_s.arg(score));
        }
        // Set at the very end, so a match never carries a result that failed a check.
        m->result = std::move(r);
        return true;
    }

    // Checks that what a rule names exists in the edition. m is the match being read and is not
    // yet part of e; its number marks how far back a rule must reach.
    bool readRule(const Edition &e, const QString &text, const QString &where, const Match &m, Side *side)
    {
        if (!parseSide(text, side))
            return fail(where, u"%1 is no rule: a group place (\"1A\", \"2B\"), a third from groups (\"3ABCDF\"), "
                               u"a winner (\"W74\") or a loser (\"L101\")"_s.arg(quoted(text)));
        switch (side->kind) {
        case Side::Kind::GroupPlace: {
            const Group *g = e.group(side->group);
            if (!g)
                return fail(where, u"%1 names no group of the file"_s.arg(quoted(text)));
            // The pattern allows places from 1 to 9, so the upper limit comes from the group: "4A"
            // fails when A has three teams.
            if (side->place > g->teams.size())
                return fail(where, u"group %1 has no place %2"_s.arg(side->group).arg(side->place));
            return true;
        }
        case Side::Kind::Third:
            for (qsizetype k = 0; k < side->groups.size(); ++k) {
                if (!e.group(side->groups[k]))
                    return fail(where, u"%1 names no group %2"_s.arg(quoted(text), side->groups[k]));
                // indexOf() gives the first position of a letter, so a repeat shows as an earlier
                // position: in "3ABA" the letter at index 2 is first found at 0.
                if (side->groups.indexOf(side->groups[k]) != k)
                    return fail(where, u"%1 names group %2 twice"_s.arg(quoted(text), side->groups[k]));
                // The group was found just above, so the pointer is not null here.
                if (e.group(side->groups[k])->teams.size() < 3)
                    return fail(where, u"group %1 has no third place"_s.arg(side->groups[k]));
            }
            return true;
        case Side::Kind::Winner:
        case Side::Kind::Loser: {
            // Earlier matches only: the bracket then cannot loop.
            const Match *from = e.match(side->match);
            // For a match not yet read the lookup gives null, so a rule naming this match or a
            // later one is refused; the comparison spells out the same limit.
            if (!from || side->match >= m.number)
                return fail(where, u"%1 names no match played before match %2"_s.arg(quoted(text)).arg(m.number));
            // Knockout matches leave the group letter unset, which is how they are told from group
            // matches here and in checkBracket().
            if (from->group != QChar())
                return fail(where, u"%1 names a group match; a group is entered by its places (\"1A\")"_s.arg(
                                       quoted(text)));
            return true;
        }
        // parseSide() never gives this kind, since a team's id is not a rule.
        case Side::Kind::Team:
            break;
        }
        return false;
    }

    // The section may be left out. The count at the end runs all the same, so a bracket with a
    // side for a third cannot go without it.
    bool readThirds(const QJsonObject &root, Edition *e)
    {
        Thirds &t = e->thirds;
        const QJsonValue v = root.value(u"thirds"_s);
        if (!v.isUndefined()) {
            const QString where = u"thirds"_s;
            if (!v.isObject())
                return fail(where, u"should be an object"_s);
            const QJsonObject o = v.toObject();
            QJsonArray columns, rows;
            if (!onlyKeys(o, where, {u"qualify", u"ranking", u"columns", u"rows", u"source"})
                || !integer(o, where, u"qualify"_s, &t.qualify, 1, 26) || !criteria(o, where, u"ranking"_s, &t.ranking)
                || !array(o, where, u"columns"_s, &columns) || !array(o, where, u"rows"_s, &rows)
                || !sources(o, where, &t.sources))
                return false;
            for (qsizetype i = 0; i < columns.size(); ++i) {
                // Anything but a whole number becomes 0, and there is no match 0, so the next test
                // refuses it.
                const int number = columns[i].toInt(0);
                const Match *m = e->match(number);
                if (!m || (m->sides[0].kind != Side::Kind::Third && m->sides[1].kind != Side::Kind::Third))
                    return fail(at(u"thirds.columns"_s, i),
                                u"match %1 has no side taken by a third (\"3ABCDF\")"_s.arg(columns[i].toVariant().toString()));
                if (t.columns.contains(number))
                    return fail(at(u"thirds.columns"_s, i), u"match %1 is given twice"_s.arg(number));
                // The order of the columns carries meaning: letter k of each row belongs to the
                // match in column k.
                t.columns.append(number);
            }
            for (qsizetype i = 0; i < rows.size(); ++i) {
                if (!rows[i].isString())
                    return fail(at(u"thirds.rows"_s, i), u"should be a text of group letters"_s);
                t.rows.append(rows[i].toString());
            }
        }
        // Compares the table with the bracket from the other direction: the loop above showed that
        // each column has a side for a third, and this one shows that each such side has a column.
        qsizetype thirdSides = 0;
        for (const Match &m : std::as_const(e->matches)) {
            for (const Side &s : m.sides) {
                if (s.kind == Side::Kind::Third) {
                    ++thirdSides;
                    if (!t.columns.contains(m.number))
                        return fail(u"thirds.columns"_s,
                                    u"match %1 has a third's side (%2) but no column"_s.arg(m.number).arg(sideText(s)));
                }
            }
        }
        if (thirdSides != t.qualify)
            return fail(v.isUndefined() ? u"thirds"_s : u"thirds.qualify"_s,
                        u"%1 thirds go through but the matches have %2 sides for them"_s.arg(t.qualify).arg(thirdSides));
        return true;
    }

    // Holds each group to a single round robin in two steps: the first refuses a pair that meets
    // again, the second looks for a pair that never met.
    bool checkRoundRobins(const Edition &e)
    {
        for (qsizetype gi = 0; gi < e.groups.size(); ++gi) {
            const Group &g = e.groups[gi];
            QHash<QString, int> met; // "a|b" with a < b -> the first match's number
            for (const Match &m : e.matches) {
                if (m.group != g.letter)
                    continue;
                // Sorting the two ids gives a pair the same key whichever team is listed first in
                // the match.
                const QString a = std::min(m.sides[0].team, m.sides[1].team);
                const QString b = std::max(m.sides[0].team, m.sides[1].team);
                const QString key = a + u'|' + b;
                // The stored number lets the message name the earlier meeting; the index into the
                // list is one less than a match's number.
                if (met.contains(key))
                    return fail(at(u"matches"_s, m.number - 1),
                                u"%1 and %2 already meet in match %3; each pair of a group meets once"_s.arg(
                                    quoted(a), quoted(b)).arg(met.value(key)));
                met.insert(key, m.number);
            }
            for (qsizetype i = 0; i < g.teams.size(); ++i) {
                // Starting at i + 1 visits a pair once and never sets a team against itself: four
                // teams give 3 + 2 + 1 = 6 pairs.
                for (qsizetype j = i + 1; j < g.teams.size(); ++j) {
                    const QString a = std::min(g.teams[i], g.teams[j]);
                    const QString b = std::max(g.teams[i], g.teams[j]);
                    if (!met.contains(a + u'|' + b))
                        return fail(at(u"groups"_s, gi), u"%1 and %2 never meet; each pair of a group meets once"_s.arg(
                                                             quoted(g.teams[i]), quoted(g.teams[j])));
                }
            }
        }
        return true;
    }

    // Makes sure the knockout matches form one tree: no place, winner or loser is used twice, and
    // a single match is left whose winner goes nowhere.
    bool checkBracket(const Edition &e)
    {
        QHash<QString, int> taken; // a rule ("1A", "W74") -> the match that first uses it
        QList<int> knockout;
        for (const Match &m : e.matches) {
            if (m.group != QChar())
                continue;
            knockout.append(m.number);
            for (int s = 0; s < 2; ++s) {
                const Side &side = m.sides[s];
                if (side.kind == Side::Kind::Third)
                    continue; // the allocation table places thirds; a group may feed several such sides
                // Comparing texts is enough, since a rule has one spelling: parseSide() takes no
                // leading zeros and no small letters. Two equal sides of the same match are caught
                // as well, because the first is entered before the second is tested.
                if (taken.contains(side.text))
                    return fail(at(at(u"matches"_s, m.number - 1) + u".sides"_s, s),
                                u"%1 already plays in match %2"_s.arg(quoted(side.text)).arg(taken.value(side.text)));
                taken.insert(side.text, m.number);
            }
        }
        if (knockout.isEmpty())
            return fail(u"matches"_s, u"no knockout match: the bracket should end in a final"_s);
        // A tree: every knockout winner goes on, but for the final's (and the match for third place).
        QList<int> ends;
        // With semi-finals 101 and 102, a match for third place 103 and a final 104 on W101 and
        // W102, the first two are taken, 103 is passed over, and 104 alone remains as an end.
        for (int number : std::as_const(knockout)) {
            // The number was taken from the list itself and its stage was checked in
            // readMatches(), so neither lookup gives null.
            const Match &m = *e.match(number);
            if (e.stage(m.stage)->thirdPlace)
                continue;
            if (!taken.contains(u"W"_s + QString::number(number)))
                ends.append(number);
        }
        // Two ends or more mean that a winner was forgotten further on, and the message lists them
        // all, because the final itself is among them.
        if (ends.size() != 1) {
            QStringList numbers;
            for (int n : std::as_const(ends))
                numbers << QString::number(n);
            return fail(u"matches"_s, u"the bracket should end in one final, but the winners of matches %1 go "
                                      u"nowhere"_s.arg(numbers.join(u", "_s)));
        }
        return true;
    }

    // Proves that the table answers each possible outcome: one row for each set of groups whose
    // thirds go through, with each third sent to a match that takes it.
    bool checkAllocation(const Edition &e)
    {
        const Thirds &t = e.thirds;
        // A section that is present needs a count of at least 1, so 0 means there is none and
        // nothing to check.
        if (t.qualify == 0)
            return true;
        if (t.qualify > e.groups.size())
            return fail(u"thirds.qualify"_s, u"more thirds than groups"_s);
        QHash<QString, qsizetype> seen; // the row's groups, sorted -> its index
        for (qsizetype i = 0; i < t.rows.size(); ++i) {
            const QString &row = t.rows[i];
            const QString where = at(u"thirds.rows"_s, i);
            // A row is read against the columns by position: with the columns 74 and 77, the row
            // "CA" sends the third of C to match 74 and the third of A to match 77.
            if (row.size() != t.columns.size())
                return fail(where, u"%1 places %2 thirds; it should place %3, one per column"_s.arg(quoted(row))
                                       .arg(row.size())
                                       .arg(t.columns.size()));
            for (qsizetype k = 0; k < row.size(); ++k) {
                if (!e.group(row[k]))
                    return fail(where, u"%1: no group %2"_s.arg(quoted(row), row[k]));
                if (row.indexOf(row[k]) != k)
                    return fail(where, u"%1 places the third of group %2 twice"_s.arg(quoted(row), row[k]));
                const Match &m = *e.match(t.columns[k]);
                const Side &side = m.sides[0].kind == Side::Kind::Third ? m.sides[0] : m.sides[1];
                // The side's own rule has the last word: a row cannot send the third of D to a
                // side written "3ABC".
                if (!side.groups.contains(row[k]))
                    return fail(where, u"%1 sends the third of group %2 to match %3, which takes thirds from %4 only"_s
                                           .arg(quoted(row), row[k])
                                           .arg(m.number)
                                           .arg(side.groups));
            }
            // The sorted letters stand for the set of groups, whatever the order of the row: "CA"
            // and "AC" share the key "AC". Two such rows would give one outcome two different
            // brackets.
            QString key = row;
            std::sort(key.begin(), key.end());
            if (seen.contains(key))
                return fail(where, u"%1 is the combination %2 of row %3 again"_s.arg(quoted(row), key)
                                       .arg(seen.value(key)));
            seen.insert(key, i);
        }
        const long long needed = combinations(static_cast<int>(e.groups.size()), t.qualify);
        // The rows that got this far are all different combinations, so the right number of them
        // means that none is missing. A search is needed only to name one that is.
        if (t.rows.size() != needed) {
            // Name the first combination without a row, in the order of the letters.
            QString letters;
            for (const Group &g : e.groups)
                letters += g.letter;
            std::sort(letters.begin(), letters.end());
            // Holds positions in the sorted letters, always rising from left to right. It starts
            // at 0, 1, 2 and so on, the first combination in alphabetical order.
            QList<int> pick(t.qualify);
            for (int k = 0; k < t.qualify; ++k)
                pick[k] = k;
            while (true) {
                QString key;
                for (int k : std::as_const(pick))
                    key += letters[k];
                if (!seen.contains(key))
                    return fail(u"thirds.rows"_s, u"no row for the thirds of groups %1"_s.arg(key));
                int k = t.qualify - 1;
                // Looks from the right for a position that can still move up; position k can go no
                // further than the number of letters minus qualify plus k. For four letters and
                // two picks the limits are 2 and 3.
                while (k >= 0 && pick[k] == letters.size() - t.qualify + k)
                    --k;
                // All positions are at their limits, so the last combination has been tried.
                if (k < 0)
                    break;
                // Moves that position up and packs the ones after it as low as they go. With ABCD
                // and two picks, AD (0, 3) becomes BC (1, 2), so no combination is skipped.
                ++pick[k];
                for (int j = k + 1; j < t.qualify; ++j)
                    pick[j] = pick[j - 1] + 1;
            }
        }
        return true;
    }
};

} // namespace

// The reverse of criterionFromName(). A value without a row in the table gives an empty text.
QString criterionName(Criterion criterion)
{
    for (const CriterionWord &w : CriterionWords) {
        if (w.criterion == criterion)
            return w.word.toString();
    }
    return {};
}

// Compares exactly, capitals included. A word that is not in the table gives nullopt, and the
// reader turns that into an error with the list of words.
std::optional<Criterion> criterionFromName(const QString &name)
{
    for (const CriterionWord &w : CriterionWords) {
        if (w.word == name)
            return w.criterion;
    }
    return std::nullopt;
}

// Returns null for an unknown id; the reader uses that both to refuse bad references and to find
// repeats before it adds an entry. The pointer leads into the edition's own list, so it does not
// outlast the edition or a change to that list.
const Team *Edition::team(const QString &id) const
{
    const auto it = std::find_if(teams.begin(), teams.end(), [&](const Team &t) { return t.id == id; });
    return it == teams.end() ? nullptr : &*it;
}

const Venue *Edition::venue(const QString &id) const
{
    const auto it = std::find_if(venues.begin(), venues.end(), [&](const Venue &v) { return v.id == id; });
    return it == venues.end() ? nullptr : &*it;
}

const Group *Edition::group(QChar letter) const
{
    const auto it = std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return g.letter == letter; });
    return it == groups.end() ? nullptr : &*it;
}

const Stage *Edition::stage(const QString &id) const
{
    const auto it = std::find_if(stages.begin(), stages.end(), [&](const Stage &s) { return s.id == id; });
    return it == stages.end() ? nullptr : &*it;
}

// Goes straight to the place, because readMatches() accepts only matches numbered from 1 without
// gaps. 0, negative numbers and numbers past the end give null; while reading, so do matches not
// yet added.
const Match *Edition::match(int number) const
{
    return number >= 1 && number <= matches.size() ? &matches[number - 1] : nullptr;
}

// Gives back either an edition or an error text. The file name goes into the messages only, so the
// bytes may come from anywhere.
ReadResult parseEdition(const QByteArray &bytes, const QString &fileName)
{
    ReadResult result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The parser reports a byte offset, which helps nobody in an editor; it is turned into a
        // line and a column first.
        result.error = fileName + u": "_s + lineAndColumn(bytes, parseError.offset) + u": "_s
                       + parseError.errorString();
        return result;
    }
    // Valid JSON may also be a list at the top level, which has no sections to read.
    if (!document.isObject()) {
        result.error = fileName + u": the file holds no JSON object"_s;
        return result;
    }
    EditionReader reader(fileName);
    Edition edition;
    // The edition may be partly filled at this point. It is left behind, and the result carries
    // the error alone.
    if (!reader.read(document.object(), &edition)) {
        result.error = reader.error();
        return result;
    }
    result.edition = std::move(edition);
    return result;
}

// The path also serves as the name in the messages, so an error says exactly which file it
// concerns. Qt resource paths starting with ":/" open in the same way as files on disk.
ReadResult readEditionFile(const QString &path)
{
    // Larger than any tournament's description: refuse before reading a stray huge file whole.
    constexpr qint64 MaxBytes = 8 * 1024 * 1024;
    QFile file(path);
    ReadResult result;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = path + u": "_s + file.errorString();
        return result;
    }
    // Tested before readAll(), which would load the whole file into memory. A file of exactly 8
    // MiB, 8388608 bytes, is still accepted.
    if (file.size() > MaxBytes) {
        result.error = path + u": larger than 8 MiB, so it cannot be an edition file"_s;
        return result;
    }
    return parseEdition(file.readAll(), path);
}

} // namespace pronosto::editions
