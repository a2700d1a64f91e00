// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outputs/schedule.h"

#include "lang/translator.h"
#include "model/tournament.h"

using namespace Qt::StringLiterals;

namespace pronosto::outputs {

namespace {

constexpr qsizetype DateFieldWidth = 30;
constexpr qsizetype NumberFieldWidth = 4;
// What stands between the date and the sides; the table's descriptions begin with it.
constexpr QStringView SidesSeparator = u":  ";

} // namespace

QString ScheduleSides(int match, const Tournament &tournament)
{
    const ScheduleEntry &entry = ScheduleTable[static_cast<size_t>(match - 1)];
    const lang::KickoffLabels labels = lang::kickoffLabels(entry.kickoffRow);
    const QString &side1 = tournament.text(labels.side1);
    const QString &side2 = tournament.text(labels.side2);
    if (!entry.undecided.isEmpty() && (side1 == Placeholder || side2 == Placeholder))
        return entry.undecided.mid(SidesSeparator.size()).toString();
    return side1 % u" - "_s % side2;
}

QString ScheduleLine(int match, const Tournament &tournament, double timeZone, const lang::DateTimeForms &forms)
{
    const ScheduleEntry &entry = ScheduleTable[static_cast<size_t>(match - 1)];
    const QDateTime moment = lang::shiftedKickoff(entry.kickoffRow, timeZone);
    QString date;
    if (moment.isValid()) {
        date = forms.shortDate(moment.date()) % u" ("_s % forms.weekdayName(moment.date()) % u") "_s
               % forms.shortTime(moment.time());
    }
    // Padded, never cut: a long date form pushes the rest of the line to the right.
    return QString(QString::number(match) % u':').leftJustified(NumberFieldWidth) % date.leftJustified(DateFieldWidth)
           % SidesSeparator % ScheduleSides(match, tournament);
}

QStringList ScheduleLines(const Tournament &tournament, const Preferences &preferences,
                          const lang::DateTimeForms &forms)
{
    QStringList lines;
    lines.reserve(ScheduleCount);
    for (int match = 1; match <= ScheduleCount; ++match)
        lines.append(ScheduleLine(match, tournament, preferences.TimeZone, forms));
    return lines;
}

QString ScheduleTitle(const lang::LanguageTexts &texts)
{
    return texts.TitlePrefix % texts.message(lang::msg::ScheduleTitle);
}

QString ScheduleCloseText(const lang::LanguageTexts &texts)
{
    return texts.message(lang::msg::ScheduleClose);
}

} // namespace pronosto::outputs
