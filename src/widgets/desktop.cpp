// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/desktop.h"

#include "widgets/busycursor.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <optional>

using namespace Qt::StringLiterals;

namespace pronosto::desktop {

namespace {

MessageHook &messageHook()
{
    static MessageHook hook;
    return hook;
}

Launcher &launcherHook()
{
    static Launcher hook;
    return hook;
}

AudioOutputProbe &audioProbe()
{
    static AudioOutputProbe probe;
    return probe;
}

QString &folderOverride()
{
    static QString folder;
    return folder;
}

// xdg-open asks the desktop for the user's preferred application for the address (the web
// browser for http(s), the mail program for mailto). The address is its only argument and no
// shell is involved, so nothing in it can change the command.
LaunchResult launchWithXdgOpen(const QString &address, std::function<void()> lateFailure)
{
    const QString opener = QStandardPaths::findExecutable(u"xdg-open"_s);
    if (opener.isEmpty())
        return LaunchResult::NoHandler;
    // Owned by the application rather than a window: the window that asked may close long before
    // xdg-open ends.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({address});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, lateFailure = std::move(lateFailure)](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((status != QProcess::NormalExit || code != 0) && lateFailure)
                             lateFailure();
                     });
    process->start();
    // Only as long as the exec takes: the browser's own start is not waited for.
    if (!process->waitForStarted()) {
        delete process;
        return LaunchResult::Failed;
    }
    return LaunchResult::Started;
}

} // namespace

void setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

void showMessage(QWidget *parent, MessageKind kind, const QString &text)
{
    if (messageHook()) {
        messageHook()(parent, kind, text);
        return;
    }
    messageBox(parent, kind, text);
}

void setLauncher(Launcher launcher)
{
    launcherHook() = std::move(launcher);
}

LaunchResult launch(const QString &address, std::function<void()> lateFailure)
{
    return launcherHook() ? launcherHook()(address) : launchWithXdgOpen(address, std::move(lateFailure));
}

QString browserFailureText()
{
    return u"Sorry, but I can't start your default browser!"_s;
}

LaunchResult OpenInBrowser(const QString &address, QWidget *parent, Pointer pointer)
{
    // The box goes over the window that asked, or over none once that window has closed.
    const auto report = [owner = QPointer<QWidget>(parent)] { showError(owner, browserFailureText()); };
    LaunchResult result;
    {
        std::optional<BusyCursor> busy;
        if (pointer == Pointer::Busy)
            busy.emplace();
        result = launch(address, report);
    }
    if (result == LaunchResult::Failed)
        report();
    return result;
}

void openMail(const QString &emailAddress)
{
    launch(u"mailto:"_s + emailAddress);
}

void setAudioOutputProbe(AudioOutputProbe probe)
{
    audioProbe() = std::move(probe);
}

bool hasAudioOutput()
{
    return audioProbe() ? audioProbe()() : !QMediaDevices::audioOutputs().isEmpty();
}

void setProgramFolder(const QString &folder)
{
    folderOverride() = folder;
}

QString programFolder()
{
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

QStringList dataFolders()
{
    if (!folderOverride().isEmpty())
        return {folderOverride()};
    const QString program = programFolder();
    QStringList folders{program};
    folders << QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    for (const QString &shared : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(shared).filePath(u"pronosto"_s);
    folders << QDir::cleanPath(QDir(program).filePath(QStringLiteral(PRONOSTO_DATA_FOLDER_FROM_PROGRAM)));
    folders.removeDuplicates();
    return folders;
}

QString dataFile(const QString &fileName)
{
    for (const QString &folder : dataFolders()) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QDir(programFolder()).filePath(fileName);
}

} // namespace pronosto::desktop
