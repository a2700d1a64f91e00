#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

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
                               u"(tab-separated) to standard output and quit."_s};
    QCommandLineOption actualResults{u"actual-results"_s,
                                     u"Write the actual results of 2002 as a results file to OUT and quit."_s,
                                     u"OUT"_s};
    QCommandLineOption score{u"score"_s,
                             u"Score each predictions FILE against the actual results and write the pool's "
                             u"ranking to standard output, then quit."_s};
    QCommandLineOption actual{u"actual"_s, u"With --score: the actual results from FILE instead of those of 2002."_s,
                              u"FILE"_s};
    QCommandLineOption scheme{u"scheme"_s, u"With --score: the scoring scheme of FILE's section SCORING."_s,
                              u"FILE"_s};
    QCommandLineOption csv{u"csv"_s, u"With --score: CSV (RFC 4180) with a header row instead of aligned text."_s};
    QCommandLineOption help{{u"h"_s, u"help"_s}, u"Show this help and quit."_s};
    QCommandLineOption version{{u"v"_s, u"version"_s}, u"Show the version and quit."_s};

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(
            u"Follow and predict the 2002 football world championship (Korea/Japan).\n"
            u"Without a command, opens the main window."_s);
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions({results, report, schedule, explain, actualResults, score, actual, scheme, csv, help, version});
        parser.addPositionalArgument(u"OUT"_s, u"The report's file, with --report."_s, u"[OUT]"_s);
        parser.addPositionalArgument(u"FILE"_s, u"The predictions files, with --score."_s, u"[FILE...]"_s);
    }
};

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
    if (parser.isSet(options.help) || parser.isSet(options.version)) {
        command.action = parser.isSet(options.help) ? Action::Help : Action::Version;
        return command;
    }

    const QStringList positional = parser.positionalArguments();
    if (parser.values(options.results).size() > 1)
        return fail(u"--results is given more than once."_s);
    if (parser.isSet(options.results)) {
        command.resultsPath = parser.value(options.results);
        if (command.resultsPath.isEmpty())
            return fail(u"--results needs a file name."_s);
    }
    const QCommandLineOption *commands[] = {&options.report, &options.schedule, &options.explain,
                                            &options.actualResults, &options.score};
    int chosen = 0;
    for (const QCommandLineOption *c : commands)
        chosen += parser.isSet(*c) ? 1 : 0;
    if (chosen > 1)
        return fail(u"Choose one of --report, --schedule, --explain, --actual-results and --score."_s);
    for (const QCommandLineOption *valued : {&options.actualResults, &options.actual, &options.scheme}) {
        if (parser.values(*valued).size() > 1)
            return fail(u"--%1 is given more than once."_s.arg(valued->names().constFirst()));
        if (parser.isSet(*valued) && parser.value(*valued).isEmpty())
            return fail(u"--%1 needs a file name."_s.arg(valued->names().constFirst()));
    }
    if (!parser.isSet(options.score)) {
        for (const QCommandLineOption *only : {&options.actual, &options.scheme, &options.csv}) {
            if (parser.isSet(*only))
                return fail(u"--%1 goes with --score only."_s.arg(only->names().constFirst()));
        }
    }
    if ((parser.isSet(options.score) || parser.isSet(options.actualResults)) && parser.isSet(options.results))
        return fail(u"--results does not go with --score or --actual-results."_s);

    if (parser.isSet(options.report)) {
        if (positional.size() > 1)
            return fail(u"--report takes one output file at most."_s);
        command.action = Action::Report;
        command.reportOutput = positional.value(0);
        return command;
    }
    if (parser.isSet(options.score)) {
        if (positional.isEmpty())
            return fail(u"--score needs at least one predictions file."_s);
        command.action = Action::Score;
        command.scoreFiles = positional;
        command.actualPath = parser.value(options.actual);
        command.schemePath = parser.value(options.scheme);
        command.csv = parser.isSet(options.csv);
        return command;
    }
    if (!positional.isEmpty())
        return fail(u"Unexpected argument \"%1\"."_s.arg(positional.constFirst()));
    if (parser.isSet(options.actualResults)) {
        command.action = Action::ActualResults;
        command.actualResultsOutput = parser.value(options.actualResults);
        return command;
    }
    command.action = parser.isSet(options.schedule) ? Action::Schedule
                     : parser.isSet(options.explain) ? Action::Explain
                                                     : Action::Window;
    return command;
}

QString helpText()
{
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    return parser.helpText();
}

} // namespace pronosto::app
