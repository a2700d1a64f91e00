// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/editionzones.h"

#include "lang/editionoptionstexts.h"

#include <QHash>
#include <QLocale>
#include <QMutex>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace pronosto::lang {

namespace {

QLocale localeOf(int language)
{
    const int column = languageColumn(language);
    return QLocale(column == Spanish ? QLocale::Spanish : column == French ? QLocale::French : QLocale::English);
}

// "America/New_York" as a person writes it.
QString shownId(const QByteArray &id)
{
    return QString::fromUtf8(id).replace(u'_', u' ');
}

// A zone's long name in a language, standard or summer time. Asking the system for one takes most of
// a millisecond, and the list asks for hundreds: each is asked once a run.
QString longName(const QTimeZone &zone, QTimeZone::TimeType type, int language)
{
    static QMutex guard;
    static QHash<QString, QString> names;
    const QString key = QString::fromUtf8(zone.id()) + u'|' + QString::number(int(type)) + u'|'
                        + QString::number(languageColumn(language));
    const QMutexLocker lock(&guard);
    const auto found = names.constFind(key);
    if (found != names.cend())
        return *found;
    return names.insert(key, zone.displayName(type, QTimeZone::LongName, localeOf(language))).value();
}

} // namespace

std::optional<QTimeZone> kickoffZone(const QString &preference, const QTimeZone &system)
{
    if (preference == VenueLocalTime)
        return std::nullopt;
    // QTimeZone takes any text as a POSIX rule ("venue" is a valid zone to it): only a listed id counts.
    if (!preference.isEmpty() && QTimeZone::isTimeZoneIdAvailable(preference.toUtf8()))
        return QTimeZone(preference.toUtf8());
    return system.isValid() ? system : QTimeZone::utc();
}

QString utcOffsetText(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    return u"UTC"_s + QChar(seconds < 0 ? u'-' : u'+') + u"%1:%2"_s.arg(minutes / 60, 2, 10, QChar(u'0'))
                                                             .arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString zoneText(const QTimeZone &zone, const QDateTime &at, int language)
{
    QString text = u'(' + utcOffsetText(zone.offsetFromUtc(at)) + u") "_s + shownId(zone.id());
    const QString name =
        longName(zone, zone.isDaylightTime(at) ? QTimeZone::DaylightTime : QTimeZone::StandardTime, language);
    // Names such as "GMT-05:00" or "UTC" repeat the offset.
    if (!name.isEmpty() && !name.startsWith(u"GMT"_s) && !name.startsWith(u"UTC"_s)
        && name != QString::fromUtf8(zone.id()))
        text += u", "_s + name;
    return text;
}

QList<KickoffZoneChoice> kickoffZoneChoices(int language, const QDateTime &at, const QTimeZone &system)
{
    const int column = languageColumn(language);
    QList<KickoffZoneChoice> choices;
    choices.append({QString(), EditionZoneSystemText.text(column).arg(zoneText(system, at, language))});
    choices.append({VenueLocalTime.toString(), EditionZoneVenueText.text(column)});
    struct Zone
    {
        int offset;
        QByteArray id;
    };
    std::vector<Zone> zones;
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        zones.push_back({QTimeZone(id).offsetFromUtc(at), id});
    std::sort(zones.begin(), zones.end(), [](const Zone &a, const Zone &b) {
        return a.offset != b.offset ? a.offset < b.offset : a.id < b.id;
    });
    for (const Zone &z : zones)
        choices.append({QString::fromUtf8(z.id), zoneText(QTimeZone(z.id), at, language)});
    return choices;
}

QString kickoffZoneSentence(const QString &preference, const QDateTime &at, int language, const QTimeZone &system)
{
    const int column = languageColumn(language);
    const std::optional<QTimeZone> zone = kickoffZone(preference, system);
    return zone ? EditionScheduleZoneText.text(column).arg(zoneText(*zone, at, language))
                : EditionScheduleVenueText.text(column);
}

} // namespace pronosto::lang
