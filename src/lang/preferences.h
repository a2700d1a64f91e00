// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/scoringscheme.h"

#include <QString>

namespace pronosto {

// The user's choices for the whole run; the results file stores them.
struct Preferences
{
    int Language = 0;       // 0 English, 1 Spanish, 2 French; any other value shows English
    int Favorite = 0;       // team index 0..32, 0 = none
    double TimeZone = 0.0;  // shift from Korea/Japan time (GMT+9) to the user's zone, in days
    QString GMT = QStringLiteral("x35"); // tag that tells apart zone entries of equal shift
    bool FirstTime = true;  // the results file has never been saved
    ScoringScheme Scoring;  // how predictions are scored; stored in the section "SCORING"
};

} // namespace pronosto
