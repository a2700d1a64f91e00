// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commands.h"

#include "editions/edition.h"
#include "files/outputfile.h"
#include "lang/translator.h"
#include "model/editionexplanation.h"
#include "model/explanation.h"
#include "model/tournament.h"
#include "lang/filetexts.h"
#include "lang/needssentences.h"
#include "outputs/calendar.h"
#include "outputs/editioncalendar.h"
#include "outputs/editionreport.h"
#include "outputs/editionschedule.h"
#include "lang/editionzones.h"
#include "outputs/printable.h"
#include "outputs/report.h"
#include "outputs/schedule.h"
#include "persistence/editionresults.h"
#include "persistence/inidocument.h"
#include "persistence/resultsfile.h"
#include "scoring/pool.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace pronosto::app {

namespace {

void writeTo(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

bool writeStandardOutput(const QByteArray &bytes)
{
    const size_t written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    return std::fflush(stdout) == 0 && written == static_cast<size_t>(bytes.size());
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

int loadResults(LoadedState &state, const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        printError(u"no results file at %1; start Pronosto and save to create one."_s.arg(shown(path)));
        return ExitUsage;
    }
    QObject::connect(&state.tournament, &Tournament::errorRaised, &state.tournament, [](const QString &message) {
        writeTo(stderr, outputs::printableText(message, u"\n") + u'\n');
    });
    ResultsFile file(state.translator);
    file.setPath(path);
    file.setOnlyRead(true);
    file.setErrorReporter([](const QString &message) { printError(message); });
    const ReadOutcome outcome = file.ReadAll();
    if (outcome == ReadOutcome::Refused || outcome == ReadOutcome::OtherEdition)
        return ExitUsage;
    if (outcome == ReadOutcome::FirstRun) {
        printError(u"%1 holds no saved results yet (a first run); start Pronosto, choose the "
                   u"preferences and save first."_s.arg(shown(path)));
        return ExitUsage;
    }
    state.translator.ApplyLanguage();
    return ExitOk;
}

int loadEditionResults(EditionState &state, const QString &path)
{
    if (!QFileInfo::exists(path))
        return NotAnEdition;
    // The editions are read only once the file has named one: a 2002 file, the common case, never
    // pays for reading them.
    editions::Catalogue catalogue;
    state.file = results::readEditionResultsWith(path, [&catalogue](int id) {
        catalogue = editions::loadCatalogue(id);
        return catalogue.editions;
    });
    if (state.file.error.isEmpty() && state.file.editionId == results::FirstEdition)
        return NotAnEdition;
    // A file that could not be read names no edition: the 2002 reading says why, as it always has.
    if (!state.file.error.isEmpty() && state.file.editionId == 0)
        return NotAnEdition;
    if (!state.file.error.isEmpty()) {
        // A user's edition file that could not be read may be why the edition is unknown.
        for (const QString &error : catalogue.errors)
            printError(error);
        printError(state.file.error);
        return ExitUsage;
    }
    state.tournament = std::make_unique<EditionTournament>(state.file.edition);
    state.tournament->setBoxes(state.file.boxes);
    for (const QString &problem : state.tournament->problems())
        printError(problem);
    // Told as a 2002 file's are, and read past as they are: the scheme keeps the default.
    if (const QString told = scoring::schemeProblemsMessage(path, state.file.content, state.file.preferences.language);
        !told.isEmpty())
        printError(told);
    return ExitOk;
}

int writeOutputFile(const QString &path, const QByteArray &bytes, const QString &resultsPath, OutputKind kind)
{
    // Written into a pipe or a device as well: a reader at the other end is what the user asked for.
    const files::WriteResult written = files::writeOutput(path, bytes, {resultsPath, true});
    if (written.refusal == files::Refusal::ResultsFile) {
        printError(kind == OutputKind::Report ? outputs::ReportOverResultsMessage(resultsPath)
                                              : lang::ExportOverResultsText.text(0).arg(shown(resultsPath)));
        return ExitUsage;
    }
    if (!written) {
        printError(written.detailedMessage());
        return ExitFailure;
    }
    return ExitOk;
}

QString resultsPathOf(const CommandLine &command)
{
    return command.resultsPath.isEmpty() ? ResultsFile::defaultPath() : command.resultsPath;
}

namespace {

int runReport(const CommandLine &command, const QString &resultsPath)
{
    const bool toStandardOutput = command.output.isEmpty() || command.output == u"-"_s;
    QStringList lines;
    EditionState edition;
    if (const int status = loadEditionResults(edition, resultsPath); status == ExitOk) {
        lines = outputs::EditionReportLines(*edition.tournament, edition.file.preferences.language);
    } else if (status != NotAnEdition) {
        return status;
    } else {
        LoadedState state;
        if (const int loaded = loadResults(state, resultsPath); loaded != ExitOk)
            return loaded;
        lines = outputs::ReportLines(state.tournament, state.preferences, state.captions);
    }
    if (toStandardOutput) {
        if (!writeStandardOutput(outputs::ReportBytes(lines))) {
            printError(u"unable to write the report to standard output."_s);
            return ExitFailure;
        }
        return ExitOk;
    }
    return writeOutputFile(command.output, outputs::ReportBytes(lines), resultsPath, OutputKind::Report);
}

int runCalendar(const CommandLine &command, const QString &resultsPath)
{
    EditionState edition;
    if (const int status = loadEditionResults(edition, resultsPath); status == ExitOk) {
        return writeOutputFile(command.output,
                               outputs::EditionCalendarBytes(*edition.tournament, edition.file.preferences.language,
                                                             QDateTime::currentDateTimeUtc()),
                               resultsPath);
    } else if (status != NotAnEdition) {
        return status;
    }
    LoadedState state;
    if (const int status = loadResults(state, resultsPath); status != ExitOk)
        return status;
    return writeOutputFile(command.output,
                           outputs::CalendarBytes(state.tournament, state.preferences, state.translator.texts(),
                                                  state.captions, QDateTime::currentDateTimeUtc()),
                           resultsPath);
}

int runSchedule(const QString &resultsPath)
{
    QStringList lines;
    EditionState edition;
    if (const int status = loadEditionResults(edition, resultsPath); status == ExitOk) {
        // The date forms the 2002 schedule takes from the translator: the desktop's; the zone the
        // file names, else the system's (TZ).
        lines = outputs::EditionScheduleLines(*edition.tournament, edition.file.preferences.language,
                                              lang::DateTimeForms(QLocale::system()),
                                              lang::kickoffZone(edition.file.preferences.kickoffZone));
    } else if (status != NotAnEdition) {
        return status;
    } else {
        LoadedState state;
        if (const int loaded = loadResults(state, resultsPath); loaded != ExitOk)
            return loaded;
        lines = outputs::ScheduleLines(state.tournament, state.preferences, state.translator.dateTimeForms());
    }
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    if (!writeStandardOutput(bytes)) {
        printError(u"unable to write the schedule to standard output."_s);
        return ExitFailure;
    }
    return ExitOk;
}

// For each group whose table was written: one line per place, tab-separated: the group's letter,
// the place, the name, what separates the team from the next one with both figures, and for the
// tie criteria the tie block's teams.
// Another edition's file: the same from the ranking its own order gives, then its thirds'
// ranking (editionExplanationLines).
int runExplain(const QString &resultsPath)
{
    EditionState edition;
    if (const int status = loadEditionResults(edition, resultsPath); status == ExitOk) {
        QByteArray bytes;
        for (const QString &line : editionExplanationLines(*edition.tournament, edition.file.preferences.language))
            bytes += line.toUtf8() + '\n';
        if (!writeStandardOutput(bytes)) {
            printError(u"unable to write the explanation to standard output."_s);
            return ExitFailure;
        }
        return ExitOk;
    } else if (status != NotAnEdition) {
        return status;
    }
    LoadedState state;
    if (const int status = loadResults(state, resultsPath); status != ExitOk)
        return status;
    QString text;
    for (int group = 0; group < GroupCount; ++group) {
        const auto separations = explainGroup(state.tournament, group);
        if (!separations)
            continue;
        for (int place = 1; place <= PlacesPerGroup; ++place) {
            QString reason, upper, lower, concerned;
            if (place < PlacesPerGroup) {
                const Separation &s = (*separations)[static_cast<size_t>(place - 1)];
                reason = criterionWord(s.criterion).toString();
                if (s.criterion != Criterion::Level) {
                    upper = QString::number(s.upper);
                    lower = QString::number(s.lower);
                }
                QStringList names;
                for (int p : s.concerned)
                    names << state.tournament.groupName(group, p);
                concerned = names.join(u',');
            }
            text += groupLetter(group) % u'\t' % QString::number(place) % u'\t'
                    % state.tournament.groupName(group, place) % u'\t' % reason % u'\t' % upper % u'\t' % lower
                    % u'\t' % concerned % u'\n';
        }
    }
    if (!writeStandardOutput(text.toUtf8())) {
        printError(u"unable to write the explanation to standard output."_s);
        return ExitFailure;
    }
    return ExitOk;
}

// Whether a results file names an edition other than 2002 (read no further than that); any file
// that cannot say so is left to 2002's reader, whose messages it has always had.
bool namesAnotherEdition(const QString &path)
{
    constexpr qint64 Largest = 16 * 1024 * 1024;
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > Largest || !file.open(QIODevice::ReadOnly))
        return false;
    return results::editionOf(file.read(Largest)) != results::FirstEdition;
}

// What a team of another edition needs, in the same form; the team named as the file's edition
// names it.
int runEditionNeeds(const CommandLine &command, const QString &resultsPath)
{
    EditionState state;
    if (const int status = loadEditionResults(state, resultsPath); status != ExitOk)
        return status == NotAnEdition ? ExitUsage : status;
    const editions::Edition &edition = state.tournament->edition();
    const int team = lang::editionTeamByName(edition, command.team);
    if (team < 0) {
        printError(u"no team of the %1 edition is called \"%2\"; its teams are, in English, Spanish and French:"_s
                       .arg(edition.id)
                       .arg(command.team));
        QString names;
        for (const editions::Team &t : edition.teams)
            names += t.name.en % u'\t' % t.name.es % u'\t' % t.name.fr % u'\n';
        writeTo(stderr, names);
        return ExitUsage;
    }
    const lang::NeedsAnswer answer = lang::editionNeeds(*state.tournament, team, state.file.preferences.language);
    const QString text = answer.sentences.join(u'\n') % u"\n\n"_s % answer.table.join(u'\n') % u'\n';
    if (!writeStandardOutput(text.toUtf8())) {
        printError(u"unable to write the answer to standard output."_s);
        return ExitFailure;
    }
    return ExitOk;
}

// What a team needs: the sentences one a line, an empty line, the table.
int runNeeds(const CommandLine &command, const QString &resultsPath)
{
    if (namesAnotherEdition(resultsPath))
        return runEditionNeeds(command, resultsPath);
    const int team = lang::teamByName(command.team);
    if (team == 0) {
        printError(u"no team is called \"%1\"; the teams are, in English, Spanish and French:"_s.arg(command.team));
        QString names;
        for (const lang::Trilingual &name : lang::TeamNameTable)
            names += name.text(lang::English) % u'\t' % name.text(lang::Spanish) % u'\t' % name.text(lang::French)
                     % u'\n';
        writeTo(stderr, names);
        return ExitUsage;
    }
    LoadedState state;
    if (const int status = loadResults(state, resultsPath); status != ExitOk)
        return status;
    const lang::NeedsAnswer answer = lang::programNeeds(state.tournament, team, state.preferences.Language);
    const QString text = answer.sentences.join(u'\n') % u"\n\n"_s % answer.table.join(u'\n') % u'\n';
    if (!writeStandardOutput(text.toUtf8())) {
        printError(u"unable to write the answer to standard output."_s);
        return ExitFailure;
    }
    return ExitOk;
}

const editions::Edition *chosenEdition(const editions::Catalogue &catalogue, int id);

// The real results an edition's file records, as a results file of that edition: English, no
// favourite, and every match without a result left empty.
int runEditionActualResults(const QString &output, const QString &resultsPath, int id)
{
    const editions::Catalogue catalogue = editions::loadCatalogue(id);
    for (const QString &error : catalogue.errors)
        printError(error);
    const editions::Edition *edition = chosenEdition(catalogue, id);
    if (!edition)
        return ExitUsage;
    if (!scoring::hasRealResults(*edition)) {
        printError(u"the %1 edition has no real results yet, so there is nothing to write."_s.arg(edition->id));
        return ExitUsage;
    }
    return writeOutputFile(
        output, results::editionFileContent(*edition, realResultBoxes(*edition), {}), resultsPath);
}

int runActualResults(const CommandLine &command, const QString &resultsPath)
{
    const QString &output = command.output;
    if (command.edition != 0 && command.edition != results::FirstEdition)
        return runEditionActualResults(output, resultsPath, command.edition);
    // Read like any results file, written like a save: the preferences the built-in file holds
    // (English, no favourite, Korea/Japan time) and every box.
    LoadedState state;
    ResultsFile file(state.translator);
    file.setPath(scoring::actualResultsPath());
    if (file.ReadAll() != ReadOutcome::Loaded) {
        printError(u"the built-in actual results cannot be read."_s);
        return ExitFailure;
    }
    // It is a results file too, but never in the place of the user's own predictions.
    return writeOutputFile(output, file.fileContent(), resultsPath);
}

// The edition of a pool: its first file's that names one (a missing or unreadable file, or one with
// no section of a results file, left out anyway, does not decide). 2002 when none does.
int poolEdition(const QStringList &paths)
{
    for (const QString &path : paths) {
        const QFileInfo info(path);
        QFile file(path);
        if (!info.isFile() || info.size() > MaxResultsFileSize || !file.open(QIODevice::ReadOnly))
            continue;
        IniDocument ini;
        ini.load(file.read(MaxResultsFileSize));
        if (!ResultsFile::holdsResultsSection(ini))
            continue;
        const int id = results::editionOf(ini);
        if (id > 0)
            return id;
    }
    return results::FirstEdition;
}

// A file that is no results file of any edition, though no Edition entry would make it 2002's.
QString noPredictionsText(const QString &path)
{
    return u"%1 holds no predictions: it is empty or has none of the sections of a results file."_s.arg(shown(path));
}

int writePool(std::vector<scoring::PoolEntry> &pool, bool csv)
{
    if (pool.empty()) {
        printError(u"no predictions to score."_s);
        return ExitUsage;
    }
    scoring::rankPool(pool);
    if (!writeStandardOutput(csv ? scoring::poolCsv(pool) : scoring::poolText(pool))) {
        printError(u"unable to write the scores to standard output."_s);
        return ExitFailure;
    }
    return ExitOk;
}

// A pool of another edition than 2002, scored as 2002's is: against the real results the edition's
// file records, or those of --actual (a file of the same edition).
int runEditionScore(const CommandLine &command, int id)
{
    const editions::Catalogue catalogue = editions::loadCatalogue(id);
    for (const QString &error : catalogue.errors)
        printError(error);
    const auto known = std::find_if(catalogue.editions.begin(), catalogue.editions.end(),
                                    [id](const editions::Edition &e) { return e.id == id; });
    if (known == catalogue.editions.end()) {
        printError(u"the predictions are for the %1 edition, which this program does not know."_s.arg(id));
        return ExitUsage;
    }
    const editions::Edition &edition = *known;
    const std::vector<scoring::ReachedStage> stages = scoring::reachedStages(edition);

    scoring::EditionFacts actual;
    if (command.actualPath.isEmpty()) {
        if (!scoring::hasRealResults(edition)) {
            printError(u"the %1 edition has no real results yet; give them with --actual FILE."_s.arg(id));
            return ExitUsage;
        }
        actual = scoring::realFacts(edition);
    } else {
        const scoring::EditionReadFile read = scoring::loadEditionFile(command.actualPath, edition);
        for (const QString &message : read.modelErrors)
            printError(shown(command.actualPath) % u": "_s % message);
        if (read.problem == scoring::LoadProblem::Missing) {
            printError(read.error);
            return ExitUsage;
        }
        if (read.problem == scoring::LoadProblem::NoPredictions) {
            printError(noPredictionsText(command.actualPath));
            return ExitUsage;
        }
        if (read.problem == scoring::LoadProblem::OtherEdition) {
            printError(u"%1 holds the %2 edition, but the predictions are for the %3 edition."_s.arg(
                shown(command.actualPath), QString::number(read.editionId), QString::number(id)));
            return ExitUsage;
        }
        actual = read.facts;
    }
    scoring::EditionScheme scheme;
    if (!command.schemePath.isEmpty()) {
        QString error;
        const std::optional<scoring::EditionScheme> read = scoring::readEditionScheme(command.schemePath, &error);
        if (!read) {
            printError(error);
            return ExitUsage;
        }
        scheme = *read;
    }

    std::vector<scoring::PoolEntry> pool;
    pool.reserve(static_cast<size_t>(command.scoreFiles.size()));
    const std::vector<scoring::EditionReadFile> read = scoring::loadEditionFiles(command.scoreFiles, edition);
    const QStringList names = scoring::poolNames(command.scoreFiles);
    for (qsizetype i = 0; i < command.scoreFiles.size(); ++i) {
        const QString &path = command.scoreFiles[i];
        const scoring::EditionReadFile &file = read[static_cast<size_t>(i)];
        for (const QString &message : file.modelErrors)
            printError(names[i] % u": "_s % message);
        if (file.problem == scoring::LoadProblem::Missing) {
            printError(file.error + u" It is left out."_s);
            continue;
        }
        if (file.problem == scoring::LoadProblem::NoPredictions) {
            printError(noPredictionsText(path) + u" It is left out."_s);
            continue;
        }
        if (file.problem == scoring::LoadProblem::OtherEdition) {
            // A pool mixes no editions: the matches and teams of two editions do not compare.
            printError(u"%1 holds predictions for the %2 edition, not the %3 edition of this pool. It is left out."_s
                           .arg(shown(path), QString::number(file.editionId), QString::number(id)));
            continue;
        }
        pool.push_back({names[i], path, scoring::scoreEdition(file.facts, actual, scheme, stages).card, 0});
    }
    return writePool(pool, command.csv);
}

int runScore(const CommandLine &command)
{
    if (const int id = poolEdition(command.scoreFiles); id != results::FirstEdition)
        return runEditionScore(command, id);
    const auto problemText = [](const QString &path, scoring::LoadProblem problem) {
        switch (problem) {
        case scoring::LoadProblem::Missing: return u"no results file at %1."_s.arg(shown(path));
        case scoring::LoadProblem::TooLarge:
            return u"%1 is larger than 16 MiB, so it cannot be a results file."_s.arg(shown(path));
        case scoring::LoadProblem::OtherEdition:
            return u"%1 holds predictions for another edition of the World Cup."_s.arg(shown(path));
        case scoring::LoadProblem::NoPredictions: return noPredictionsText(path);
        default: return u"%1 holds no saved results (a first run)."_s.arg(shown(path));
        }
    };

    scoring::TournamentFacts actual;
    if (command.actualPath.isEmpty()) {
        actual = scoring::actualFacts();
    } else {
        const scoring::LoadedFile loaded = scoring::loadResults(command.actualPath, [&](const QString &message) {
            printError(shown(command.actualPath) % u": "_s % message);
        });
        if (loaded.problem != scoring::LoadProblem::None) {
            printError(problemText(command.actualPath, loaded.problem));
            return ExitUsage;
        }
        actual = loaded.facts;
    }
    ScoringScheme scheme;
    if (!command.schemePath.isEmpty()) {
        QString error;
        const std::optional<ScoringScheme> read = scoring::readScheme(command.schemePath, &error);
        if (!read) {
            printError(error);
            return ExitUsage;
        }
        scheme = *read;
    }

    std::vector<scoring::PoolEntry> pool;
    pool.reserve(static_cast<size_t>(command.scoreFiles.size()));
    const std::vector<scoring::ReadFile> read = scoring::loadResultsFiles(command.scoreFiles);
    const QStringList names = scoring::poolNames(command.scoreFiles);
    for (qsizetype i = 0; i < command.scoreFiles.size(); ++i) {
        const QString &path = command.scoreFiles[i];
        const scoring::ReadFile &file = read[static_cast<size_t>(i)];
        for (const QString &message : file.modelErrors)
            printError(names[i] % u": "_s % message);
        if (file.loaded.problem != scoring::LoadProblem::None) {
            printError(problemText(path, file.loaded.problem) + u" It is left out."_s);
            continue;
        }
        pool.push_back({names[i], path, scoring::score(file.loaded.facts, actual, scheme), 0});
    }
    if (pool.empty()) {
        printError(u"no predictions to score."_s);
        return ExitUsage;
    }
    scoring::rankPool(pool);
    if (!writeStandardOutput(command.csv ? scoring::poolCsv(pool) : scoring::poolText(pool))) {
        printError(u"unable to write the scores to standard output."_s);
        return ExitFailure;
    }
    return ExitOk;
}

// One file, with the errors the program gives when it loads the file from the user's folder.
int runCheckEdition(const QString &path)
{
    const editions::ReadResult read = editions::readEditionFile(path);
    if (!read.edition) {
        printError(read.error);
        return ExitUsage;
    }
    writeTo(stdout, u"%1: edition %2, %3: no error\n"_s.arg(path).arg(read.edition->id).arg(read.edition->name.en));
    return ExitOk;
}

// The editions the program would offer; files of the user's folder that are left out are named
// on standard error, as the program names them.
int runListEditions()
{
    const editions::Catalogue catalogue = editions::loadCatalogue();
    for (const QString &error : catalogue.errors)
        printError(error);
    QString text;
    for (const editions::Edition &e : catalogue.editions) {
        text += QString::number(e.id) % u'\t' % e.name.en % u'\t' % QString::number(e.teams.size()) % u'\t'
                % QString::number(e.matches.size()) % u'\n';
    }
    if (!writeStandardOutput(text.toUtf8())) {
        printError(u"unable to write the editions to standard output."_s);
        return ExitFailure;
    }
    return ExitOk;
}

// The edition a command names, or the newest the program knows; nullptr after saying why not.
const editions::Edition *chosenEdition(const editions::Catalogue &catalogue, int id)
{
    if (catalogue.editions.isEmpty()) {
        printError(u"no edition can be read."_s);
        return nullptr;
    }
    if (id == 0)
        return &catalogue.editions.constLast();
    for (const editions::Edition &e : catalogue.editions) {
        if (e.id == id)
            return &e;
    }
    QStringList known;
    for (const editions::Edition &e : catalogue.editions)
        known << QString::number(e.id);
    printError(u"no edition %1; the editions are %2."_s.arg(id).arg(known.join(u", "_s)));
    return nullptr;
}

// An empty prediction file, made only where there is no file: a new file never replaces one.
int runNewFile(const CommandLine &command)
{
    const editions::Catalogue catalogue = editions::loadCatalogue(command.edition);
    for (const QString &error : catalogue.errors)
        printError(error);
    const editions::Edition *edition = chosenEdition(catalogue, command.edition);
    if (!edition)
        return ExitUsage;

    QByteArray content;
    if (edition->id == results::FirstEdition) {
        // 2002's files are written as they always were, with no edition named.
        content = ResultsFile::emptyFileContent();
    } else {
        content = results::editionFileContent(*edition, EditionBoxes(size_t(edition->matches.size())), {});
    }
    const files::WriteResult made = files::createFile(command.output, content);
    if (made.refusal == files::Refusal::Exists) {
        printError(u"%1 exists already; --new writes a new file only."_s.arg(shown(command.output)));
        return ExitUsage;
    }
    if (!made) {
        printError(made.detailedMessage());
        return ExitFailure;
    }
    return ExitOk;
}

} // namespace

void printError(const QString &text)
{
    // Messages quote what files hold: a terminal gets them as text.
    writeTo(stderr, u"pronosto: "_s + outputs::printableText(text, u"\n") + u'\n');
}

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(u"Pronosto"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(PRONOSTO_VERSION));
}

int runCommand(const CommandLine &command)
{
    const QString resultsPath = resultsPathOf(command);
    switch (command.action) {
    case Action::Help:
        writeTo(stdout, helpText());
        return ExitOk;
    case Action::Version:
        writeTo(stdout, QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n');
        return ExitOk;
    case Action::Error:
        printError(command.errorText);
        writeTo(stderr, helpText());
        return ExitUsage;
    case Action::Report:
        return runReport(command, resultsPath);
    case Action::Schedule:
        return runSchedule(resultsPath);
    case Action::Explain:
        return runExplain(resultsPath);
    case Action::Needs:
        return runNeeds(command, resultsPath);
    case Action::ActualResults:
        return runActualResults(command, resultsPath);
    case Action::Score:
        return runScore(command);
    case Action::Calendar:
        return runCalendar(command, resultsPath);
    case Action::CheckEdition:
        return runCheckEdition(command.editionPath);
    case Action::ListEditions:
        return runListEditions();
    case Action::NewFile:
        return runNewFile(command);
    case Action::Window:
    case Action::Pdf:
    case Action::Picture:
    case Action::HelpAll:
        break; // main() runs the window part for these, never inside a QCoreApplication
    }
    Q_UNREACHABLE();
    return ExitFailure;
}

} // namespace pronosto::app
