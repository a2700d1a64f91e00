// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outputs/editionschedule.h"

#include "model/editiontournament.h"
#include "outputs/editionsides.h"
#include "outputs/printable.h"

#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pronosto::outputs {

QStringList EditionScheduleLines(const EditionTournament &t, int language, const lang::DateTimeForms &forms,
                                 const std::optional<QTimeZone> &userZone)
{
    const editions::Edition &edition = t.edition();
    struct Line
    {
        QString number, date, city, sides;
    };
    QList<Line> lines;
    qsizetype numberWidth = 0;
    qsizetype dateWidth = 0;
    qsizetype cityWidth = 0;
    for (int number : editionPlayOrder(edition)) {
        const editions::Match &m = edition.matches[number - 1];
        const editions::Venue *venue = edition.venue(m.venue);
        // The edition's checks take only zones the system knows; UTC is what a kick-off is written in.
        const QTimeZone zone = userZone ? *userZone
                               : venue  ? QTimeZone(venue->timeZone.toUtf8())
                                        : QTimeZone::utc();
        const QDateTime local = m.kickoff.toTimeZone(zone.isValid() ? zone : QTimeZone::utc());
        Line line;
        line.number = QString::number(number) + u':';
        line.date = forms.shortDate(local.date()) % u" ("_s % forms.weekdayName(local.date()) % u") "_s
                    % forms.shortTime(local.time());
        line.city = venue ? venue->city.in(language) : m.venue;
        line.sides = editionSideText(t, number, 1, language) % u" - "_s % editionSideText(t, number, 2, language);
        numberWidth = std::max(numberWidth, line.number.size());
        dateWidth = std::max(dateWidth, line.date.size());
        cityWidth = std::max(cityWidth, line.city.size());
        lines << line;
    }
    QStringList text;
    text.reserve(lines.size());
    for (const Line &line : std::as_const(lines)) {
        text << printableText(line.number.leftJustified(numberWidth + 1) % line.date.leftJustified(dateWidth + 2)
                              % line.city.leftJustified(cityWidth + 1) % u":  "_s % line.sides);
    }
    return text;
}

} // namespace pronosto::outputs
