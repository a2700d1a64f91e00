// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/preferences.h"
#include "model/tournament.h"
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

// The scoring scheme kept in a file's section "SCORING" (defaults where missing or unreadable);
// nothing when there is no file at the path.
std::optional<ScoringScheme> readScheme(const QString &path);

struct PoolEntry
{
    QString name; // the file's name without its folder and without ".ini"
    QString path;
    ScoreCard card;
    int rank = 0;
};

// The name a pool shows for a predictions file.
QString poolName(const QString &path);

// Orders the pool by points, then exact scores, then name, and ranks it: equal points share a rank
// (1, 2, 2, 4).
void rankPool(std::vector<PoolEntry> &entries);

// One row per entry: rank, name, points, exact, goal difference, outcome, teams-reached points;
// columns aligned by blanks, LF line ends.
QByteArray poolText(const std::vector<PoolEntry> &entries);
// The same as RFC 4180 CSV with a header row, CRLF line ends.
QByteArray poolCsv(const std::vector<PoolEntry> &entries);

} // namespace pronosto::scoring
