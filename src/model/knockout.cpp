// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Knockout progression: every change of a knockout box decides its match again, and the decision
// is carried forward by writing (and so re-deciding) the boxes and names of the later stages.

#include "model/tournament.h"

namespace pronosto {

using namespace Qt::StringLiterals;

namespace {

QStringView significant(const QString &digits)
{
    qsizetype k = 0;
    while (k + 1 < digits.size() && digits[k] == u'0')
        ++k;
    return QStringView(digits).mid(k);
}

} // namespace

bool isWholeNumber(const QString &text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

int compareWholeNumbers(const QString &a, const QString &b)
{
    // Digit strings of any length: no conversion, so "0001" equals "1" and 30 digits never overflow.
    const QStringView x = significant(a);
    const QStringView y = significant(b);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

KnockoutSide knockoutWinnerPlace(Stage stage, int match)
{
    const teams::NextPlace p = teams::winnerPlace(stage, match);
    return {p.stage, p.match, p.side};
}

Tournament::MatchSlots Tournament::matchSlots(Stage stage, int match)
{
    return {slot::knockoutScore(stage, match, 1),   slot::knockoutScore(stage, match, 2),
            slot::knockoutPenalty(stage, match, 1), slot::knockoutPenalty(stage, match, 2),
            slot::knockoutName(stage, match, 1),    slot::knockoutName(stage, match, 2)};
}

bool Tournament::entered(SlotId id)
{
    const QString &t = text(id);
    if (t.isEmpty())
        return false;
    if (isWholeNumber(t))
        return true;
    reportInvalidInteger(t);
    return false;
}

int Tournament::compareNumbers(SlotId a, SlotId b) const
{
    return compareWholeNumbers(text(a), text(b));
}

bool Tournament::hasPlaceholder(const MatchSlots &m) const
{
    // A side still waiting for its team cannot go through, whatever its boxes hold.
    return text(m.name1) == Placeholder || text(m.name2) == Placeholder;
}

void Tournament::GroupStageChange(SlotId sender)
{
    const slot::Address a = slot::address(sender);
    redecide(a.stage, a.match);
}

void Tournament::redecide(Stage stage, int match)
{
    if (stage == Stage::Final) {
        FinalChange();
        return;
    }
    const MatchSlots m = matchSlots(stage, match);
    const teams::NextPlace next = teams::winnerPlace(stage, match);
    UpdateKnockoutMatch(m, slot::knockoutScore(next.stage, next.match, next.side),
                        slot::knockoutName(next.stage, next.match, next.side));
    if (stage == Stage::Final2)
        SetThirdPlace(match);
    Q_EMIT highlightFavoriteTeam();
}

void Tournament::UpdateKnockoutMatch(const MatchSlots &m, SlotId nextBox, SlotId nextName)
{
    if (entered(m.score1) && entered(m.score2)) {
        if (compareNumbers(m.score1, m.score2) != 0 || m_store.isShown(m.pk1)) {
            SetKnockoutWinner(m, nextBox, nextName);
            return;
        }
        // A draw: the shoot-out decides, so its boxes appear (empty: they are emptied before hiding).
        DisableNextMatch(nextBox, nextName);
        m_store.setBold(m.name1, false);
        m_store.setBold(m.name2, false);
        ShowPenalties(m.pk1, m.pk2, true);
        return;
    }
    ClearPenalties(m.pk1, m.pk2);
    ShowPenalties(m.pk1, m.pk2, false);
    SetKnockoutWinner(m, nextBox, nextName);
}

void Tournament::SetKnockoutWinner(const MatchSlots &m, SlotId nextBox, SlotId nextName)
{
    auto undecided = [&] {
        DisableNextMatch(nextBox, nextName);
        m_store.setBold(m.name1, false);
        m_store.setBold(m.name2, false);
    };
    auto wins = [&](int side) {
        EnableNextMatch(nextBox, nextName);
        m_store.write(nextName, text(side == 1 ? m.name1 : m.name2));
        m_store.setBold(m.name1, side == 1);
        m_store.setBold(m.name2, side == 2);
    };

    if (!entered(m.score1) || !entered(m.score2) || hasPlaceholder(m)) {
        undecided();
        return;
    }
    const int c = compareNumbers(m.score1, m.score2);
    if (c != 0) {
        ClearPenalties(m.pk1, m.pk2);
        ShowPenalties(m.pk1, m.pk2, false);
        wins(c > 0 ? 1 : 2);
        return;
    }
    if (!entered(m.pk1) || !entered(m.pk2)) {
        undecided();
        return;
    }
    const int p = compareNumbers(m.pk1, m.pk2);
    if (p == 0)
        undecided();
    else
        wins(p > 0 ? 1 : 2); // the shoot-out's boxes keep their texts and stay shown
}

void Tournament::EnableNextMatch(SlotId box, SlotId name)
{
    m_store.setEnabled(box, true);
    m_store.setEnabled(name, true);
}

void Tournament::DisableNextMatch(SlotId box, SlotId name)
{
    m_store.setEnabled(box, false);
    m_store.write(box, QString());
    m_store.write(name, Placeholder);
    m_store.setEnabled(name, false);
}

void Tournament::ShowPenalties(SlotId pk1, SlotId pk2, bool shown)
{
    m_store.setShown(pk1, shown);
    m_store.setShown(pk2, shown);
}

void Tournament::ClearPenalties(SlotId pk1, SlotId pk2)
{
    m_store.write(pk1, QString());
    m_store.write(pk2, QString());
}

void Tournament::ShowThirdPenalties(bool open)
{
    m_store.setEnabled(slot::penaltyHeading(Stage::Third), open);
    ShowPenalties(slot::knockoutPenalty(Stage::Third, 1, 1), slot::knockoutPenalty(Stage::Third, 1, 2), open);
}

void Tournament::ClearThirdPenalties()
{
    ClearPenalties(slot::knockoutPenalty(Stage::Third, 1, 1), slot::knockoutPenalty(Stage::Third, 1, 2));
}

void Tournament::ShowFinalPenalties(bool open)
{
    m_store.setEnabled(slot::penaltyHeading(Stage::Final), open);
    ShowPenalties(slot::knockoutPenalty(Stage::Final, 1, 1), slot::knockoutPenalty(Stage::Final, 1, 2), open);
}

void Tournament::ClearFinalPenalties()
{
    ClearPenalties(slot::knockoutPenalty(Stage::Final, 1, 1), slot::knockoutPenalty(Stage::Final, 1, 2));
}

// The loser of a 1/2 final goes to its side of the third-place match (SetFirstThirdPlace for the
// first 1/2 final, SetSecondThirdPlace for the second).
void Tournament::SetThirdPlace(int semiFinal)
{
    const MatchSlots m = matchSlots(Stage::Final2, semiFinal);
    const SlotId box = slot::knockoutScore(Stage::Third, 1, semiFinal);
    const SlotId name = slot::knockoutName(Stage::Third, 1, semiFinal);
    auto loser = [&](int side) {
        EnableThirdPlace(box, name);
        m_store.write(name, text(side == 1 ? m.name1 : m.name2));
    };

    if (!entered(m.score1) || !entered(m.score2) || hasPlaceholder(m)) {
        DisableThirdPlace(box, name);
        return;
    }
    const int c = compareNumbers(m.score1, m.score2);
    if (c != 0) {
        loser(c > 0 ? 2 : 1);
        return;
    }
    if (entered(m.pk1) && entered(m.pk2)) {
        const int p = compareNumbers(m.pk1, m.pk2);
        if (p != 0) {
            loser(p > 0 ? 2 : 1);
            return;
        }
    }
    DisableThirdPlace(box, name);
}

void Tournament::EnableThirdPlace(SlotId box, SlotId name)
{
    m_store.setEnabled(box, true);
    m_store.setEnabled(name, true);
}

void Tournament::DisableThirdPlace(SlotId box, SlotId name)
{
    m_store.setEnabled(box, false);
    m_store.write(box, QString());
    m_store.setEnabled(name, false);
    m_store.write(name, Placeholder);
}

void Tournament::ThirdChange()
{
    const MatchSlots m = matchSlots(Stage::Third, 1);
    auto bold = [&](bool side1, bool side2) {
        m_store.setBold(m.name1, side1);
        m_store.setBold(m.name2, side2);
    };

    if (entered(m.score1) && entered(m.score2)) {
        const int c = compareNumbers(m.score1, m.score2);
        if (c != 0) {
            bold(c > 0, c < 0);
            ClearThirdPenalties();
            ShowThirdPenalties(false);
        } else if (penaltiesOpen(Stage::Third)) {
            if (entered(m.pk1) && entered(m.pk2)) {
                const int p = compareNumbers(m.pk1, m.pk2);
                bold(p > 0, p < 0);
            } else {
                bold(false, false);
            }
        } else {
            bold(false, false);
            ShowThirdPenalties(true);
        }
    } else {
        bold(false, false);
        ClearThirdPenalties();
        ShowThirdPenalties(false);
    }
    Q_EMIT highlightFavoriteTeam();
}

void Tournament::FinalChange()
{
    const MatchSlots m = matchSlots(Stage::Final, 1);
    if (entered(m.score1) && entered(m.score2)) {
        if (compareNumbers(m.score1, m.score2) == 0 && !penaltiesOpen(Stage::Final)) {
            m_store.write(slot::champion(), Placeholder);
            ShowFinalPenalties(true);
        } else {
            CalculateWinner();
        }
    } else {
        ClearFinalPenalties();
        ShowFinalPenalties(false);
        CalculateWinner();
    }
    Q_EMIT highlightFavoriteTeam();
}

void Tournament::CalculateWinner()
{
    const MatchSlots m = matchSlots(Stage::Final, 1);
    const SlotId champion = slot::champion();
    if (!entered(m.score1) || !entered(m.score2) || hasPlaceholder(m)) {
        m_store.write(champion, Placeholder);
        return;
    }
    const int c = compareNumbers(m.score1, m.score2);
    if (c != 0) {
        ClearFinalPenalties();
        ShowFinalPenalties(false);
        m_store.write(champion, text(c > 0 ? m.name1 : m.name2));
        return;
    }
    if (entered(m.pk1) && entered(m.pk2)) {
        const int p = compareNumbers(m.pk1, m.pk2);
        if (p != 0) {
            m_store.write(champion, text(p > 0 ? m.name1 : m.name2));
            return;
        }
    }
    m_store.write(champion, Placeholder);
}

} // namespace pronosto
