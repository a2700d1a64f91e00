// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/comparecolours.h"

#include <cmath>

namespace pronosto::ui {

namespace {

double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor mix(const QColor &base, const QColor &hue, double share)
{
    const auto blend = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(blend(base.redF(), hue.redF())), float(blend(base.greenF(), hue.greenF())),
                            float(blend(base.blueF(), hue.blueF())));
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

CompareColours compareColours(const QPalette &palette, scoring::Grade grade)
{
    QColor hue;
    switch (grade) {
    case scoring::Grade::Exact: hue = QColor(0, 170, 60); break;
    case scoring::Grade::GoalDifference: hue = QColor(150, 200, 0); break;
    case scoring::Grade::Outcome: hue = QColor(255, 170, 0); break;
    case scoring::Grade::Miss:
    case scoring::Grade::OtherTeams: hue = QColor(230, 40, 40); break;
    case scoring::Grade::NotCompared: return {};
    }
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor background = mix(base, hue, 0.5);
    QColor text = palette.color(QPalette::Active, QPalette::Text);
    if (contrastRatio(background, text) < MinimumCompareContrast) {
        const QColor black(0, 0, 0);
        const QColor white(255, 255, 255);
        text = contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
    }
    return {background, text};
}

} // namespace pronosto::ui
