#include "widgets/desktop.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>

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
LaunchResult launchWithXdgOpen(const QString &address)
{
    const QString opener = QStandardPaths::findExecutable(u"xdg-open"_s);
    if (opener.isEmpty())
        return LaunchResult::NoHandler;
    return QProcess::startDetached(opener, {address}) ? LaunchResult::Started : LaunchResult::Failed;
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

LaunchResult launch(const QString &address)
{
    return launcherHook() ? launcherHook()(address) : launchWithXdgOpen(address);
}

QString browserFailureText()
{
    return u"Sorry, but I can't start your default browser!"_s;
}

LaunchResult OpenInBrowser(const QString &address, QWidget *parent)
{
    const LaunchResult result = launch(address);
    if (result == LaunchResult::Failed)
        showError(parent, browserFailureText());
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

QString programFile(const QString &fileName)
{
    return QDir(programFolder()).filePath(fileName);
}

} // namespace pronosto::desktop
