// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <utility>

using namespace Qt::StringLiterals;

namespace pronosto::app {

namespace {

struct Options
{
    QCommandLineOption results{u"results"_s, u"Use FILE as the results file instead of Pronosto.ini."_s, u"FILE"_s};
    QCommandLineOption report{u"report"_s,
                              u"Write the results report to OUT (standard output when OUT is \"-\" or absent) "
                              u"and quit."_s};
    QCommandLineOption schedule{u"schedule"_s, u"Write the game schedule to standard output and quit."_s};
    QCommandLineOption explain{u"explain"_s,
                               u"Write, for each group's table, what separates each team from the next one "
                               u"(tab-separated) to standard output and quit. On a file of another edition, by that "
                               u"edition's own tie-break order: a criterion with no figures is the one that would "
                               u"decide (fair-play, world-ranking, lots) among the teams named last; where best thirds "
                               u"go through, their ranking follows, with THIRDS for the group's letter."_s};
    QCommandLineOption needs{u"needs"_s,
                             u"Write what TEAM (named in English, Spanish or French) needs from the open matches of "
                             u"its group, or its path in the knockout stage, in the results file's language, then "
                             u"the places it can end in per outcome class (tab-separated), and quit. On a file of "
                             u"another edition, the team is named as that edition names it."_s,
                             u"TEAM"_s};
    QCommandLineOption actualResults{u"actual-results"_s,
                                     u"Write the actual results of 2002, or of the edition --edition names, as a results "
                                     u"file of that edition to OUT and quit."_s,
                                     u"OUT"_s};
    QCommandLineOption score{u"score"_s,
                             u"Score each predictions FILE against the actual results of its edition (the first "
                             u"file's: a file of another edition is left out) and write the pool's ranking to "
                             u"standard output, then quit."_s};
    QCommandLineOption actual{u"actual"_s, u"With --score: the actual results from FILE, of the pool's edition, instead of "
                              u"the built-in ones."_s,
                              u"FILE"_s};
    QCommandLineOption scheme{u"scheme"_s, u"With --score: the scoring scheme of FILE's section SCORING."_s,
                              u"FILE"_s};
    QCommandLineOption csv{u"csv"_s, u"With --score: CSV (RFC 4180) with a header row instead of aligned text."_s};
    QCommandLineOption ics{u"ics"_s,
                           u"Write the matches (the 64 of 2002, or every match of the results file's edition) as an "
                           u"iCalendar file to OUT, in the results file's language, and quit."_s,
                           u"OUT"_s};
    QCommandLineOption pdf{u"pdf"_s, u"Write the results report as a PDF document to OUT and quit."_s, u"OUT"_s};
    QCommandLineOption picture{u"picture"_s,
                               u"Write a PNG picture of the tournament as the main window shows it to OUT and "
                               u"quit."_s,
                               u"OUT"_s};
    QCommandLineOption scale{u"scale"_s, u"With --picture: draw at N times the window's size (default 2)."_s,
                             u"N"_s};
    QCommandLineOption checkEdition{u"check-edition"_s,
                                    u"Check the edition file FILE as the program reads it: exit 0, or 2 with the "
                                    u"error on standard error."_s,
                                    u"FILE"_s};
    QCommandLineOption editions{u"editions"_s,
                                u"List the editions the program knows, built in and in the user's data folder, one "
                                u"a line: year, English name, teams, matches (tab-separated), and quit."_s};
    QCommandLineOption newFile{u"new"_s,
                               u"Write an empty prediction file of an edition (the newest unless --edition says) to "
                               u"FILE, which must not exist yet, and quit."_s,
                               u"FILE"_s};
    QCommandLineOption edition{u"edition"_s,
                               u"With --new or --actual-results: the edition, by its year (see --editions)."_s,
                               u"ID"_s};
    QCommandLineOption version{{u"v"_s, u"version"_s}, u"Show the version and quit."_s};

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(
            u"Follow and predict the football world championship: 2002 (Korea/Japan), and 2022 and 2026 "
            u"as other editions.\n"
            u"Without a command, opens the main window; with FILE, on the results in FILE."_s);
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // -h, --help, -? and --help-all, in Qt's words.
        parser.addHelpOption();
        parser.addOptions({results, report, schedule, explain, needs, actualResults, score, actual, scheme, csv, ics, pdf,
                           picture, scale, checkEdition, editions, newFile, edition, version});
        parser.addPositionalArgument(u"OUT"_s, u"The report's file, with --report."_s, u"[OUT]"_s);
        parser.addPositionalArgument(u"FILE"_s,
                                     u"Without a command: a results file to open in the window; with --score: the "
                                     u"predictions files."_s,
                                     u"[FILE...]"_s);
    }
};

// A value option given once, with a value.
bool singleValue(const QCommandLineParser &parser, const QCommandLineOption &option, QString *value,
                 QString *error)
{
    const QStringList values = parser.values(option);
    const QString name = u"--"_s + option.names().constLast();
    if (values.size() > 1) {
        *error = name + u" is given more than once."_s;
        return false;
    }
    *value = values.value(0);
    if (!values.isEmpty() && value->isEmpty()) {
        *error = name + u" needs a value."_s;
        return false;
    }
    return true;
}

} // namespace

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);

    CommandLine command;
    const auto fail = [&command](const QString &text) {
        command.action = Action::Error;
        command.errorText = text;
        return command;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(u"help-all"_s)) {
        command.action = Action::HelpAll;
        return command;
    }
    if (parser.isSet(u"help"_s) || parser.isSet(options.version)) {
        command.action = parser.isSet(u"help"_s) ? Action::Help : Action::Version;
        return command;
    }

    QString error;
    QString scale;
    QString edition;
    for (const auto &[option, value] : {std::pair{&options.results, &command.resultsPath}, {&options.scale, &scale},
                                        {&options.edition, &edition},
                                        {&options.actual, &command.actualPath}, {&options.scheme, &command.schemePath}}) {
        if (!singleValue(parser, *option, value, &error))
            return fail(error);
    }

    const struct
    {
        const QCommandLineOption &option;
        Action action;
    } commands[] = {{options.report, Action::Report},
                    {options.schedule, Action::Schedule},
                    {options.explain, Action::Explain},
                    {options.needs, Action::Needs},
                    {options.actualResults, Action::ActualResults},
                    {options.score, Action::Score},
                    {options.ics, Action::Calendar},
                    {options.pdf, Action::Pdf},
                    {options.picture, Action::Picture},
                    {options.newFile, Action::NewFile}};
    int chosen = 0;
    for (const auto &c : commands) {
        if (parser.isSet(c.option)) {
            command.action = c.action;
            ++chosen;
        }
    }
    if (chosen > 1)
        return fail(u"Choose one of --report, --schedule, --explain, --needs, --actual-results, --score, --ics, "
                    u"--pdf, --picture and --new."_s);
    // The edition commands read no results file and go alone; they are checked apart from the
    // others so that those keep their own message.
    const bool checkEdition = parser.isSet(options.checkEdition);
    const bool listEditions = parser.isSet(options.editions);
    if (checkEdition || listEditions) {
        if (chosen > 0 || (checkEdition && listEditions))
            return fail(u"--check-edition and --editions go alone, without another command."_s);
        if (parser.isSet(options.results))
            return fail(u"--results does not go with --check-edition or --editions."_s);
        command.action = checkEdition ? Action::CheckEdition : Action::ListEditions;
        if (checkEdition && !singleValue(parser, options.checkEdition, &command.editionPath, &error))
            return fail(error);
    }
    for (const auto &c : commands) {
        if (c.option.valueName().isEmpty() || !parser.isSet(c.option))
            continue;
        // --needs names a team, not an output file.
        if (!singleValue(parser, c.option, c.action == Action::Needs ? &command.team : &command.output, &error))
            return fail(error);
    }

    if (command.action != Action::Score) {
        for (const QCommandLineOption *only : {&options.actual, &options.scheme, &options.csv}) {
            if (parser.isSet(*only))
                return fail(u"--%1 goes with --score only."_s.arg(only->names().constFirst()));
        }
    }
    if ((command.action == Action::Score || command.action == Action::ActualResults
         || command.action == Action::NewFile)
        && parser.isSet(options.results))
        return fail(u"--results does not go with --score, --actual-results or --new."_s);
    if (!edition.isEmpty()) {
        if (command.action != Action::NewFile && command.action != Action::ActualResults)
            return fail(u"--edition goes with --new or --actual-results."_s);
        bool ok = false;
        command.edition = edition.toInt(&ok);
        if (!ok || command.edition < 1930 || command.edition > 9999)
            return fail(u"--edition takes the year of an edition, such as 2026."_s);
    }
    command.csv = parser.isSet(options.csv);

    if (!scale.isEmpty()) {
        if (command.action != Action::Picture)
            return fail(u"--scale goes with --picture."_s);
        bool ok = false;
        command.scale = scale.toDouble(&ok);
        if (!ok || !(command.scale >= MinPictureScale && command.scale <= MaxPictureScale))
            return fail(u"--scale takes a number from %1 to %2."_s.arg(MinPictureScale).arg(MaxPictureScale));
    }

    const QStringList positional = parser.positionalArguments();
    switch (command.action) {
    case Action::Report:
        if (positional.size() > 1)
            return fail(u"--report takes one output file at most."_s);
        command.output = positional.value(0);
        return command;
    case Action::Window:
        if (positional.size() > 1)
            return fail(u"Give one file to open at most."_s);
        command.openPath = positional.value(0);
        return command;
    case Action::Score:
        if (positional.isEmpty())
            return fail(u"--score needs at least one predictions file."_s);
        command.scoreFiles = positional;
        return command;
    default:
        if (!positional.isEmpty())
            return fail(u"Unexpected argument \"%1\"."_s.arg(positional.constFirst()));
        return command;
    }
}

void addOptions(QCommandLineParser &parser)
{
    const Options options;
    options.addTo(parser);
}

QString helpText()
{
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    return parser.helpText();
}

} // namespace pronosto::app
