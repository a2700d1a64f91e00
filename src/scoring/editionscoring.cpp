// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoring/editionscoring.h"

#include "lang/languagetables.h"
#include "persistence/inidocument.h"
#include "persistence/resultsfile.h"
#include "persistence/resultsformat.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pronosto::scoring {

// Turns a tournament into plain facts, compares predicted facts with real ones for points, and
// reads and writes the scheme that sets those points. reachedStages fixes the list of paying
// knockout stages; its order is the index shared by EditionFacts::reached,
// EditionScoreCard::reachedPoints and the `stages` argument of the scoring functions, so they must
// all come from the same edition. editionFacts stores teams as index + 1, leaving 0 for unknown,
// and sorts each stage's teams because scoreEdition walks two such lists in step. The rest works
// on the SCORING section: withEditionScheme writes it, readEditionScheme reads it back, and
// schemeProblemsMessage tells which values the reader refused.
std::vector<ReachedStage> reachedStages(const editions::Edition &edition)
{
    // Stages in the file's order, which is the order of play.
    std::vector<ReachedStage> stages;
    for (const editions::Stage &s : edition.stages) {
        if (s.groupStage || s.thirdPlace)
            continue;
        // A stage that is listed but has no match is dropped; kept, it would push the earlier
        // rounds one step further from the final and change what they pay.
        const bool played = std::any_of(edition.matches.begin(), edition.matches.end(),
                                        [&](const editions::Match &m) { return m.stage == s.id; });
        if (played)
            stages.push_back({s.id, 0});
    }
    // Distances can be set only once the number of stages is known. With five stages the first
    // gets 5 - 1 - 0 = 4 and the last gets 0; with none the loop does not run, so size() - 1 never
    // wraps.
    for (size_t i = 0; i < stages.size(); ++i)
        stages[i].fromFinal = int(stages.size() - 1 - i);
    return stages;
}

int stagePoints(const EditionScheme &scheme, const ReachedStage &stage)
{
    // The distance picks the price, not the stage's id. The default takes 4 and beyond, so two
    // rounds before the round of 16 pay the same. stageKey has the same cases and must change
    // together with this.
    switch (stage.fromFinal) {
    case 0: return scheme.base.FinalTeam;
    case 1: return scheme.base.Final2Team;
    case 2: return scheme.base.Final4Team;
    case 3: return scheme.base.Final8Team;
    default: return scheme.Round32Team;
    }
}

EditionFacts editionFacts(const EditionTournament &t)
{
    const editions::Edition &edition = t.edition();
    EditionFacts facts;
    facts.edition = edition.id;
    // One slot per match, filled by match number and not by position in the file's list, so the
    // numbers must lie within 1 to matchCount().
    facts.matches.resize(size_t(t.matchCount()));
    const std::vector<ReachedStage> stages = reachedStages(edition);
    facts.reached.resize(stages.size());

    // Worked out for all groups before the matches are read, because a knockout side may draw on
    // any group and a third on all of them. With no groups allComplete stays true.
    std::vector<bool> groupComplete(size_t(t.groupCount()));
    bool allComplete = true;
    for (int g = 0; g < t.groupCount(); ++g) {
        groupComplete[size_t(g)] = t.group(g).played == t.group(g).matches.size();
        allComplete = allComplete && groupComplete[size_t(g)];
    }

    // Group matches name their teams by id while the facts hold numbers, so the ids are indexed
    // once here. Should an id occur twice, the later position wins.
    QHash<QString, int> teamIndex;
    for (qsizetype i = 0; i < edition.teams.size(); ++i)
        teamIndex.insert(edition.teams[i].id, int(i));

    for (const editions::Match &m : edition.matches) {
        // This slot is filled for every match, even one whose stage earns no reaching points; the
        // `continue` further down skips only the stage part.
        MatchFacts &match = facts.matches[size_t(m.number - 1)];
        const MatchBoxes &b = t.boxes(m.number);
        // A null group marks a knockout match, whose teams come from the tournament itself. The +
        // 1 moves an index to the facts' numbering, where -1 becomes 0, the unknown team.
        if (m.group.isNull()) {
            match.team1 = t.team(m.number, 1) + 1;
            match.team2 = t.team(m.number, 2) + 1;
        } else {
            // A group match's teams are the edition's, named by id.
            match.team1 = teamIndex.value(m.sides[0].team, -1) + 1;
            // An id that is not in the list gives -1 + 1 = 0 as well.
            match.team2 = teamIndex.value(m.sides[1].team, -1) + 1;
        }
        match.score1 = scoreOf(b.score[0]);
        match.score2 = scoreOf(b.score[1]);

        const auto stage = std::find_if(stages.begin(), stages.end(),
                                        [&](const ReachedStage &s) { return s.stage == m.stage; });
        // Group matches and the match for third place end here, since reachedStages leaves their
        // stages out.
        if (stage == stages.end())
            continue;
        std::vector<int> &reached = facts.reached[size_t(stage - stages.begin())];
        for (int s = 0; s < 2; ++s) {
            const editions::Side &rule = m.sides[s];
            // A place from an unfinished group is provisional, and the thirds are ranked across all.
            if (rule.kind == editions::Side::Kind::GroupPlace && !groupComplete[size_t(t.groupIndex(rule.group))])
                continue;
            if (rule.kind == editions::Side::Kind::Third && !allComplete)
                continue;
            const int team = s == 0 ? match.team1 : match.team2;
            // Unknown teams stay out; otherwise a 0 in both the prediction and the real results
            // would count as a team placed correctly.
            if (team > 0)
                reached.push_back(team);
        }
    }
    // scoreEdition's comparison needs ascending lists. Removing duplicates makes a team placed
    // twice in one stage count once, both for points and for the maximum, which uses the list's
    // size.
    for (std::vector<int> &teams : facts.reached) {
        std::sort(teams.begin(), teams.end());
        teams.erase(std::unique(teams.begin(), teams.end()), teams.end());
    }
    facts.champion = t.champion() + 1;
    return facts;
}

bool hasRealResults(const editions::Edition &edition)
{
    // One recorded result is enough; an edition without matches gives false.
    return std::any_of(edition.matches.begin(), edition.matches.end(),
                       [](const editions::Match &m) { return m.result.has_value(); });
}

EditionScoreCard scoreEdition(const EditionFacts &prediction, const EditionFacts &actual,
                              const EditionScheme &scheme, const std::vector<ReachedStage> &stages)
{
    EditionScoreCard result;
    ScoreCard &card = result.card;
    const size_t matches = actual.matches.size();
    // The real results set the length of both tables. A match that is skipped below keeps
    // NotCompared and 0 points.
    result.grades.assign(matches, Grade::NotCompared);
    result.matchPoints.assign(matches, 0);
    const ScoringScheme &base = scheme.base;
    // Taken from the real results alone, so it is the same for every prediction scored against
    // them.
    card.maximum = maximumPoints(actual, scheme, stages);
    for (size_t i = 0; i < matches; ++i) {
        const MatchFacts &a = actual.matches[i];
        if (!a.entered())
            continue;
        // A prediction of another edition has other matches: nothing of it compares.
        if (i >= prediction.matches.size())
            continue;
        result.grades[i] = grade(prediction.matches[i], a);
        // addGrade books the grade in the card and returns the match's points, so it must run once
        // per match.
        result.matchPoints[i] = addGrade(card, result.grades[i], base);
    }

    result.reachedPoints.assign(stages.size(), 0);
    for (size_t s = 0; s < stages.size() && s < actual.reached.size(); ++s) {
        const std::vector<int> &really = actual.reached[s];
        const int points = stagePoints(scheme, stages[s]);
        // A prediction with fewer stages leaves 0 for this one.
        if (s >= prediction.reached.size())
            continue;
        const std::vector<int> &placed = prediction.reached[s];
        int both = 0;
        // Counts the teams common to both sorted lists in one pass, moving on in the list with the
        // smaller team. For placed {2, 5, 9} and really {5, 7, 9}: 2 is passed, 5 matches, 7 is
        // passed, 9 matches, so both = 2, and a stage worth 3 points pays 6.
        for (size_t i = 0, j = 0; i < placed.size() && j < really.size();) {
            if (placed[i] < really[j]) {
                ++i;
            } else if (really[j] < placed[i]) {
                ++j;
            } else {
                ++both;
                ++i;
                ++j;
            }
        }
        result.reachedPoints[s] = points * both;
        card.teamsReached += result.reachedPoints[s];
    }
    // The test for 0 keeps two unknown champions from matching. These points go into teamsReached
    // but into no entry of reachedPoints, so the entries can add up to less than the card's
    // figure.
    if (actual.champion != 0 && prediction.champion == actual.champion)
        card.teamsReached += base.Champion;
    // Comes last, when teamsReached holds every stage and the champion; the match points are
    // already in the card.
    card.points += card.teamsReached;
    return result;
}

int maximumPoints(const EditionFacts &actual, const EditionScheme &scheme, const std::vector<ReachedStage> &stages)
{
    const ScoringScheme &base = scheme.base;
    // Nothing forces a scheme to pay most for the exact score: with Exact 2, GoalDifference 3 and
    // Outcome 1 the best a match can earn is 3.
    const int bestOfMatch = std::max({base.Exact, base.GoalDifference, base.Outcome});
    int maximum = 0;
    for (const MatchFacts &a : actual.matches) {
        if (a.entered())
            maximum += bestOfMatch;
    }
    // Counts the teams known to have reached each stage so far, so the maximum grows as results
    // come in. Sixteen teams at 2 points add 32.
    for (size_t s = 0; s < stages.size() && s < actual.reached.size(); ++s)
        maximum += stagePoints(scheme, stages[s]) * int(actual.reached[s].size());
    if (actual.champion != 0)
        maximum += base.Champion;
    return maximum;
}

namespace {

// The key that pays for a stage, by its distance from the final (stagePoints).
QString stageKey(int fromFinal)
{
    switch (fromFinal) {
    case 0: return u"FinalTeam"_s;
    case 1: return u"Final2Team"_s;
    case 2: return u"Final4Team"_s;
    case 3: return u"Final8Team"_s;
    default: return Round32TeamKey.toString();
    }
}

bool paysForRound32(const editions::Edition &edition)
{
    const std::vector<ReachedStage> stages = reachedStages(edition);
    // Distances above 3 are those that stagePoints and stageKey leave to their default case.
    return std::any_of(stages.begin(), stages.end(), [](const ReachedStage &s) { return s.fromFinal > 3; });
}

} // namespace

std::vector<SchemeRow> schemeRows(const editions::Edition &edition)
{
    // The three match keys come first, so rows.back() below is valid from the first stage on.
    std::vector<SchemeRow> rows = {{u"Exact"_s, {}}, {u"GoalDifference"_s, {}}, {u"Outcome"_s, {}}};
    for (const ReachedStage &stage : reachedStages(edition)) {
        const QString key = stageKey(stage.fromFinal);
        // Stages that share a key are neighbours, because the list runs towards the final.
        // Distances 5 and 4 both give Round32Team: the first adds a row, the second only adds its
        // id to it.
        if (rows.back().key == key)
            rows.back().stages.push_back(stage.stage);
        else
            rows.push_back({key, {stage.stage}});
    }
    rows.push_back({u"Champion"_s, {}});
    return rows;
}

int schemeValue(const EditionScheme &scheme, QStringView key)
{
    // Round32Team lies outside ScoringScheme, so no member pointer in ScoringKeys can reach it and
    // it needs its own test.
    if (key == Round32TeamKey)
        return scheme.Round32Team;
    for (const ScoringKey &k : ScoringKeys) {
        if (k.name == key)
            return scheme.base.*k.field;
    }
    return 0;
}

void setSchemeValue(EditionScheme &scheme, QStringView key, int value)
{
    if (key == Round32TeamKey) {
        scheme.Round32Team = value;
        return;
    }
    for (const ScoringKey &k : ScoringKeys) {
        if (k.name == key)
            scheme.base.*k.field = value;
    }
}

QByteArray withEditionScheme(const QByteArray &content, const editions::Edition &edition, const EditionScheme &scheme)
{
    IniDocument ini;
    ini.load(content);
    // Erased before anything is written, so no old key survives and a default scheme leaves no
    // section behind.
    ini.eraseSection(ResultsFile::ScoringSection);
    const bool round32 = paysForRound32(edition);
    const EditionScheme defaults;
    bool isDefault = scheme.base == defaults.base;
    // Without such a stage the value affects no score, so a changed Round32Team alone does not
    // cause a section to be written.
    if (round32)
        isDefault = isDefault && scheme.Round32Team == defaults.Round32Team;
    if (isDefault)
        return ini.toBytes();
    // Once one value differs, all the keys are written, those at their default included.
    for (const ScoringKey &key : ScoringKeys)
        ini.setValue(ResultsFile::ScoringSection, key.name.toString(), QString::number(scheme.base.*key.field));
    if (round32)
        ini.setValue(ResultsFile::ScoringSection, Round32TeamKey.toString(), QString::number(scheme.Round32Team));
    return ini.toBytes();
}

EditionScheme readEditionScheme(const IniDocument &ini, std::vector<ResultsFile::BadSchemeValue> *bad)
{
    EditionScheme scheme;
    scheme.base = ResultsFile::readScoringScheme(ini, bad);
    const std::optional<QString> text = ini.value(ResultsFile::ScoringSection, Round32TeamKey.toString());
    if (text) {
        // The fallback of -1 sends text that is no integer down the same path as a number out of
        // range.
        const int value = results::readInteger(*text, -1);
        if (value >= 0 && value <= MaxSchemePoints) {
            scheme.Round32Team = value;
        } else if (bad) {
            // The value came without its line, so the entries are searched for the key, folded on
            // both sides to ignore case. The line stays 0 if none matches. Without `bad` the
            // default is kept silently.
            int line = 0;
            const QByteArray key = IniDocument::folded(Round32TeamKey.toUtf8());
            for (const IniDocument::Entry &entry : ini.entries(ResultsFile::ScoringSection)) {
                if (IniDocument::folded(entry.key) == key) {
                    line = entry.line;
                    break;
                }
            }
            bad->push_back({Round32TeamKey.toString(), *text, line});
        }
    }
    return scheme;
}

QString schemeProblemsMessage(const QString &path, const QByteArray &content, int language)
{
    // Most files keep the default scheme and have no such section: a pool does not read them twice.
    static const QByteArray section = IniDocument::folded(ResultsFile::ScoringSection.toUtf8());
    // Only the content is folded here, as `section` already is. A hit may lie in a key or a value
    // rather than a section heading; that costs a full read below but changes no answer.
    const auto found = std::search(content.begin(), content.end(), section.begin(), section.end(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
    if (found == content.end())
        return {};
    IniDocument ini;
    ini.load(content);
    std::vector<ResultsFile::BadSchemeValue> bad;
    // Called for the list of bad values alone; the scheme it returns is not needed.
    readEditionScheme(ini, &bad);
    if (bad.empty())
        return {};
    ReadProblems problems;
    for (const ResultsFile::BadSchemeValue &value : bad)
        problems.push_back({ReadProblem::BadScheme, value.line, value.key + u'=' + value.value, ResultsFile::ScoringSection});
    // In the order of the file, as a 2002 file's lines are told.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const ReadProblem &a, const ReadProblem &b) { return a.line < b.line; });
    return readProblemsMessage(path, problems, QString(), lang::languageColumn(language));
}

} // namespace pronosto::scoring
