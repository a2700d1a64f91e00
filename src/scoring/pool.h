// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/preferences.h"
#include "model/tournament.h"
#include "scoring/editionscoring.h"
#include "scoring/scoring.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// A pool of predictions scored against the actual results: the loading of results files for it,
// the built-in actual results of 2002, the ranking of the pool and its text and CSV forms.
namespace pronosto::scoring {

// The real results of 2002 (scores after extra time, golden goals included, the two shoot-outs in
// the penalty boxes) as a results file of the program's own format, compiled into the program.
QString actualResultsPath();

// A results file read as the program reads it at start-up.
enum class LoadProblem {
    None,
    Missing,  // no file at the path (or not a file)
    FirstRun, // the file holds no saved results
    TooLarge, // over MaxResultsFileSize: not a results file, not read
    OtherEdition, // the predictions of another edition: a pool mixes none
    NoPredictions, // none of a results file's sections (an empty file): no edition's, 2002's neither
};
struct LoadedFile
{
    LoadProblem problem = LoadProblem::None;
    TournamentFacts facts;   // when there is no problem
    Preferences preferences; // as read (the scoring scheme included)
};
// `modelError` receives what the window would show in its error box (a box holding no number);
// the load goes on.
LoadedFile loadResults(const QString &path, const std::function<void(const QString &)> &modelError = {});

// Many results files read at once, spread over the processor's cores (each on its own model): in
// the order of the paths, each with what its load would show in the window's error box.
struct ReadFile
{
    LoadedFile loaded;
    QStringList modelErrors;
};
std::vector<ReadFile> loadResultsFiles(const QStringList &paths);

// The built-in actual results, read once: as facts, and as the texts of the boxes they fill.
const TournamentFacts &actualFacts();
const BoxTexts &actualBoxTexts();

// The scoring scheme kept in a file's section "SCORING", a key that is missing taking its default.
// Nothing, with the reason in `error`, when there is no file at the path, the file has no such
// section, or a value is not a whole number of points in range.
std::optional<ScoringScheme> readScheme(const QString &path, QString *error);

// A pool of another edition than 2002: each predictions file read whole into facts, or why not.
// `problem` is Missing (with the reason in `error`) for no file or one that is no results file of
// an edition this program knows, NoPredictions for one with none of a results file's sections,
// OtherEdition for a file of another edition than the pool's (2002's included, `editionId` saying
// which).
struct EditionReadFile
{
    LoadProblem problem = LoadProblem::None;
    QString error;
    int editionId = 0;
    EditionFacts facts;      // when there is no problem
    QStringList modelErrors; // boxes that hold no whole number, as the window's error box says them
};
EditionReadFile loadEditionFile(const QString &path, const editions::Edition &edition);
// Many at once, spread over the processor's cores, in the order of the paths.
std::vector<EditionReadFile> loadEditionFiles(const QStringList &paths, const editions::Edition &edition);

// The facts of the real results an edition's file records.
EditionFacts realFacts(const editions::Edition &edition);

// The scoring scheme of a file's section "SCORING" for a pool of another edition: Round32Team as
// well when the file is an edition's (a 2002 file never holds it). Nothing, with the reason in
// `error`, as readScheme.
std::optional<EditionScheme> readEditionScheme(const QString &path, QString *error);

struct PoolEntry
{
    QString name; // poolNames()
    QString path;
    ScoreCard card;
    int rank = 0;
};

// The names a pool shows for its predictions files, in the order of the paths: each file's name
// without ".ini", with as many of its folders before it as it takes to tell apart two files of
// the same name ("ana/pred" and "bob/pred").
QStringList poolNames(const QStringList &paths);

// Orders the pool by points, then exact scores, then name, and ranks it: equal points share a rank
// (1, 2, 2, 4).
void rankPool(std::vector<PoolEntry> &entries);

// One row per entry: rank, name, points, exact, goal difference, outcome, teams-reached points;
// columns aligned by blanks, LF line ends. Control characters in a name show as "?".
QByteArray poolText(const std::vector<PoolEntry> &entries);
// The same as RFC 4180 CSV with a header row, CRLF line ends. A name that a spreadsheet would take
// for a formula ("=...", "+...", "-...", "@...") is written after an apostrophe, so it stays text.
QByteArray poolCsv(const std::vector<PoolEntry> &entries);

} // namespace pronosto::scoring
