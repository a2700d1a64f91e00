// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editions/edition.h"
#include "editions/packed.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pronosto::editions;

namespace {

// A small edition that passes every check: three groups of three, eight teams in quarter-finals
// with the two best thirds placed by a three-row allocation table, semi-finals, third place, final.
const char BaseEdition[] = R"({
  "edition": 2099,
  "name": {"en": "Test Cup", "es": "Copa de prueba", "fr": "Coupe d'essai"},
  "title": {"en": "Test", "es": "Prueba", "fr": "Essai"},
  "sources": {"s": "made up for the test"},
  "points": {"win": 3, "draw": 1, "source": "s"},
  "tieBreaks": {"order": ["points", "goalDifference", "goalsFor", "lots"], "source": "s"},
  "stages": [
    {"id": "group", "name": {"en": "Groups"}, "groups": true, "source": "s"},
    {"id": "quarter", "name": {"en": "Quarter-finals"}, "source": "s"},
    {"id": "semi", "name": {"en": "Semi-finals"}, "source": "s"},
    {"id": "third", "name": {"en": "Third place"}, "thirdPlace": true, "source": "s"},
    {"id": "final", "name": {"en": "Final"}, "source": "s"}
  ],
  "venues": [{"id": "v", "city": {"en": "Paris"}, "stadium": {"en": "Stade"}, "timeZone": "Europe/Paris", "source": "s"}],
  "teams": [
    {"id": "a1", "name": {"en": "A one"}, "source": "s"}, {"id": "a2", "name": {"en": "A two"}, "source": "s"},
    {"id": "a3", "name": {"en": "A three"}, "source": "s"}, {"id": "b1", "name": {"en": "B one"}, "source": "s"},
    {"id": "b2", "name": {"en": "B two"}, "source": "s"}, {"id": "b3", "name": {"en": "B three"}, "source": "s"},
    {"id": "c1", "name": {"en": "C one"}, "source": "s"}, {"id": "c2", "name": {"en": "C two"}, "source": "s"},
    {"id": "c3", "name": {"en": "C three"}, "source": "s"}
  ],
  "groups": [
    {"letter": "A", "teams": ["a1", "a2", "a3"], "source": "s"},
    {"letter": "B", "teams": ["b1", "b2", "b3"], "source": "s"},
    {"letter": "C", "teams": ["c1", "c2", "c3"], "source": "s"}
  ],
  "matches": [
    {"number": 1, "stage": "group", "group": "A", "sides": ["a1", "a2"], "kickoff": "2099-06-01T18:00Z", "venue": "v", "source": "s"},
    {"number": 2, "stage": "group", "group": "A", "sides": ["a3", "a1"], "kickoff": "2099-06-02T18:00Z", "venue": "v", "source": "s"},
    {"number": 3, "stage": "group", "group": "A", "sides": ["a2", "a3"], "kickoff": "2099-06-03T18:00Z", "venue": "v", "source": "s"},
    {"number": 4, "stage": "group", "group": "B", "sides": ["b1", "b2"], "kickoff": "2099-06-01T20:00Z", "venue": "v", "source": "s"},
    {"number": 5, "stage": "group", "group": "B", "sides": ["b3", "b1"], "kickoff": "2099-06-02T20:00Z", "venue": "v", "source": "s"},
    {"number": 6, "stage": "group", "group": "B", "sides": ["b2", "b3"], "kickoff": "2099-06-03T20:00Z", "venue": "v", "source": "s"},
    {"number": 7, "stage": "group", "group": "C", "sides": ["c1", "c2"], "kickoff": "2099-06-01T22:00Z", "venue": "v", "source": "s"},
    {"number": 8, "stage": "group", "group": "C", "sides": ["c3", "c1"], "kickoff": "2099-06-02T22:00Z", "venue": "v", "source": "s"},
    {"number": 9, "stage": "group", "group": "C", "sides": ["c2", "c3"], "kickoff": "2099-06-03T22:00Z", "venue": "v", "source": "s"},
    {"number": 10, "stage": "quarter", "sides": ["1A", "3BC"], "kickoff": "2099-06-05T18:00Z", "venue": "v", "source": "s"},
    {"number": 11, "stage": "quarter", "sides": ["2B", "2C"], "kickoff": "2099-06-05T20:00Z", "venue": "v", "source": "s"},
    {"number": 12, "stage": "quarter", "sides": ["1B", "3AC"], "kickoff": "2099-06-06T18:00Z", "venue": "v", "source": "s"},
    {"number": 13, "stage": "quarter", "sides": ["1C", "2A"], "kickoff": "2099-06-06T20:00Z", "venue": "v", "source": "s"},
    {"number": 14, "stage": "semi", "sides": ["W10", "W11"], "kickoff": "2099-06-08T18:00Z", "venue": "v", "source": "s"},
    {"number": 15, "stage": "semi", "sides": ["W12", "W13"], "kickoff": "2099-06-08T20:00Z", "venue": "v", "source": "s"},
    {"number": 16, "stage": "third", "sides": ["L14", "L15"], "kickoff": "2099-06-10T18:00Z", "venue": "v", "source": "s"},
    {"number": 17, "stage": "final", "sides": ["W14", "W15"], "kickoff": "2099-06-11T18:00Z", "venue": "v", "source": "s"}
  ],
  "thirds": {"qualify": 2, "ranking": ["points", "goalDifference"], "columns": [10, 12], "rows": ["BA", "CA", "BC"],
             "source": "s"}
})";

// Reads a fragment of JSON such as 6 or "a1" by wrapping it in a list, because a QJsonDocument
// holds a list or an object, not a bare value. The fragment is then the list's first element. Text
// that does not parse gives an undefined value rather than an error, so the fragments in the
// tables must be valid JSON.
QJsonValue parsedValue(const QString &json)
{
    return QJsonDocument::fromJson((u"["_s + json + u"]"_s).toUtf8()).array().at(0);
}

// Sets (or, for a null value, removes) the value at a path such as "groups/0/teams/1"; a path
// ending in "+" appends to a list.
QJsonValue changed(const QJsonValue &node, QStringList path, const QJsonValue &value)
{
    // Each call uses up one step of the path, so the path must not be empty on entry. Splitting a
    // string at slashes gives at least one step, which is enough.
    const QString head = path.takeFirst();
    // Qt's JSON values are copied, not shared by reference: every level changes its own copy and
    // returns it, and the caller stores it back. For "groups/0/teams/1" the new team goes into the
    // copied list of teams, that list into group 0, that group into the groups, and these into the
    // root.
    if (node.isArray()) {
        QJsonArray array = node.toArray();
        // This must come before the step is read as a number, because toInt would turn "+" into 0
        // and the first element would be replaced instead of a new one added.
        if (head == u"+"_s) {
            array.append(value);
            return array;
        }
        const int index = head.toInt();
        if (path.isEmpty()) {
            // A null value is the signal to remove, so these helpers cannot write a JSON null into
            // an edition. Removing an element moves the later ones down by one, which matters to
            // any further change of the same list.
            if (value.isNull())
                array.removeAt(index);
            else
                array[index] = value;
        } else {
            array[index] = changed(array.at(index), path, value);
        }
        return array;
    }
    // Anything that is neither a list nor an object becomes an empty object here, so a path may
    // name keys that are not there yet. That is how "matches/0/result" adds a result to a match
    // that has none.
    QJsonObject object = node.toObject();
    if (path.isEmpty()) {
        if (value.isNull())
            object.remove(head);
        else
            object[head] = value;
    } else {
        object[head] = changed(object.value(head), path, value);
    }
    return object;
}

// One edit of the base edition, given as text so that the tables below can be read beside the JSON
// they change.
struct Change
{
    // Steps separated by slashes: keys for objects, indexes from 0 for lists. Index 9 in
    // "matches/9/stage" is therefore match number 10.
    const char *path;
    const char *json; // nullptr removes the key or element
};

struct BrokenCase
{
    const char *name;
    // The list only refers to its elements. They last because the cases stand in a table at
    // namespace level, so a case built elsewhere must not outlive the statement that gives it its
    // changes.
    std::initializer_list<Change> changes;
    // The full text, compared exactly. Its beginning, test.json, is the name that the test hands
    // to parseEdition, not a file on disk.
    const char *error;
};

// Each broken file and the one error it gets, as `--check-edition` prints it.
const BrokenCase BrokenCases[] = {
    {"missing section", {{"venues", nullptr}}, "test.json: venues: missing"},
    {"unknown key", {{"teams/0/colour", "\"red\""}}, "test.json: teams[0].colour: unknown key"},
    {"fact without source", {{"teams/0/source", nullptr}},
     "test.json: teams[0].source: missing: every fact names where it was read"},
    {"source not listed", {{"groups/1/source", "\"wiki\""}}, "test.json: groups[1].source: \"wiki\" is not in sources"},
    {"team id twice", {{"teams/1/id", "\"a1\""}}, "test.json: teams[1].id: team \"a1\" is given twice"},
    {"unknown team in a group", {{"groups/0/teams/2", "\"x9\""}}, "test.json: groups[0].teams[2]: no team \"x9\" in teams"},
    {"team in two groups", {{"groups/1/teams/0", "\"a1\""}},
     "test.json: groups[1].teams[0]: team \"a1\" is already in group A"},
    {"team in no group", {{"teams/+", R"({"id": "d1", "name": {"en": "D one"}, "source": "s"})"}},
     "test.json: teams[9]: team \"d1\" is in no group"},
    {"group letter twice", {{"groups/1/letter", "\"A\""}}, "test.json: groups[1].letter: group A is given twice"},
    {"numbers with a gap", {{"matches/4/number", "6"}},
     "test.json: matches[4].number: should be 5: matches are numbered from 1 without gaps, in the order of the list"},
    {"side not of the group", {{"matches/0/sides/1", "\"b1\""}}, "test.json: matches[0].sides[1]: no team \"b1\" in group A"},
    {"pair meets twice", {{"matches/2/sides", R"(["a1", "a2"])"}},
     "test.json: matches[2]: \"a1\" and \"a2\" already meet in match 1; each pair of a group meets once"},
    {"pair never meets",
     {{"teams/+", R"({"id": "a4", "name": {"en": "A four"}, "source": "s"})"}, {"groups/0/teams/+", "\"a4\""}},
     "test.json: groups[0]: \"a1\" and \"a4\" never meet; each pair of a group meets once"},
    {"unknown stage", {{"matches/9/stage", "\"round32\""}}, "test.json: matches[9].stage: no stage \"round32\" in stages"},
    {"unknown venue", {{"matches/0/venue", "\"nowhere\""}}, "test.json: matches[0].venue: no venue \"nowhere\" in venues"},
    {"kick-off not in UTC", {{"matches/0/kickoff", "\"2099-06-01T13:00-06:00\""}},
     "test.json: matches[0].kickoff: \"2099-06-01T13:00-06:00\" is no UTC time like 2026-06-11T19:00Z"},
    {"unknown time zone", {{"venues/0/timeZone", "\"Mars/Olympus\""}},
     "test.json: venues[0].timeZone: \"Mars/Olympus\" is no IANA time zone known here"},
    {"rule of an unknown group", {{"matches/10/sides/0", "\"2D\""}},
     "test.json: matches[10].sides[0]: \"2D\" names no group of the file"},
    {"place a group does not have", {{"matches/10/sides/0", "\"4B\""}},
     "test.json: matches[10].sides[0]: group B has no place 4"},
    {"not a rule", {{"matches/10/sides/0", "\"B2\""}},
     "test.json: matches[10].sides[0]: \"B2\" is no rule: a group place (\"1A\", \"2B\"), a third from groups "
     "(\"3ABCDF\"), a winner (\"W74\") or a loser (\"L101\")"},
    {"winner of a later match", {{"matches/13/sides/0", "\"W15\""}},
     "test.json: matches[13].sides[0]: \"W15\" names no match played before match 14"},
    {"winner of a group match", {{"matches/13/sides/0", "\"W3\""}},
     "test.json: matches[13].sides[0]: \"W3\" names a group match; a group is entered by its places (\"1A\")"},
    {"winner going on twice", {{"matches/14/sides/0", "\"W10\""}},
     "test.json: matches[14].sides[0]: \"W10\" already plays in match 14"},
    {"bracket without one final", {{"matches/16/sides/1", "\"3A\""}},
     "test.json: matches: the bracket should end in one final, but the winners of matches 15, 17 go nowhere"},
    {"third place not played by losers", {{"matches/15/sides", R"(["2A", "3AB"])"}},
     "test.json: matches[15].sides: the match for third place is played by losers (\"L61\")"},
    {"unknown tie-break", {{"tieBreaks/order/1", "\"goalAverage\""}},
     "test.json: tieBreaks.order[1]: \"goalAverage\" is no criterion (one of points, goalDifference, goalsFor, "
     "headToHeadPoints, headToHeadGoalDifference, headToHeadGoalsFor, headToHeadAgain, fairPlay, worldRanking, "
     "lots)"},
    {"unknown procedure", {{"tieBreaks/procedure", "\"random\""}},
     "test.json: tieBreaks.procedure: \"random\" is no procedure (inTurn or exchanges)"},
    {"exchanges with lots", {{"tieBreaks/procedure", "\"exchanges\""}},
     "test.json: tieBreaks.order: the exchanges take points first, the other overall criteria, then head-to-head "
     "criteria only"},
    {"exchanges with head-to-head first",
     {{"tieBreaks/procedure", "\"exchanges\""}, {"tieBreaks/order", R"(["points", "headToHeadPoints", "goalDifference"])"}},
     "test.json: tieBreaks.order: the exchanges take points first, the other overall criteria, then head-to-head "
     "criteria only"},
    {"thirds that do not add up", {{"thirds/qualify", "3"}},
     "test.json: thirds.qualify: 3 thirds go through but the matches have 2 sides for them"},
    {"allocation row placing a third twice", {{"thirds/rows/2", "\"BB\""}},
     "test.json: thirds.rows[2]: \"BB\" places the third of group B twice"},
    {"allocation row outside a slot's groups", {{"thirds/rows/0", "\"AB\""}},
     "test.json: thirds.rows[0]: \"AB\" sends the third of group A to match 10, which takes thirds from BC only"},
    {"allocation row of the wrong length", {{"thirds/rows/0", "\"B\""}},
     "test.json: thirds.rows[0]: \"B\" places 1 thirds; it should place 2, one per column"},
    {"allocation combination twice", {{"thirds/rows/2", "\"CA\""}},
     "test.json: thirds.rows[2]: \"CA\" is the combination AC of row 1 again"},
    {"allocation combination missing", {{"thirds/rows/2", nullptr}},
     "test.json: thirds.rows: no row for the thirds of groups BC"},
    {"column without a third", {{"thirds/columns/1", "11"}},
     "test.json: thirds.columns[1]: match 11 has no side taken by a third (\"3ABCDF\")"},
    {"result without its source", {{"matches/0/result", R"({"score": [1, 0]})"}},
     "test.json: matches[0].result.source: missing: every fact names where it was read"},
    {"score below zero", {{"matches/0/result", R"({"score": [1, -1], "source": "s"})"}},
     "test.json: matches[0].result.score: should be two whole numbers from 0 to 99, the first side's first"},
    {"shoot-out written into the score", {{"matches/16/result", R"({"score": [3, 3, 4, 2], "source": "s"})"}},
     "test.json: matches[16].result.score: should be two whole numbers from 0 to 99, the first side's first"},
    {"shoot-out in a group match", {{"matches/0/result", R"({"score": [1, 1], "penalties": [4, 3], "source": "s"})"}},
     "test.json: matches[0].result.penalties: a group match has no shoot-out"},
    {"shoot-out after a match won", {{"matches/9/result", R"({"score": [2, 1], "penalties": [4, 3], "source": "s"})"}},
     "test.json: matches[9].result.penalties: only a knockout match left level goes to penalties; this one ended 2-1"},
    {"knockout match left level without its shoot-out", {{"matches/16/result", R"({"score": [3, 3], "source": "s"})"}},
     "test.json: matches[16].result.penalties: missing: a knockout match left level (3-3) was decided on penalties"},
    {"shoot-out that decides nothing",
     {{"matches/16/result", R"({"score": [3, 3], "penalties": [4, 4], "source": "s"})"}},
     "test.json: matches[16].result.penalties: 4-4 decides nothing; the two should differ"},
    {"shoot-out under a misspelt key", {{"matches/16/result", R"({"score": [3, 3], "penalty": [4, 2], "source": "s"})"}},
     "test.json: matches[16].result.penalty: unknown key"},
};

// Applies the changes in the order given, each to the result of the one before, so a list that has
// just grown by "+" can be addressed by a later change. The JSON is then printed anew with Qt's
// own layout and key order, so line numbers in the result do not correspond to those of the base
// text.
QByteArray editedEdition(std::initializer_list<Change> changes)
{
    QJsonValue root = QJsonDocument::fromJson(BaseEdition).object();
    for (const Change &change : changes) {
        // A missing json pointer is turned into a null value here, which is what makes changed()
        // remove the key or element.
        root = changed(root, QString::fromUtf8(change.path).split(u'/'),
                       change.json ? parsedValue(QString::fromUtf8(change.json)) : QJsonValue());
    }
    return QJsonDocument(root.toObject()).toJson();
}

QByteArray brokenEdition(const BrokenCase &c)
{
    return editedEdition(c.changes);
}

// The round of 32's third-placed sides of 2026 by the group winner they meet, as the allocation
// table's columns are usually printed: 1A 1B 1D 1E 1G 1I 1K 1L.
const QChar WinnerColumns[] = {u'A', u'B', u'D', u'E', u'G', u'I', u'K', u'L'};

// The group winner a match's other side names ("1E" in 1E v 3ABCDF).
QChar winnerMet(const Match &m)
{
    // Takes the side that is not the third, whichever way round the file writes the match. For 1E
    // against 3ABCDF the first side is no third, so it is taken and gives E. A side that is not a
    // group winner gives the null character, which equals none of the winner columns.
    const Side &other = m.sides[0].kind == Side::Kind::Third ? m.sides[1] : m.sides[0];
    return other.kind == Side::Kind::GroupPlace && other.place == 1 ? other.group : QChar();
}

Edition builtIn(int id)
{
    const ReadResult read = readEditionFile(u":/editions/%1.json"_s.arg(id));
    // A function that returns a value cannot use QVERIFY, which leaves with a bare return. Without
    // the edition the tests that call this have nothing to check, so the whole test program stops
    // with the reader's message.
    if (!read.edition)
        qFatal("%s", qPrintable(read.error));
    return *read.edition;
}

} // namespace

// The tests share no state and can run in any order. Some read the editions built into the
// program; the others start from the small base edition, whole or with a few edits, so that a
// failure points to one rule of the reader. The 2026 allocation table is tested twice: once for
// its shape, over every row, and once against rows copied by hand, because a table can have the
// right shape and still send thirds to the wrong matches.
class TestEditions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shippedFilesPassTheCheck_data();
    void shippedFilesPassTheCheck();
    void packedBytesOutOfShapeAreNoEdition();
    void brokenFilesGetTheirError_data();
    void brokenFilesGetTheirError();
    void notJsonNamesTheLine();
    void resultsAreRead();
    void allocation2026Invariants();
    void allocation2026RowsByHand_data();
    void allocation2026RowsByHand();
    void userFolderBadFilesAreSkipped();
};

void TestEditions::shippedFilesPassTheCheck_data()
{
    QTest::addColumn<QString>("path");
    // The rows come from the files found in the resources, so an edition added there is tested
    // without a change here.
    const QStringList files = QDir(u":/editions"_s).entryList({u"*.json"_s}, QDir::Files, QDir::Name);
    // A file dropped from the resources would otherwise just mean one row fewer, and nobody would
    // notice.
    QVERIFY(files.contains(u"2002.json"_s) && files.contains(u"2022.json"_s) && files.contains(u"2026.json"_s));
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << u":/editions/"_s + name;
}

void TestEditions::shippedFilesPassTheCheck()
{
    QFETCH(QString, path);
    const ReadResult read = readEditionFile(path);
    QVERIFY2(read.edition, qPrintable(read.error));
    // The file is named after its edition, which is how a user finds it.
    QCOMPARE(QString::number(read.edition->id) + u".json"_s, QFileInfo(path).fileName());

    // What the program reads of it is its packed form: every fact of the file, none other.
    QFile packedFile(u":/editions/packed/%1.bin"_s.arg(read.edition->id));
    QVERIFY(packedFile.open(QIODevice::ReadOnly));
    const QByteArray packed = packedFile.readAll();
    const std::optional<Edition> unpacked = unpackEdition(packed);
    QVERIFY(unpacked);
    // Packing serves as the comparison of two editions: equal bytes mean that every fact the
    // packed form carries is equal. The left side comes from the packed file, the right side from
    // the JSON.
    QCOMPARE(packEdition(*unpacked), packEdition(*read.edition));
    // Given a number, loadCatalogue returns that edition alone. Its packed bytes must equal the
    // shipped packed file exactly, so a JSON file edited without renewing its packed form fails
    // here.
    const Catalogue one = loadCatalogue(read.edition->id);
    QVERIFY(one.errors.isEmpty());
    QCOMPARE(one.editions.size(), 1);
    QCOMPARE(packEdition(one.editions.constFirst()), packed);
    // Bytes that are not all there, or of another layout, are no edition: the JSON is read instead.
    QVERIFY(!unpackEdition(packed.first(packed.size() - 1)));
    // One byte too many must be refused as well as one too few: the edition has to end exactly
    // where the bytes end.
    QVERIFY(!unpackEdition(packed + '\0'));
    QByteArray otherLayout = packed;
    // A change to this byte alone must be enough for a refusal, although all the facts after it
    // are intact.
    otherLayout[7] = char(otherLayout[7] + 1);
    QVERIFY(!unpackEdition(otherLayout));
}

// The packed form is read straight from its bytes: bytes cut anywhere are no edition (the JSON file
// is read instead), and a count or a length made huge at any place reads nothing outside them.
void TestEditions::packedBytesOutOfShapeAreNoEdition()
{
    // The base edition is small, which matters because the loops below unpack it once for each
    // possible length and once for nearly each position.
    const ReadResult base = parseEdition(BaseEdition, u"test.json"_s);
    QVERIFY2(base.edition, qPrintable(base.error));
    const QByteArray packed = packEdition(*base.edition);
    QVERIFY(unpackEdition(packed));
    // Runs from no bytes at all to one byte short of the whole. The full length is left out, since
    // the line above requires it to be accepted.
    for (qsizetype size = 0; size < packed.size(); ++size)
        QVERIFY2(!unpackEdition(packed.first(size)), qPrintable(u"cut to %1 bytes"_s.arg(size)));
    // Four 0xFF bytes at each place: a length or a count of four thousand million, or a null text.
    // What is still read as an edition packs to what it was read as.
    for (qsizetype at = 8; at + 4 <= packed.size(); ++at) {
        QByteArray bytes = packed;
        bytes.replace(at, 4, QByteArray(4, '\xff'));
        // Both outcomes are allowed, a refusal or an edition, because some damage still leaves
        // readable values. The result is compared with its own second packing and not with the
        // damaged bytes, which need not be the form that packEdition would write.
        if (const std::optional<Edition> read = unpackEdition(bytes))
            QCOMPARE(packEdition(*unpackEdition(packEdition(*read))), packEdition(*read));
    }
}

void TestEditions::brokenFilesGetTheirError_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    // The unedited base must pass first. If it had an error of its own, the rows could report that
    // one instead of the error they were made for.
    const ReadResult base = parseEdition(BaseEdition, u"test.json"_s);
    QVERIFY2(base.edition, qPrintable(base.error));
    for (const BrokenCase &c : BrokenCases)
        QTest::newRow(c.name) << brokenEdition(c) << QString::fromUtf8(c.error);
}

void TestEditions::brokenFilesGetTheirError()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const ReadResult read = parseEdition(bytes, u"test.json"_s);
    QVERIFY(!read.edition);
    // The reader gives one error, so the order of its checks matters when a change breaks several
    // rules. Removing the venues also leaves every match with an unknown venue, yet the message
    // must be the one about the missing section.
    QCOMPARE(read.error, error);
}

void TestEditions::notJsonNamesTheLine()
{
    // A stray word on the third line: Qt's parser stops one character into it (column 4).
    const ReadResult read = parseEdition("{\n  \"edition\": 2099,\n  oops\n}\n", u"test.json"_s);
    QVERIFY(!read.edition);
    QCOMPARE(read.error, u"test.json: line 3, column 4: unterminated object"_s);
    // This text is valid JSON, only not an object, so there is no line or column to report. The
    // name at the start is again the one passed in.
    QCOMPARE(parseEdition("[1, 2]", u"x.json"_s).error, u"x.json: the file holds no JSON object"_s);
}

void TestEditions::resultsAreRead()
{
    // A group match may end level with no shoot-out; a knockout match left level has one. Scores
    // keep the file's side order.
    const ReadResult read = parseEdition(
        editedEdition({{"matches/0/result", R"({"score": [2, 2], "source": "s"})"},
                       {"matches/10/result", R"({"score": [0, 3], "source": ["s"]})"},
                       {"matches/16/result", R"({"score": [1, 1], "penalties": [5, 4], "source": "s"})"}}),
        u"test.json"_s);
    QVERIFY2(read.edition, qPrintable(read.error));
    const Edition &e = *read.edition;
    // match() takes the match number, counted from 1, while the paths above use the index, counted
    // from 0. The result put at "matches/0" is thus match 1, the one at "matches/10" match 11 and
    // the one at "matches/16" match 17.
    QVERIFY(e.match(1)->result && !e.match(1)->result->penalties);
    QCOMPARE(e.match(1)->result->score[0], 2);
    QCOMPARE(e.match(1)->result->score[1], 2);
    QVERIFY(e.match(11)->result && !e.match(11)->result->penalties);
    QCOMPARE(e.match(11)->result->score[0], 0);
    QCOMPARE(e.match(11)->result->score[1], 3);
    // This result gave its source as a list and the other two as a plain string. Both ways of
    // writing it must be accepted, and the sources are kept as a list.
    QCOMPARE(e.match(11)->result->sources, QStringList{u"s"_s});
    QVERIFY(e.match(17)->result && e.match(17)->result->penalties);
    // The parentheses are needed because QCOMPARE is a macro, and braces do not stop the comma
    // between 5 and 4 from splitting its arguments.
    QCOMPARE(*e.match(17)->result->penalties, (std::array<int, 2>{5, 4}));
    QVERIFY(!e.match(2)->result); // not played yet
}

void TestEditions::allocation2026Invariants()
{
    // Checked here on its own, not through the reader's checks: every row places eight distinct
    // thirds, each in a slot whose allowed groups hold its group, and no combination is missing
    // or repeated.
    const Edition e = builtIn(2026);
    QCOMPARE(e.thirds.qualify, 8);
    QCOMPARE(e.thirds.columns.size(), 8);
    QSet<QString> combinations;
    for (const QString &row : e.thirds.rows) {
        QCOMPARE(row.size(), 8);
        for (qsizetype k = 0; k < row.size(); ++k) {
            // Eight letters that each occur once in a row of eight are eight different groups, so
            // no third is placed twice.
            QCOMPARE(row.count(row[k]), 1);
            // Letter k of a row goes to the match in column k. In the base edition, with columns
            // 10 and 12, the row "BA" sends the third of B to match 10 and the third of A to match
            // 12.
            const Match *m = e.match(e.thirds.columns[k]);
            QVERIFY(m);
            const Side &third = m->sides[1].kind == Side::Kind::Third ? m->sides[1] : m->sides[0];
            // If neither side were a third, the line above would have fallen back on the first
            // side. This check catches that before its groups are used.
            QCOMPARE(third.kind, Side::Kind::Third);
            QVERIFY2(third.groups.contains(row[k]), qPrintable(row));
        }
        QString key = row;
        // Sorting drops the placement and keeps only which groups the thirds come from, so "BA"
        // and "AB" would count as the same combination.
        std::sort(key.begin(), key.end());
        combinations.insert(key);
    }
    // C(12, 8) combinations of the twelve groups, each with its own row.
    QCOMPARE(combinations.size(), e.thirds.rows.size());
    // 12 x 11 x 10 x 9 / 24 = 495 ways to leave four of the twelve groups out. As the set has as
    // many entries as the table has rows, no combination is repeated, and with 495 of them none is
    // missing.
    QCOMPARE(combinations.size(), 495);
}

void TestEditions::allocation2026RowsByHand_data()
{
    // Must be in alphabetical order, because the test looks for it among the sorted letters of
    // each row.
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("opponents"); // of the winners of A, B, D, E, G, I, K and L
    // Read by hand in the regulations' table as two public copies give it (docs/editions.md).
    QTest::newRow("option 1: E F G H I J K L") << u"EFGHIJKL"_s << u"EJIFHGLK"_s;
    QTest::newRow("option 33: C D E F H I K L") << u"CDEFHIKL"_s << u"CEIDHFLK"_s;
    QTest::newRow("option 77: B D E F G H J L") << u"BDEFGHJL"_s << u"HGBDJFLE"_s;
    QTest::newRow("option 126: B C D F G H J L") << u"BCDFGHJL"_s << u"CGBDHFLJ"_s;
    QTest::newRow("option 495: A B C D E F G H") << u"ABCDEFGH"_s << u"HGBCAFDE"_s;
}

void TestEditions::allocation2026RowsByHand()
{
    QFETCH(QString, groups);
    QFETCH(QString, opponents);
    const Edition e = builtIn(2026);
    // The row is found by its combination of groups, not by its position, so the option numbers in
    // the row names are labels only. The sorting is done on a copy, which leaves the row's own
    // order for the comparison below.
    const auto row = std::find_if(e.thirds.rows.begin(), e.thirds.rows.end(), [&](const QString &r) {
        QString key = r;
        std::sort(key.begin(), key.end());
        return key == groups;
    });
    QVERIFY(row != e.thirds.rows.end());
    for (int w = 0; w < 8; ++w) {
        // The column whose match puts a third against this group winner.
        qsizetype column = -1;
        for (qsizetype k = 0; k < e.thirds.columns.size(); ++k) {
            // The file's columns follow its own order of matches, not that of the winners, so the
            // link has to go through the match: the winner playing there tells which column
            // belongs to it.
            if (winnerMet(*e.match(e.thirds.columns[k])) == WinnerColumns[w])
                column = k;
        }
        // Still -1 if no match in the columns has this winner facing a third, and then there is no
        // letter to compare.
        QVERIFY(column >= 0);
        QCOMPARE(row->at(column), opponents.at(w));
    }
}

void TestEditions::userFolderBadFilesAreSkipped()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // QVERIFY returns from the lambda only: the failure is recorded and the test goes on. The file
    // is closed when the lambda ends, so its bytes are written out before loadCatalogue reads the
    // folder.
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(u"good.json"_s, BaseEdition);
    // The first case must remain the one without venues, since the error expected at the end of
    // this test is written for it.
    write(u"bad.json"_s, brokenEdition(BrokenCases[0]));
    QByteArray again = BaseEdition;
    // Only the edition's number changes, so the file is valid in itself and can be refused for
    // nothing but the clash with the built-in 2026.
    again.replace("\"edition\": 2099", "\"edition\": 2026");
    write(u"again.json"_s, again);
    // Without the .json ending it is passed over in silence: it appears neither among the editions
    // nor among the errors.
    write(u"notes.txt"_s, "not an edition");

    const Catalogue catalogue = loadCatalogue(folder.path());
    QList<int> ids;
    for (const Edition &e : catalogue.editions)
        ids << e.id;
    // Built-in editions and the good user file come in one list, ordered by year. 2026 appears
    // once, as the user's second one was left out.
    QCOMPARE(ids, (QList<int>{2002, 2022, 2026, 2099}));
    // The errors follow the order of the file names, not the order of writing, and each begins
    // with the full path of its file.
    QCOMPARE(catalogue.errors,
             (QStringList{folder.filePath(u"again.json"_s) + u": edition 2026 is already built in; this file is left out"_s,
                          folder.filePath(u"bad.json"_s) + u": venues: missing"_s}));
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc file has to be
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestEditions)
#include "test_editions.moc"
