// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outputs/editionreport.h"

#include "lang/editiontexts.h"
#include "model/editiontournament.h"
#include "outputs/editionsides.h"
#include "outputs/printable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pronosto::outputs {

namespace {

// 2002's report gives names 15 columns; longer ones widen the column for the whole report.
constexpr qsizetype MinimumNameWidth = 15;
// The figures' widths after the name, in the order of the captions, as in 2002's report.
constexpr int FigureWidths[8] = {3, 3, 2, 2, 2, 3, 3, 4};
constexpr int CaptionWidths[8] = {0, 2, 2, 2, 2, 3, 3, 4}; // the first: up to one column past the points

QString right(const QString &text, qsizetype width)
{
    return text.rightJustified(width, u' ');
}

// Headings in capitals, accented letters too (2002's report upper-cases ASCII letters only).
QString heading(const QString &caption)
{
    return caption.toUpper() + u':';
}

// The report's lines are built in place: a line is some hundred characters, and building each
// column as a text of its own took most of the report's time.
void appendRight(QString &line, QStringView text, qsizetype width)
{
    if (text.size() < width)
        line.resize(line.size() + width - text.size(), u' ');
    line += text;
}

void appendLeft(QString &line, QStringView text, qsizetype width)
{
    line += text;
    if (text.size() < width)
        line.resize(line.size() + width - text.size(), u' ');
}

// As QString::number writes it, with a "+" before a positive one when `withPlus` (a goal difference).
void appendNumberRight(QString &line, std::int64_t value, qsizetype width, bool withPlus = false)
{
    char16_t digits[24];
    char16_t *end = digits + std::size(digits);
    char16_t *begin = end;
    std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    do {
        *--begin = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--begin = u'-';
    else if (withPlus && value > 0)
        *--begin = u'+';
    appendRight(line, QStringView(begin, end), width);
}

class Writer
{
public:
    Writer(const EditionTournament &t, int language)
        : m_t(t)
        , m_edition(t.edition())
        , m_language(language)
        , m_column(lang::languageColumn(language))
    {
        for (const editions::Team &team : m_edition.teams)
            m_nameWidth = std::max(m_nameWidth, team.name.in(language).size());
        m_sideWidth = m_nameWidth;
        for (const editions::Match &m : m_edition.matches) {
            for (int side = 1; side <= 2; ++side)
                m_sideWidth = std::max(m_sideWidth, editionSideText(t, m.number, side, language).size());
        }
        m_numberWidth = QString::number(m_edition.matches.size()).size() + 1;
    }

    QStringList lines()
    {
        const QString title = EditionReportTitle(m_edition, m_language);
        m_lines << title << QString(title.size(), u'-') << QString();
        for (int g = 0; g < m_t.groupCount(); ++g)
            group(g);
        if (m_edition.thirds.qualify > 0)
            thirds();
        for (const editions::Stage &stage : m_edition.stages) {
            if (!stage.groupStage)
                knockoutStage(stage);
        }
        champion();
        // The boxes' texts come from a file: on paper, in a file or on a terminal they print as text.
        for (QString &line : m_lines)
            line = printableText(line);
        return m_lines;
    }

private:
    QString name(int team) const { return team >= 0 ? m_edition.teams[team].name.in(m_language) : QString(); }

    // "73: " then the sides and the boxes as typed, 2002's match line widened to the report's names.
    QString matchLine(int number) const
    {
        const MatchBoxes &b = m_t.boxes(number);
        QString line;
        line.reserve(m_numberWidth + 2 * m_sideWidth + 20);
        appendNumberRight(line, number, m_numberWidth - 1);
        line += u':';
        line += u' ';
        appendRight(line, editionSideText(m_t, number, 1, m_language), m_sideWidth);
        line += u" - "_s;
        appendLeft(line, editionSideText(m_t, number, 2, m_language), m_sideWidth);
        line += u": "_s;
        appendRight(line, b.score[0], 2);
        line += u" - "_s;
        appendLeft(line, b.score[1], 2);
        if (!b.penalty[0].isEmpty() && !b.penalty[1].isEmpty()) {
            line += u' ' % lang::PenaltiesAbbreviationTable.in(m_column) % u'(' % b.penalty[0] % u'-' % b.penalty[1]
                    % u')';
        }
        return line;
    }

    // The captions over a table whose rows start with `lead` columns before the name.
    // Every group's table has the same lead, so the two lines are made once.
    void captions(qsizetype lead)
    {
        if (lead != m_captionsLead) {
            QString captions;
            QString underline;
            for (size_t c = 0; c < lang::EditionTableCaptions.size(); ++c) {
                const QString caption = lang::EditionTableCaptions[c].text(m_column);
                const qsizetype width = c == 0 ? lead + m_nameWidth + FigureWidths[0] + 1 : CaptionWidths[c];
                captions += right(caption, width);
                underline += right(QString(caption.size(), u'-'), width);
            }
            m_captions = {captions, underline};
            m_captionsLead = lead;
        }
        m_lines << m_captions;
    }

    QString row(const QString &lead, int team, const ranking::Row &figuresRow) const
    {
        QString text;
        text.reserve(lead.size() + m_nameWidth + 32);
        text += lead;
        appendLeft(text, name(team), m_nameWidth);
        const std::int64_t values[8] = {figuresRow.points,   figuresRow.played,   figuresRow.wins,
                                        figuresRow.draws,    figuresRow.losses,   figuresRow.goalsFor,
                                        figuresRow.goalsAgainst, figuresRow.goalDifference()};
        for (size_t c = 0; c < std::size(values); ++c)
            appendNumberRight(text, values[c], FigureWidths[c], c == 7);
        return text;
    }

    void group(int g)
    {
        const EditionTournament::Group &group = m_t.group(g);
        m_lines << heading(lang::GroupWordTable.text(m_column) + group.letter) << QString();
        for (int number : group.matches)
            m_lines << matchLine(number);
        m_lines << QString() << QString();

        const qsizetype placeWidth = QString::number(group.table.teamCount).size();
        captions(placeWidth + 2);
        for (int place = 1; place <= group.table.teamCount; ++place) {
            const QString lead = right(QString::number(place), placeWidth) % u". "_s;
            m_lines << row(lead, m_t.teamAt(g, place), group.table.rows[size_t(place - 1)]);
        }
        m_lines << QString() << QString() << QString();
    }

    // The third of every group, ranked across groups; a mark after those the edition lets through.
    void thirds()
    {
        const ranking::ThirdsTable &thirds = m_t.thirds();
        m_lines << heading(lang::EditionThirdsHeadingText.text(m_column)) << QString();
        const qsizetype placeWidth = QString::number(thirds.count).size();
        captions(placeWidth + 2 + 3);
        for (int k = 0; k < thirds.count; ++k) {
            const ranking::ThirdRow &third = thirds.rows[size_t(k)];
            const EditionTournament::Group &group = m_t.group(third.group);
            const QString lead = right(QString::number(k + 1), placeWidth) % u". "_s % group.letter % u"  "_s;
            QString text = row(lead, group.teams.value(third.row.team, -1), third.row);
            if (k < m_edition.thirds.qualify)
                text += u"  *"_s;
            m_lines << text;
        }
        m_lines << QString() << lang::EditionThirdsThroughText.text(m_column) << QString() << QString()
                << QString();
    }

    void knockoutStage(const editions::Stage &stage)
    {
        QStringList matches;
        for (const editions::Match &m : m_edition.matches) {
            if (m.stage == stage.id)
                matches << matchLine(m.number);
        }
        if (matches.isEmpty())
            return;
        m_lines << heading(stage.name.in(m_language)) << QString() << matches << QString() << QString();
    }

    void champion()
    {
        const int final = m_t.finalMatch();
        QString text;
        if (final > 0) {
            const int winner = m_t.winnerSide(final);
            if (winner != 0 && editionSideSettled(m_t, final, 1) && editionSideSettled(m_t, final, 2)) {
                text = name(m_t.team(final, winner)).toUpper();
            } else {
                editions::Side rule;
                rule.kind = editions::Side::Kind::Winner;
                rule.match = final;
                text = editionRuleText(rule, m_language);
            }
        }
        m_lines << lang::EditionChampionText.text(m_column) % u": "_s % text << QString();
    }

    const EditionTournament &m_t;
    const editions::Edition &m_edition;
    int m_language;
    int m_column;
    qsizetype m_nameWidth = MinimumNameWidth;
    qsizetype m_sideWidth = MinimumNameWidth;
    qsizetype m_numberWidth = 3;
    QStringList m_lines;
    qsizetype m_captionsLead = -1;
    QStringList m_captions;
};

} // namespace

QString EditionReportTitle(const editions::Edition &edition, int language)
{
    const int column = lang::languageColumn(language);
    // The name alone: some names hold the host already ("2022 FIFA World Cup Qatar"), others do not.
    return lang::TitlePrefixTable.text(column) % edition.name.in(language);
}

QStringList EditionReportLines(const EditionTournament &tournament, int language)
{
    return Writer(tournament, language).lines();
}

} // namespace pronosto::outputs
