// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outputs/calendar.h"

#include "lang/filetexts.h"
#include "lang/translator.h"
#include "model/tournament.h"
#include "outputs/schedule.h"
#include "version.h"

using namespace Qt::StringLiterals;

namespace pronosto::outputs {

namespace {

constexpr qsizetype LineOctets = 75;
// The schedule keeps Korea/Japan time (GMT+9).
constexpr qint64 KoreaJapanOffsetSeconds = 9 * 3600;

QString utcStamp(const QDateTime &moment)
{
    return moment.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
}

bool isContinuationOctet(char octet)
{
    return (static_cast<unsigned char>(octet) & 0xC0) == 0x80;
}

// "France 2 - 1 Senegal", with " (pen. 3-2)" (in the calendar's language) after a shoot-out; empty
// until both scores are in.
QString scoreText(int column, const QString &team1, const QString &team2, const QString &goals1,
                  const QString &goals2, const QString &penalties1 = QString(), const QString &penalties2 = QString())
{
    if (goals1.isEmpty() || goals2.isEmpty())
        return {};
    QString text = team1 % u' ' % goals1 % u" - "_s % goals2 % u' ' % team2;
    if (!penalties1.isEmpty() && !penalties2.isEmpty())
        text += u" ("_s % lang::PenaltiesAbbreviationTable.in(column) % u' ' % penalties1 % u'-' % penalties2 % u')';
    return text;
}

// The group or stage of a schedule entry, and its score once entered.
QString description(const Tournament &t, int column, int kickoffRow, const CaptionLookup &caption)
{
    const lang::KickoffLabels labels = lang::kickoffLabels(kickoffRow);
    const slot::Address a = slot::address(labels.side1);
    const QString &team1 = t.text(labels.side1);
    const QString &team2 = t.text(labels.side2);
    if (a.kind == slot::Kind::FixtureLabel) {
        const QString score = scoreText(column, team1, team2, t.groupScore(a.group, a.match, 1),
                                        t.groupScore(a.group, a.match, 2));
        return caption(lang::groupLabelName(a.group)) % (score.isEmpty() ? QString() : u'\n' % score);
    }
    const QString score = scoreText(column, team1, team2, t.knockoutScore(a.stage, a.match, 1),
                                    t.knockoutScore(a.stage, a.match, 2), t.knockoutPenalty(a.stage, a.match, 1),
                                    t.knockoutPenalty(a.stage, a.match, 2));
    return caption(lang::stageLabelName(a.stage)) % (score.isEmpty() ? QString() : u'\n' % score);
}

} // namespace

QString CalendarApplicationId()
{
    return QStringLiteral(PRONOSTO_APP_ID);
}

QString CalendarText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'\\': out += u"\\\\"_s; break;
        case u';': out += u"\\;"_s; break;
        case u',': out += u"\\,"_s; break;
        case u'\r':
            // CR LF and a lone CR are one line break each.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += u"\\n"_s;
            break;
        case u'\n': out += u"\\n"_s; break;
        // TEXT takes no other control character (RFC 5545, 3.3.11), whatever a box may hold.
        case u'\t': out += c; break;
        default: out += c.category() == QChar::Other_Control ? QChar(u'?') : c;
        }
    }
    return out;
}

QByteArray CalendarContentLine(const QString &line)
{
    const QByteArray octets = line.toUtf8();
    QByteArray folded;
    folded.reserve(octets.size() + octets.size() / 70 * 3 + 2);
    qsizetype start = 0;
    qsizetype room = LineOctets;
    while (octets.size() - start > room) {
        qsizetype end = start + room;
        // Never cut inside a UTF-8 sequence: back up to the octet that starts it.
        while (end > start && isContinuationOctet(octets.at(end)))
            --end;
        folded += octets.mid(start, end - start) + "\r\n ";
        start = end;
        room = LineOctets - 1; // the leading blank of a continuation line counts
    }
    folded += octets.mid(start) + "\r\n";
    return folded;
}

QByteArray CalendarBytes(const Tournament &tournament, int language, const lang::LanguageTexts &texts,
                         const CaptionLookup &caption, const QDateTime &created)
{
    const int column = lang::languageColumn(language);
    const QString tag = lang::CalendarLanguageTag.text(column);
    const QString languageParameter = u";LANGUAGE="_s + tag;
    const QString stamp = utcStamp(created);

    QByteArray bytes;
    bytes.reserve(64 * 400);
    const auto add = [&bytes](const QString &line) { bytes += CalendarContentLine(line); };
    add(u"BEGIN:VCALENDAR"_s);
    add(u"VERSION:2.0"_s);
    add(u"PRODID:-//Pronosto//Pronosto "_s % QStringLiteral(PRONOSTO_VERSION) % u"//"_s % tag.toUpper());
    add(u"CALSCALE:GREGORIAN"_s);
    add(u"METHOD:PUBLISH"_s);
    add(u"X-WR-CALNAME:"_s
        % CalendarText(texts.TitlePrefix % texts.HostCountryNames[1] % u'/' % texts.HostCountryNames[2]));

    const QString matchWord = lang::MatchWord.text(column);
    for (int match = 1; match <= ScheduleCount; ++match) {
        const int row = ScheduleTable[static_cast<size_t>(match - 1)].kickoffRow;
        const QDateTime start = lang::kickoffKoreaJapan(row).addSecs(-KoreaJapanOffsetSeconds);
        const int venue = lang::KickoffTable[static_cast<size_t>(row - 1)].venue;
        add(u"BEGIN:VEVENT"_s);
        add(u"UID:match-"_s % QString::number(match) % u'@' % CalendarApplicationId());
        add(u"DTSTAMP:"_s % stamp);
        add(u"DTSTART:"_s % utcStamp(start));
        add(u"DTEND:"_s % utcStamp(start.addSecs(CalendarEventMinutes * 60)));
        add(u"SUMMARY"_s % languageParameter % u':'
            % CalendarText(matchWord % u' ' % QString::number(match) % u": "_s % ScheduleSides(match, tournament)));
        add(u"LOCATION"_s % languageParameter % u':' % CalendarText(texts.VenueCityNames[static_cast<size_t>(venue)]));
        add(u"DESCRIPTION"_s % languageParameter % u':' % CalendarText(description(tournament, column, row, caption)));
        add(u"END:VEVENT"_s);
    }
    add(u"END:VCALENDAR"_s);
    return bytes;
}

QByteArray CalendarBytes(const Tournament &tournament, const Preferences &preferences,
                         const lang::LanguageTexts &texts, const lang::RecordingLanguageView &captions,
                         const QDateTime &created)
{
    return CalendarBytes(tournament, preferences.Language, texts, captionsOf(captions), created);
}

} // namespace pronosto::outputs
