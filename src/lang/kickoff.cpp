// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/kickoff.h"

#include <QHash>
#include <QTimeZone>

#include <cmath>

using namespace Qt::StringLiterals;

namespace pronosto::lang {

namespace {

constexpr qint64 MSecsPerDay = 86'400'000;
constexpr int GroupRows = GroupCount * GroupMatchCount; // 48

// Qt's long time forms name the time zone ("h:mm:ss AP t", "H:mm:ss (t)"); a kick-off time shows
// hours, minutes and seconds only, so the zone goes, with brackets around it and blanks before it.
QString withoutTimeZone(const QString &format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            out.append(c);
            continue;
        }
        if (quoted || c != u't') {
            out.append(c);
            continue;
        }
        while (i + 1 < format.size() && format.at(i + 1) == u't')
            ++i;
        const bool bracketed = out.endsWith(u'(') && i + 1 < format.size() && format.at(i + 1) == u')';
        if (bracketed) {
            out.chop(1);
            ++i;
        }
        while (!out.isEmpty() && out.back().isSpace())
            out.chop(1);
    }
    return out.trimmed();
}

} // namespace

KickoffLabels kickoffLabels(int row)
{
    if (row <= GroupRows) {
        const int group = (row - 1) / GroupMatchCount;
        const int match = (row - 1) % GroupMatchCount + 1;
        return {slot::fixtureLabel(group, match, 1), slot::fixtureLabel(group, match, 2)};
    }
    int index = row - GroupRows;
    for (const Stage stage : AllStages) {
        if (index <= matchCount(stage))
            return {slot::knockoutName(stage, index, 1), slot::knockoutName(stage, index, 2)};
        index -= matchCount(stage);
    }
    return {-1, -1};
}

QDateTime kickoffKoreaJapan(int row)
{
    const KickoffRow &k = KickoffTable[static_cast<size_t>(row - 1)];
    return QDateTime(QDate(2002, k.month, k.day), QTime(k.hour, k.minute), QTimeZone::utc());
}

QDateTime shiftedKickoff(int row, double timeZone)
{
    // A corrupt results file may hold any number; such shifts give no moment rather than overflow.
    if (!std::isfinite(timeZone) || std::fabs(timeZone) > MaxTimeZoneDays)
        return {};
    const auto shift = static_cast<qint64>(std::llround(timeZone * static_cast<double>(MSecsPerDay)));
    return kickoffKoreaJapan(row).addMSecs(shift);
}

DateTimeForms::DateTimeForms(const QLocale &locale)
    : m_locale(locale)
{
    if (locale.language() == QLocale::C) {
        m_shortDate = u"dd/MM/yyyy"_s;
        m_shortTime = u"HH:mm"_s;
        m_longTime = u"HH:mm:ss"_s;
    } else {
        m_shortDate = locale.dateFormat(QLocale::ShortFormat);
        m_shortTime = withoutTimeZone(locale.timeFormat(QLocale::ShortFormat));
        m_longTime = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    }
}

DateTimeForms::DateTimeForms(const QLocale &locale, const QString &shortDate, const QString &shortTime,
                             const QString &longTime)
    : m_locale(locale)
    , m_shortDate(shortDate)
    , m_shortTime(shortTime)
    , m_longTime(longTime)
{
}

QString DateTimeForms::weekdayName(QDate date) const
{
    return m_locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
}

QString DateTimeForms::shortDate(QDate date) const
{
    return m_locale.toString(date, m_shortDate);
}

QString DateTimeForms::shortTime(QTime time) const
{
    return m_locale.toString(time, m_shortTime);
}

QString DateTimeForms::longTime(QTime time) const
{
    return m_locale.toString(time, m_longTime);
}

namespace {

// The 64 kick-offs fall on a few dozen days at a handful of times, and formatting with a locale
// is costly: each thread keeps the day and time texts of the forms it last made them with.
struct KickoffParts
{
    QLocale locale = QLocale::c();
    QString shortDate;
    QString longTime;
    bool made = false;
    QHash<qint64, QString> days;
    QHash<int, QString> times;
};

KickoffParts &partsFor(const DateTimeForms &forms)
{
    thread_local KickoffParts parts;
    if (!parts.made || parts.locale != forms.locale() || parts.shortDate != forms.shortDateFormat()
        || parts.longTime != forms.longTimeFormat()) {
        parts.locale = forms.locale();
        parts.shortDate = forms.shortDateFormat();
        parts.longTime = forms.longTimeFormat();
        parts.made = true;
        parts.days.clear();
        parts.times.clear();
    }
    return parts;
}

} // namespace

QString kickoffText(const QDateTime &moment, const DateTimeForms &forms)
{
    if (!moment.isValid())
        return {};
    const QDate date = moment.date();
    const QTime time = moment.time();
    KickoffParts &parts = partsFor(forms);
    auto day = parts.days.constFind(date.toJulianDay());
    if (day == parts.days.cend())
        day = parts.days.insert(date.toJulianDay(), forms.weekdayName(date) % u",  "_s % forms.shortDate(date));
    if (time == QTime(0, 0))
        return *day;
    auto clock = parts.times.constFind(time.msecsSinceStartOfDay());
    if (clock == parts.times.cend())
        clock = parts.times.insert(time.msecsSinceStartOfDay(), forms.longTime(time));
    return *day % u' ' % *clock;
}

} // namespace pronosto::lang
