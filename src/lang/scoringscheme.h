// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <array>

namespace pronosto {

// The points a prediction earns against the actual results. Per match whose two scores are entered
// in both: the exact score earns Exact, else the same goal difference GoalDifference, else the same
// outcome Outcome. Per team that the prediction places in a stage and that really reached it:
// Final8Team ... FinalTeam, and Champion for the champion. The results file keeps the scheme in its
// section "SCORING", one key per field under the field's name.
struct ScoringScheme
{
    int Exact = 3;
    int GoalDifference = 2;
    int Outcome = 1;
    int Final8Team = 1;
    int Final4Team = 2;
    int Final2Team = 3;
    int FinalTeam = 4;
    int Champion = 5;

    friend bool operator==(const ScoringScheme &, const ScoringScheme &) = default;
};

// The keys of the section, in the order they are written and edited.
struct ScoringKey
{
    QStringView name;
    int ScoringScheme::*field;
};
inline constexpr std::array<ScoringKey, 8> ScoringKeys = {{
    {u"Exact", &ScoringScheme::Exact},
    {u"GoalDifference", &ScoringScheme::GoalDifference},
    {u"Outcome", &ScoringScheme::Outcome},
    {u"Final8Team", &ScoringScheme::Final8Team},
    {u"Final4Team", &ScoringScheme::Final4Team},
    {u"Final2Team", &ScoringScheme::Final2Team},
    {u"FinalTeam", &ScoringScheme::FinalTeam},
    {u"Champion", &ScoringScheme::Champion},
}};

// A value outside this range reads as unreadable (the key's default): points stay small enough
// that no total can overflow, and none is negative.
inline constexpr int MaxSchemePoints = 999;

} // namespace pronosto
