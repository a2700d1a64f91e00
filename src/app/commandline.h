#pragma once

#include <QString>
#include <QStringList>

namespace pronosto::app {

// What the command line asks for.
enum class Action {
    Window,   // the main window (no command)
    Report,   // --report [OUT]
    Schedule, // --schedule
    Explain,  // --explain
    ActualResults, // --actual-results OUT
    Score,    // --score FILE...
    Help,     // --help
    Version,  // --version
    Error,    // a command line that cannot be run: errorText says why
};

struct CommandLine
{
    Action action = Action::Window;
    QString resultsPath;  // --results FILE; empty: the usual results file
    QString reportOutput; // --report OUT; empty or "-": standard output
    QString actualResultsOutput; // --actual-results OUT
    QStringList scoreFiles;      // --score FILE...
    QString actualPath;          // --actual FILE; empty: the built-in actual results
    QString schemePath;          // --scheme FILE; empty: the default scoring scheme
    bool csv = false;            // --csv
    QString errorText;
};

// argv as Qt decodes it, so the line can be read before any application object exists (which
// kind of application to create depends on it).
QStringList argumentsOf(int argc, char *argv[]);

// Reads the arguments (the program's own name first). Needs no application object.
CommandLine parseCommandLine(const QStringList &arguments);

// The usage text of --help (needs the application object).
QString helpText();

} // namespace pronosto::app
