// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editions/edition.h"
#include "lang/scoringscheme.h"
#include "model/editiontournament.h"
#include "persistence/resultsfile.h"
#include "scoring/scoring.h"

#include <QString>

#include <optional>
#include <vector>

class QByteArray;

namespace pronosto {
class IniDocument;
}

// Scoring a prediction of any edition but 2002 against the edition's real results, by 2002's rules:
// per match, the exact score, else the goal difference, else the outcome (a knockout match only
// between the same two teams); per knockout stage, the teams placed in it that really reached it;
// the champion. Both tournaments are read into facts first, so a pool reads the real results once.
namespace pronosto::scoring {

// 2002's scheme, whose keys keep their meaning for the last four stages (Final8Team the round of 16
// ... FinalTeam the final) and the champion, and the points of the stages before the round of 16
// (the round of 32), kept under their own key in the SCORING section of an edition's file only:
// 2002's files never hold it.
struct EditionScheme
{
    ScoringScheme base;
    int Round32Team = 1;

    friend bool operator==(const EditionScheme &, const EditionScheme &) = default;
};
inline constexpr QStringView Round32TeamKey = u"Round32Team";

// A knockout stage whose teams earn points for being reached.
struct ReachedStage
{
    QString stage;    // the edition's stage id
    int fromFinal = 0; // 0 the final, 1 the semi-finals ... 4 the round of 32
};
// The edition's knockout stages from its first knockout round to the final, the match for third
// place left out (as in 2002). Their points, from the final back: FinalTeam, Final2Team,
// Final4Team, Final8Team, then Round32Team for every earlier round.
std::vector<ReachedStage> reachedStages(const editions::Edition &edition);
int stagePoints(const EditionScheme &scheme, const ReachedStage &stage);

struct EditionFacts
{
    int edition = 0;
    // By match number - 1. Teams as 1 + the index in the edition's list of teams, 0 while unknown.
    std::vector<MatchFacts> matches;
    // By reachedStages(): the teams placed in each stage, sorted. The first round's sides that come
    // from the groups count once their group holds all its results (the thirds once every group
    // does): before that the places are provisional.
    std::vector<std::vector<int>> reached;
    int champion = 0;
};
EditionFacts editionFacts(const EditionTournament &tournament);

// Whether the edition's file records any real result.
bool hasRealResults(const editions::Edition &edition);

struct EditionScoreCard
{
    ScoreCard card;                  // the totals (its per-match tables are 2002's, left empty)
    std::vector<Grade> grades;       // by match number - 1
    std::vector<int> matchPoints;    // by match number - 1
    std::vector<int> reachedPoints;  // by reachedStages()
};

// Scores a prediction against the real results of the same edition. A match counts when the real
// results hold both of its scores (else it is left out, and out of the maximum); it earns points
// when the prediction holds both too and the same two teams. Penalties are not compared.
EditionScoreCard scoreEdition(const EditionFacts &prediction, const EditionFacts &actual,
                              const EditionScheme &scheme, const std::vector<ReachedStage> &stages);

// The most points a prediction can earn against these real results under the scheme: for every
// match with a real result the best a match earns, for every team really placed in a stage the
// stage's points, and the champion's once there is one. scoreEdition's maximum.
int maximumPoints(const EditionFacts &actual, const EditionScheme &scheme, const std::vector<ReachedStage> &stages);

// The keys of the scheme that count for an edition, in the order the scoring dialog shows them:
// the three per match, one per kind of stage reached in the order of play (Round32Team where the
// edition has stages before the round of 16, for all of them), then Champion. `stages` holds the
// ids of the stages a key pays for, none for the others.
struct SchemeRow
{
    QString key;
    std::vector<QString> stages;
};
std::vector<SchemeRow> schemeRows(const editions::Edition &edition);
// A key's value in a scheme (2002's keys and Round32Team); an unknown key reads 0 and sets nothing.
int schemeValue(const EditionScheme &scheme, QStringView key);
void setSchemeValue(EditionScheme &scheme, QStringView key, int value);

// An edition's results file with its SCORING section replaced by `scheme`, as readEditionScheme
// reads it back: 2002's eight keys, and Round32Team where the edition has a stage it pays for.
// The section is left out where all of them hold their defaults, which a missing section reads as.
QByteArray withEditionScheme(const QByteArray &content, const editions::Edition &edition, const EditionScheme &scheme);

// The scheme an edition's file keeps in its SCORING section: 2002's keys and Round32Team, a key
// that is missing taking its default; a value that is not a whole number from 0 to MaxSchemePoints
// is named in `bad` (key, value, line) and keeps the default.
EditionScheme readEditionScheme(const IniDocument &ini, std::vector<ResultsFile::BadSchemeValue> *bad = nullptr);

// The values of an edition file's SCORING section that readEditionScheme does not take, told as a
// 2002 file's reading tells them (readProblemsMessage, in the file's language, with no backup: an
// edition's save keeps no copy); empty when it takes them all.
QString schemeProblemsMessage(const QString &path, const QByteArray &content, int language);

} // namespace pronosto::scoring
