// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoring/pool.h"

#include "lang/translator.h"
#include "model/tournament.h"
#include "outputs/printable.h"
#include "persistence/editionresults.h"
#include "persistence/inidocument.h"
#include "persistence/resultsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace pronosto::scoring {

namespace {

// Scoring reads boxes and names only: the captions, hints and colours a language gives a window
// are dropped.
class NoLanguageView : public lang::LanguageView
{
public:
    void setWindowTitle(const QString &) override {}
    void setText(const QString &, const QString &) override {}
    void setHint(const QString &, const QString &) override {}
    void HighlightFavoriteTeam() override {}
};

// The apostrophe goes in before the quoting, so it ends up inside the quotes. Commas, quotes and
// line breaks force quoting, with inner quotes doubled: A "B", C becomes "A ""B"", C".
QString csvField(const QString &cell)
{
    // A leading apostrophe is what spreadsheets themselves use to mark a cell as text.
    const QString text = outputs::looksLikeFormula(cell) ? u'\'' + cell : cell;
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

// The cells of one row as text, shared by poolText and poolCsv so both show the same figures.
struct Columns
{
    QString rank, name, points, exact, goalDifference, outcome, teams;
};

Columns columnsOf(const PoolEntry &e)
{
    // Filled by position, so the order here must follow the order of the fields in Columns.
    return {QString::number(e.rank),
            e.name,
            QString::number(e.card.points),
            QString::number(e.card.exact),
            QString::number(e.card.goalDifference),
            QString::number(e.card.outcome),
            QString::number(e.card.teamsReached)};
}

} // namespace

QString actualResultsPath()
{
    // The leading :/ names a file in Qt's resource system, so it is found whatever the working
    // directory.
    return u":/results/actual-results-2002.ini"_s;
}

namespace {

// Whether a file read as a first run has any section of a results file; asked of those files only,
// so a pool of saved predictions reads each file once.
bool holdsResultsSection(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // unreadable: the first run it read as says so
    IniDocument ini;
    // Reads at most MaxResultsFileSize bytes, however long the file is.
    ini.load(file.read(MaxResultsFileSize));
    return ResultsFile::holdsResultsSection(ini);
}

// Fills the caller's tournament and preferences and says how the reading ended. loadResults makes
// facts only when the answer is None.
LoadProblem readInto(const QString &path, Tournament &tournament, Preferences &preferences,
                     const std::function<void(const QString &)> &modelError)
{
    // Tested first, so that a missing path or a directory is told as Missing and not taken for a
    // first run.
    if (!QFileInfo(path).isFile())
        return LoadProblem::Missing;
    NoLanguageView view;
    // The C locale keeps the reading independent of the settings of the machine it runs on.
    lang::Translator translator(preferences, tournament, view, lang::DateTimeForms(QLocale::c()));
    // Connected before ReadAll, or the errors raised while reading would be lost. An empty
    // std::function throws when called, hence the test. With the tournament as context, the
    // connection ends when the tournament does.
    if (modelError)
        QObject::connect(&tournament, &Tournament::errorRaised, &tournament, modelError);
    ResultsFile file(translator);
    file.setPath(path);
    file.setOnlyRead(true);
    // What the file holds that could not be read is told like a box that holds no number; a file
    // too large to read is the caller's to tell (LoadProblem::TooLarge).
    QStringList told;
    file.setErrorReporter([&told](const QString &message) { told << message; });
    const ReadOutcome outcome = file.ReadAll();
    // This return and the next drop the messages gathered in `told`: the problem code alone tells
    // the caller what happened.
    if (outcome == ReadOutcome::Refused)
        return LoadProblem::TooLarge;
    if (outcome == ReadOutcome::OtherEdition)
        return LoadProblem::OtherEdition;
    if (modelError) {
        for (const QString &message : std::as_const(told))
            modelError(message);
    }
    if (outcome == ReadOutcome::Loaded)
        return LoadProblem::None;
    // Reached when the file was neither loaded nor turned away; a second look separates a results
    // file without predictions in it from a file that is no results file.
    return holdsResultsSection(path) ? LoadProblem::FirstRun : LoadProblem::NoPredictions;
}

} // namespace

LoadedFile loadResults(const QString &path, const std::function<void(const QString &)> &modelError)
{
    LoadedFile loaded;
    // The tournament is local to the call, so loadResultsFiles can run several calls at once
    // without sharing one.
    Tournament tournament;
    loaded.problem = readInto(path, tournament, loaded.preferences, modelError);
    // On any other outcome the facts keep their initial values.
    if (loaded.problem == LoadProblem::None)
        loaded.facts = factsOf(tournament);
    return loaded;
}

namespace {

// Runs work(i) for i in 0..count - 1, spread over the processor's cores: reading a file is nearly
// all of the time a pool takes, and every file stands alone.
template<typename Work>
void onEveryCore(qsizetype count, const Work &work)
{
    // The shared counter hands out each index once, and a quick thread simply takes more of them.
    // Since calls overlap, work(i) must touch nothing that another index writes, and must not
    // throw, as an exception leaving a std::thread ends the program.
    std::atomic<qsizetype> next = 0;
    const auto run = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            work(i);
    };
    // The calling thread works too, hence the - 1. Eight cores and three files give min(8, 3) - 1
    // = 2 helpers; no files give -1, and the loop starts none.
    const qsizetype helpers = std::min<qsizetype>(QThread::idealThreadCount(), count) - 1;
    std::vector<std::thread> threads;
    for (qsizetype k = 0; k < helpers; ++k)
        threads.emplace_back(run);
    run();
    // The helpers use `next` and `work` by reference, so they must all have finished before this
    // function returns.
    for (std::thread &thread : threads)
        thread.join();
}

} // namespace

std::vector<ReadFile> loadResultsFiles(const QStringList &paths)
{
    // Sized in full beforehand: each thread writes only its own element, nothing is reallocated
    // under the references held below, and the results keep the order of the paths.
    std::vector<ReadFile> read(static_cast<size_t>(paths.size()));
    onEveryCore(paths.size(), [&](qsizetype i) {
        ReadFile &file = read[static_cast<size_t>(i)];
        file.loaded = loadResults(paths[i], [&file](const QString &message) { file.modelErrors << message; });
    });
    return read;
}

// Sorts out the files that cannot be scored first, from the least readable to the merely
// different, and builds a tournament only for a file of the wanted edition.
EditionReadFile loadEditionFile(const QString &path, const editions::Edition &edition)
{
    EditionReadFile file;
    const results::EditionFile read = results::readEditionResults(path, {edition});
    file.editionId = read.editionId;
    // An error that comes with an edition number does not stop here; the comparison of editions
    // below decides.
    if (!read.error.isEmpty() && read.editionId <= 0) {
        // No file, or one that is no results file.
        file.problem = LoadProblem::Missing;
        file.error = read.error;
        return file;
    }
    if (read.editionId == results::FirstEdition) {
        // No Edition entry makes a 2002 file only where there is a results file at all.
        IniDocument ini;
        // Uses the content already read, so the file is not opened again.
        ini.load(read.content);
        if (!ResultsFile::holdsResultsSection(ini)) {
            file.problem = LoadProblem::NoPredictions;
            return file;
        }
    }
    // A real 2002 file also ends here when another edition is being scored.
    if (read.editionId != edition.id) {
        file.problem = LoadProblem::OtherEdition;
        return file;
    }
    EditionTournament tournament(edition);
    // The boxes must be in place before problems() and editionFacts are asked, as both speak of
    // what was entered.
    tournament.setBoxes(read.boxes);
    file.modelErrors = tournament.problems();
    // Refused scheme values are reported beside the box errors but do not stop the file: its facts
    // are still made.
    if (const QString told = schemeProblemsMessage(path, read.content, read.preferences.language); !told.isEmpty())
        file.modelErrors << told;
    file.facts = editionFacts(tournament);
    return file;
}

std::vector<EditionReadFile> loadEditionFiles(const QStringList &paths, const editions::Edition &edition)
{
    std::vector<EditionReadFile> read(static_cast<size_t>(paths.size()));
    // All threads read the same edition, while each call builds its own tournament from it.
    onEveryCore(paths.size(), [&](qsizetype i) { read[static_cast<size_t>(i)] = loadEditionFile(paths[i], edition); });
    return read;
}

EditionFacts realFacts(const editions::Edition &edition)
{
    // The real results take the same road as a prediction, so match slots, team numbers and stage
    // indexes line up in scoreEdition.
    EditionTournament tournament(edition);
    tournament.setBoxes(realResultBoxes(edition));
    return editionFacts(tournament);
}

std::optional<EditionScheme> readEditionScheme(const QString &path, QString *error)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    QFile file(path);
    // A missing file, one that is too large and one that cannot be opened share one message. The
    // size is tested so that an oversized file is refused instead of being read in part.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > MaxResultsFileSize || !file.open(QIODevice::ReadOnly)) {
        *error = u"no results file at %1 to take the scoring scheme from."_s.arg(shown);
        return std::nullopt;
    }
    IniDocument ini;
    ini.load(file.read(MaxResultsFileSize));
    // A missing section is an error here, although the overload that takes an IniDocument would
    // read it as the defaults: the user named this file for its scheme.
    if (!ini.hasSection(ResultsFile::ScoringSection)) {
        *error = u"%1 has no section %2 to take the scoring scheme from."_s.arg(shown, ResultsFile::ScoringSection);
        return std::nullopt;
    }
    // Round32Team is an edition file's key: a 2002 file's scheme is 2002's eight keys.
    std::vector<ResultsFile::BadSchemeValue> bad;
    EditionScheme scheme;
    if (results::editionOf(ini) == results::FirstEdition)
        scheme.base = ResultsFile::readScoringScheme(ini, &bad);
    else
        scheme = readEditionScheme(ini, &bad);
    // One bad value refuses the whole scheme, so a pool is not scored with a default slipped in.
    // The message names the first one only.
    if (!bad.empty()) {
        *error = u"%1: the value \"%2\" of %3 in section %4 is not a whole number of points from 0 to %5."_s.arg(
            shown, outputs::printableText(bad.front().value), bad.front().key, ResultsFile::ScoringSection,
            QString::number(MaxSchemePoints));
        return std::nullopt;
    }
    return scheme;
}

const TournamentFacts &actualFacts()
{
    // Read on the first call and kept until the program ends. C++ runs the initialisation of a
    // local static once, even when several threads arrive together.
    static const TournamentFacts facts = loadResults(actualResultsPath()).facts;
    return facts;
}

const BoxTexts &actualBoxTexts()
{
    // The lambda returns the texts by value, so they outlive the tournament they were read from.
    // The empty function passed to readInto means that no errors are reported.
    static const BoxTexts texts = [] {
        Tournament tournament;
        Preferences preferences;
        readInto(actualResultsPath(), tournament, preferences, {});
        return tournament.boxTexts();
    }();
    return texts;
}

// The counterpart of readEditionScheme for 2002's keys alone: it refuses the same things but does
// not look at which edition the file belongs to.
std::optional<ScoringScheme> readScheme(const QString &path, QString *error)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    QFile file(path);
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > MaxResultsFileSize || !file.open(QIODevice::ReadOnly)) {
        *error = u"no results file at %1 to take the scoring scheme from."_s.arg(shown);
        return std::nullopt;
    }
    IniDocument ini;
    ini.load(file.read(MaxResultsFileSize));
    // Without this test a file with no scheme would quietly give the default one.
    if (!ini.hasSection(ResultsFile::ScoringSection)) {
        *error = u"%1 has no section %2 to take the scoring scheme from."_s.arg(shown, ResultsFile::ScoringSection);
        return std::nullopt;
    }
    std::vector<ResultsFile::BadSchemeValue> bad;
    const ScoringScheme scheme = ResultsFile::readScoringScheme(ini, &bad);
    if (!bad.empty()) {
        *error = u"%1: the value \"%2\" of %3 in section %4 is not a whole number of points from 0 to %5."_s.arg(
            shown, outputs::printableText(bad.front().value), bad.front().key, ResultsFile::ScoringSection,
            QString::number(MaxSchemePoints));
        return std::nullopt;
    }
    return scheme;
}

QStringList poolNames(const QStringList &paths)
{
    // Each name is the last `depth` parts of its path; the depth grows for names that files at
    // different places share, until they differ or a path has no more parts.
    const qsizetype n = paths.size();
    std::vector<QStringList> parts(static_cast<size_t>(n));
    std::vector<qsizetype> depth(static_cast<size_t>(n), 1);
    QStringList places;
    for (qsizetype i = 0; i < n; ++i) {
        // Absolute, cleaned paths let two spellings of one place, such as a.ini and x/../a.ini,
        // compare as the same file.
        places << QDir::cleanPath(QFileInfo(paths[i]).absoluteFilePath());
        QStringList &p = parts[static_cast<size_t>(i)];
        p = places.last().split(u'/', Qt::SkipEmptyParts);
        // A path such as / splits into nothing; the text as given takes its place, so that
        // p.last() has something to refer to.
        if (p.isEmpty())
            p << paths[i];
        QString &file = p.last();
        // The size test keeps a file called just .ini from ending up with an empty name.
        if (file.endsWith(u".ini"_s, Qt::CaseInsensitive) && file.size() > 4)
            file.chop(4);
    }
    // The depth starts at 1 and never passes the number of parts, so the start given to mid() is
    // never negative.
    const auto nameOf = [&](qsizetype i) {
        const QStringList &p = parts[static_cast<size_t>(i)];
        return p.mid(p.size() - depth[static_cast<size_t>(i)]).join(u'/');
    };
    // For /x/a/final.ini, /x/b/final.ini and /x/c/other.ini the first round finds "final" twice
    // and raises those two depths to 2; the second finds a/final, b/final and other all different
    // and ends the loop. Each further round needs a depth that grew, and depths are bounded, so it
    // must end.
    for (bool grown = true; grown;) {
        grown = false;
        QHash<QString, QList<qsizetype>> byName;
        for (qsizetype i = 0; i < n; ++i)
            byName[nameOf(i)].append(i);
        for (const QList<qsizetype> &same : std::as_const(byName)) {
            // One file given twice can never be told apart by more folders, so a group made of
            // that file alone keeps its short name.
            const bool differentFiles = std::any_of(same.begin(), same.end(),
                                                    [&](qsizetype i) { return places[i] != places[same.front()]; });
            if (!differentFiles)
                continue;
            for (qsizetype i : same) {
                // At full depth a name stays as it is, even if shared: /x/a and /x/a.ini are
                // different files, but both read x/a once the extension is cut.
                if (depth[static_cast<size_t>(i)] < parts[static_cast<size_t>(i)].size()) {
                    ++depth[static_cast<size_t>(i)];
                    grown = true;
                }
            }
        }
    }
    QStringList names;
    for (qsizetype i = 0; i < n; ++i)
        names << nameOf(i);
    return names;
}

void rankPool(std::vector<PoolEntry> &entries)
{
    // Points decide, then exact scores, then the name, so the order does not depend on how the
    // files were listed unless all three are equal.
    std::stable_sort(entries.begin(), entries.end(), [](const PoolEntry &a, const PoolEntry &b) {
        if (a.card.points != b.card.points)
            return a.card.points > b.card.points;
        if (a.card.exact != b.card.exact)
            return a.card.exact > b.card.exact;
        return a.name < b.name;
    });
    // Relies on the sort above, since only neighbours are compared. Equal points share a rank even
    // where exact scores set the order, and the next rank skips ahead: 10, 8, 8, 5 points give 1,
    // 2, 2, 4.
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool shared = i > 0 && entries[i].card.points == entries[i - 1].card.points;
        entries[i].rank = shared ? entries[i - 1].rank : static_cast<int>(i) + 1;
    }
}

QByteArray poolText(const std::vector<PoolEntry> &entries)
{
    // Two passes are needed: no line can be laid out before the widest cell of each column is
    // known.
    std::vector<Columns> rows;
    rows.reserve(entries.size());
    qsizetype widths[7] = {};
    for (const PoolEntry &e : entries) {
        Columns c = columnsOf(e);
        // Made printable before it is measured, as the change may alter its length.
        c.name = outputs::printableText(c.name);
        // These point into `c`, so they are used up before `c` is moved into the rows. Their order
        // is that of `widths`, which the lines below index by number.
        const QString *cells[7] = {&c.rank, &c.name, &c.points, &c.exact, &c.goalDifference, &c.outcome, &c.teams};
        for (int k = 0; k < 7; ++k)
            widths[k] = std::max(widths[k], cells[k]->size());
        rows.push_back(std::move(c));
    }
    QString text;
    for (const Columns &c : rows) {
        // Names on the left, figures on the right, two blanks between columns.
        const QString line = c.rank.rightJustified(widths[0]) % u"  "_s % c.name.leftJustified(widths[1])
                             % u"  "_s % c.points.rightJustified(widths[2]) % u"  "_s
                             % c.exact.rightJustified(widths[3]) % u"  "_s % c.goalDifference.rightJustified(widths[4])
                             % u"  "_s % c.outcome.rightJustified(widths[5]) % u"  "_s % c.teams.rightJustified(widths[6]);
        text += line % u'\n';
    }
    return text.toUtf8();
}

QByteArray poolCsv(const std::vector<PoolEntry> &entries)
{
    // The headings must keep the order in which the cells are joined below. Lines end in CR LF,
    // the line ending of the CSV standard.
    QString text = u"rank,name,points,exact,goal-difference,outcome,teams-reached\r\n"_s;
    for (const PoolEntry &e : entries) {
        const Columns c = columnsOf(e);
        // Only the name goes through csvField: the other cells are integers turned into text,
        // which hold no comma, quote or line break.
        text += c.rank % u',' % csvField(outputs::printableText(c.name, u"\r\n")) % u',' % c.points % u',' % c.exact % u',' % c.goalDifference % u','
                % c.outcome % u',' % c.teams % u"\r\n"_s;
    }
    return text.toUtf8();
}

} // namespace pronosto::scoring
