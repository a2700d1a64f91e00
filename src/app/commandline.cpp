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
    QCommandLineOption help{{u"h"_s, u"help"_s}, u"Show this help and quit."_s};
    QCommandLineOption version{{u"v"_s, u"version"_s}, u"Show the version and quit."_s};

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(
            u"Follow and predict the 2002 football world championship (Korea/Japan).\n"
            u"Without a command, opens the main window."_s);
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions({results, report, schedule, help, version});
        parser.addPositionalArgument(u"OUT"_s, u"The report's file, with --report."_s, u"[OUT]"_s);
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
    if (parser.isSet(options.report) && parser.isSet(options.schedule))
        return fail(u"Choose one of --report and --schedule."_s);

    if (parser.isSet(options.report)) {
        if (positional.size() > 1)
            return fail(u"--report takes one output file at most."_s);
        command.action = Action::Report;
        command.reportOutput = positional.value(0);
        return command;
    }
    if (!positional.isEmpty())
        return fail(u"Unexpected argument \"%1\"."_s.arg(positional.constFirst()));
    command.action = parser.isSet(options.schedule) ? Action::Schedule : Action::Window;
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
