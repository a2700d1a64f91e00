// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windowlibrary.h"

#include "app/commands.h"
#include "app/windowentry.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace pronosto::app {

QStringList windowLibraryCandidates(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QString name = QStringLiteral(PRONOSTO_WINDOW_LIBRARY);
    const QString installed = QStringLiteral(PRONOSTO_WINDOW_FOLDER_FROM_PROGRAM) + u'/' + name;
    return {folder.filePath(name), QDir::cleanPath(folder.filePath(installed))};
}

QString programFolderOf(const char *argv0)
{
    // Linux names the running executable here, links resolved.
    QString program = QFileInfo(u"/proc/self/exe"_s).canonicalFilePath();
    if (program.isEmpty()) {
        const QString called = argv0 ? QString::fromLocal8Bit(argv0) : QString();
        program = called.contains(u'/') ? called : QStandardPaths::findExecutable(called);
    }
    return QFileInfo(program).absolutePath();
}

int runWindowEntry(const char *entryName, int argc, char **argv)
{
    const QStringList candidates = windowLibraryCandidates(programFolderOf(argc > 0 ? argv[0] : nullptr));
    QLibrary library;
    QString failure;
    for (const QString &path : candidates) {
        if (!QFileInfo(path).isFile())
            continue;
        library.setFileName(path);
        if (library.load())
            break;
        failure = library.errorString();
    }
    if (!library.isLoaded()) {
        if (failure.isEmpty())
            failure = u"not found at %1 or %2"_s.arg(QDir::toNativeSeparators(candidates.value(0)),
                                                     QDir::toNativeSeparators(candidates.value(1)));
        printError(u"the window part cannot be loaded: %1."_s.arg(failure));
        printError(u"the commands of --help work without it; reinstall Pronosto for the main window."_s);
        return ExitFailure;
    }
    const auto entry = reinterpret_cast<PronostoWindowEntry>(library.resolve(entryName));
    if (!entry) {
        printError(u"the window part %1 is not this program's: %2."_s.arg(
            QDir::toNativeSeparators(library.fileName()), library.errorString()));
        return ExitFailure;
    }
    // The library stays loaded until the process ends: the windows' code runs from it to the last.
    return entry(argc, argv);
}

} // namespace pronosto::app
