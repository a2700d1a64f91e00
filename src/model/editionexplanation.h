// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/editiontournament.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Why each team of an edition's tables stands where it does, read from the separations the
// edition's own ranking wrote (ranking::GroupTable, ranking::ThirdsTable): it never ranks again.
namespace pronosto {

// The word of --explain for one separation, in the vocabulary 2002's explanation uses ("points",
// "goal-difference", "goals-scored", "tie-points", "tie-goal-difference", "tie-goals-scored",
// "level"), with the criteria a prediction cannot know: "fair-play", "world-ranking", "lots". A
// separation left level gives the word of the criterion that would decide, or "level" when the
// order names none.
QStringView editionSeparationWord(const ranking::Separation &separation);

// One place of a table and what separates it from the next one.
struct ExplainedPlace
{
    int place = 0; // 1 first
    int team = -1; // index in the edition's teams
    // Nothing for the last place.
    std::optional<ranking::Separation> separation;
    // The teams the separation concerns, top of the table first: for a head-to-head criterion the
    // teams among whose matches it counts; for a separation left to fair play, the ranking or lots,
    // the teams level on all a prediction knows, whom that criterion would order.
    QList<int> concerned;
};

// A group's places; empty while no match of the group is played.
QList<ExplainedPlace> explainEditionGroup(const EditionTournament &tournament, int group);
// The third-placed teams in their ranking across groups (place = rank); empty for an edition
// without best thirds or before any group match is played.
QList<ExplainedPlace> explainEditionThirds(const EditionTournament &tournament);

// --explain's lines (no line feed) for the whole edition, names in the language (0 English, 1
// Spanish, 2 French): for each group with a played match, "letter, place, team, word, upper figure,
// lower figure, concerned teams (comma-separated)", tab-separated, the figures empty where none is
// known; then, where best thirds go through, the same for the thirds' ranking with "THIRDS" for
// the letter.
QStringList editionExplanationLines(const EditionTournament &tournament, int language);

} // namespace pronosto
