// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/groupstandings.h"
#include "model/needs.h"
#include "model/slotids.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace pronosto {
class Tournament;
}

// The tournament the program plays, seen by the analysis of what a team needs: its groups as
// situations, and its own ranking behind the interface.
namespace pronosto::needs {

// The ranking a group's computation does, step for step: the teams start in listing order, every
// match is counted in fixture order with the plain ranking after each, then the final ranking with
// its tie-breaks. Teams level on every criterion keep the order it leaves them in; no lot is drawn.
class ProgramRanking final : public GroupRanking
{
public:
    // A group of four teams.
    explicit ProgramRanking(const GroupSituation &group);
    void rank(std::span<const Score> scores, GroupOrder &table) const override;

private:
    GroupRecords m_start;
    std::vector<GroupFixture> m_matches;
};

// The places of a group that go through to the 1/8 finals.
inline constexpr int QualifyingPlaces = 2;

// A group as its boxes stand: its teams by team index in listing order, its six matches in fixture
// order. A match counts as played when both boxes hold a whole number, as the group's computation
// counts it; otherwise it is open.
GroupSituation groupSituation(const Tournament &tournament, int group);

// The group (0..7) of a team index, and the team's index in its listing.
struct GroupPlace
{
    int group = -1;
    int index = -1;
};
GroupPlace groupOfTeam(int team);

// The analysis of a team index as the boxes stand.
Analysis analyseTeam(const Tournament &tournament, int team);

// A team whose group is over: where the knockout stage has taken it and where it goes next.
struct KnockoutPath
{
    enum class Kind {
        OutInGroup, // finished third or fourth
        Next,       // `stage`/`match` is its next match
        Lost,       // lost `stage`/`match` to `opponents`
        Placed,     // the match for third place is played: `place` 3 or 4
        Champion,
    };
    Kind kind = Kind::OutInGroup;
    int groupPlace = 0;
    Stage stage = Stage::Final8;
    int match = 0;
    std::vector<int> opponents;      // team indexes: who it meets (or met), every team still possible
    // Next only, when there is a match after it: where a win takes it, and who can be there.
    std::optional<Stage> afterStage;
    int afterMatch = 0;
    std::vector<int> afterOpponents;
    int place = 0;
};

// The path of a team index whose group has no open match.
KnockoutPath knockoutPath(const Tournament &tournament, int team);

// The number of a knockout match in the order of play (49 to 64), which is also its kick-off row.
int knockoutMatchNumber(Stage stage, int match);

} // namespace pronosto::needs
