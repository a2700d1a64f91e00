// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outputs/report.h"

#include "files/outputfile.h"
#include "lang/translator.h"
#include "model/tournament.h"
#include "outputs/printable.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace pronosto::outputs {

namespace {

// Widths are minimum widths: a longer text is written whole and pushes the rest of the line.
QString right(const QString &text, qsizetype width)
{
    return text.rightJustified(width, u' ');
}

QString left(const QString &text, qsizetype width)
{
    return text.leftJustified(width, u' ');
}

QString heading(const QString &caption)
{
    return AsciiUpper(caption) + u':';
}

// Column captions of a table in their order, and their widths on the caption line. The points
// caption ends one column right of its figures.
constexpr int CaptionWidths[StandingColumnCount] = {22, 2, 2, 2, 2, 3, 3, 4};
constexpr QStringView Underlines[StandingColumnCount] = {u"---", u"-", u"-", u"-", u"-", u"--", u"--", u"---"};
constexpr int FigureWidths[StandingColumnCount] = {3, 3, 2, 2, 2, 3, 3, 4};

QString knockoutLine(const Tournament &t, Stage stage, int match)
{
    return ReportMatchLine(t.knockoutName(stage, match, 1), t.knockoutName(stage, match, 2),
                           t.knockoutScore(stage, match, 1), t.knockoutScore(stage, match, 2),
                           t.knockoutPenalty(stage, match, 1), t.knockoutPenalty(stage, match, 2));
}

} // namespace

QString ReportTitle(int language)
{
    switch (language) {
    case 1: return u"Pronosto - Corea/Japón"_s;
    case 2: return u"Pronosto - Corée du Sud/Japon"_s;
    default: return u"Pronosto - Korea/Japan"_s;
    }
}

QString AsciiUpper(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return result;
}

QString ReportMatchLine(const QString &team1, const QString &team2, const QString &goals1, const QString &goals2,
                        const QString &penalties1, const QString &penalties2)
{
    QString line = right(team1, 15) % u" - "_s % left(team2, 15) % u": "_s % right(goals1, 2) % u" - "_s
                   % left(goals2, 2);
    if (!penalties1.isEmpty() && !penalties2.isEmpty())
        line += u" pen.("_s % penalties1 % u'-' % penalties2 % u')';
    return line;
}

QStringList ReportLines(const Tournament &t, int language, const CaptionLookup &caption)
{
    QStringList lines;
    lines.reserve(ReportLineCount);
    const QString title = ReportTitle(language);
    lines << title << QString(title.size(), u'-') << QString();

    for (int group = 0; group < GroupCount; ++group) {
        lines << heading(caption(lang::groupLabelName(group))) << QString();
        for (int match = 1; match <= GroupMatchCount; ++match) {
            lines << ReportMatchLine(t.fixtureLabel(group, match, 1), t.fixtureLabel(group, match, 2),
                                     t.groupScore(group, match, 1), t.groupScore(group, match, 2));
        }
        lines << QString() << QString();

        QString captions;
        QString underline;
        for (int c = 0; c < StandingColumnCount; ++c) {
            const auto column = static_cast<StandingColumn>(c);
            captions += right(caption(lang::columnCaptionName(group, column)), CaptionWidths[c]);
            underline += right(Underlines[c].toString(), CaptionWidths[c]);
        }
        lines << captions << underline;

        for (int place = 1; place <= PlacesPerGroup; ++place) {
            QString row = QString::number(place) % u". "_s % left(t.groupName(group, place), 15);
            for (int c = 0; c < StandingColumnCount; ++c)
                row += right(t.standing(group, static_cast<StandingColumn>(c), place), FigureWidths[c]);
            lines << row;
        }
        lines << QString() << QString() << QString();
    }

    for (Stage stage : AllStages) {
        lines << heading(caption(lang::stageLabelName(stage))) << QString();
        for (int match = 1; match <= matchCount(stage); ++match)
            lines << knockoutLine(t, stage, match);
        lines << QString() << QString();
    }

    lines << caption(lang::ChampionLabelName) % u": "_s % AsciiUpper(t.champion()) << QString();
    // The boxes' texts come from a file: on paper, in a file or on a terminal they print as text.
    for (QString &line : lines)
        line = printableText(line);
    return lines;
}

CaptionLookup captionsOf(const lang::RecordingLanguageView &captions)
{
    return [&captions](const QString &objectName) { return captions.text(objectName); };
}

QStringList ReportLines(const Tournament &tournament, const Preferences &preferences,
                        const lang::RecordingLanguageView &captions)
{
    return ReportLines(tournament, preferences.Language, captionsOf(captions));
}

QByteArray ReportBytes(const QStringList &lines)
{
    QByteArray bytes;
    bytes.reserve(ReportLineCount * 48);
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

bool WriteReportFile(const QString &path, const QStringList &lines, QString *errorMessage)
{
    const files::WriteResult written = files::writeFile(path, ReportBytes(lines));
    if (!written && errorMessage)
        *errorMessage = written.detailedMessage();
    return written.ok;
}

QString ReportOverResultsMessage(const QString &resultsPath)
{
    return u"The report would replace the results file %1; nothing was written. Choose another file for "
           u"the report."_s.arg(QDir::toNativeSeparators(QFileInfo(resultsPath).absoluteFilePath()));
}

} // namespace pronosto::outputs
