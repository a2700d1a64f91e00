// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a package installs it: `cmake --install` into a staging folder, the desktop
// entry, AppStream file and manual page checked by their validators, the manual against the
// program's own option list, the desktop entry against the window's class, and the installed
// program run with the build folder out of reach, finding its window part, icon, sounds and tune.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString BuildDir = QStringLiteral(PRONOSTO_BINARY_DIR);
const QString AppId = QStringLiteral(PRONOSTO_APP_ID);

struct Run
{
    int status = -1;
    QString output; // standard output and error together
};

Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env = {},
        int timeout = 60000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!env.isEmpty())
        process.setProcessEnvironment(env);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(timeout)) {
        process.kill();
        process.waitForFinished();
        result.output = u"(no end within %1 ms) "_s.arg(timeout);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.status = process.exitCode();
    }
    result.output += QString::fromLocal8Bit(process.readAll());
    return result;
}

QString tool(const QString &name)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        qWarning("%s is missing: run scripts/install-deps.sh", qPrintable(name));
    return path;
}

// Each option a list shows, by every name it has ("-h" and "--help"), with the name of its value
// ("FILE", "[OUT]"; empty when it takes none). The list's entries are the lines that start with
// `indent` and a dash; an entry's names and value end where two blanks or the line end.
QMap<QString, QString> optionEntries(const QStringList &lines, int indent)
{
    QMap<QString, QString> options;
    const QRegularExpression entry(u"^ {%1}(-[^ ].*?)(?:  |$)"_s.arg(indent));
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = entry.match(line);
        if (!m.hasMatch())
            continue;
        for (const QString &form : m.captured(1).split(u", "_s)) {
            const qsizetype blank = form.indexOf(u' ');
            const QString name = form.left(blank);
            QString value = blank < 0 ? QString() : form.mid(blank + 1);
            value.remove(u'<').remove(u'>');
            options.insert(name, value);
        }
    }
    return options;
}

// The lines of `text` from the one that equals `heading` to the next one that starts at the margin.
QStringList section(const QString &text, const QString &heading)
{
    QStringList lines;
    bool inside = false;
    for (const QString &line : text.split(u'\n')) {
        if (inside && !line.isEmpty() && !line.front().isSpace())
            break;
        if (inside)
            lines << line;
        if (line == heading)
            inside = true;
    }
    return lines;
}

// A PulseAudio server with a null sink in a private folder: a sound device nobody hears.
class NullSoundServer
{
public:
    explicit NullSoundServer(const QString &folder)
        : m_runtime(folder + u"/runtime"_s)
        , m_home(folder + u"/home"_s)
    {
        QDir().mkpath(m_runtime);
        QDir().mkpath(m_home);
        QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString pulse = QStandardPaths::findExecutable(u"pulseaudio"_s);
        if (pulse.isEmpty())
            return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_RUNTIME_DIR"_s, m_runtime);
        env.insert(u"HOME"_s, m_home);
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(pulse, {u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"-n"_s,
                               u"--load=module-null-sink sink_name=nobody"_s,
                               u"--load=module-native-protocol-unix"_s, u"--log-target=stderr"_s});
        m_server.waitForStarted();
        for (int i = 0; i < 100 && m_server.state() == QProcess::Running; ++i) {
            if (QFile::exists(m_runtime + u"/pulse/native"_s))
                return;
            QTest::qWait(50);
        }
    }
    ~NullSoundServer()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }
    bool running() const
    {
        return m_server.state() == QProcess::Running && QFile::exists(m_runtime + u"/pulse/native"_s);
    }
    QString log() { return QString::fromLocal8Bit(m_server.readAll()); }
    const QString &runtimeFolder() const { return m_runtime; }

private:
    QString m_runtime;
    QString m_home;
    QProcess m_server;
};

} // namespace

class TestInstalled : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installsWhereTheDesktopLooks_data();
    void installsWhereTheDesktopLooks();
    void validatorsAccept_data();
    void validatorsAccept();
    void manualListsEveryOption();
    void desktopEntryNamesTheWindowClass();
    void installedFilesNeedNoSearchPath();
    void installedProgramFindsItsSoundsAndTune();

private:
    QString installed(const QString &relative) const { return m_prefix + u'/' + relative; }

    QTemporaryDir m_stage;
    QString m_prefix;
};

void TestInstalled::initTestCase()
{
    QVERIFY(m_stage.isValid());
    m_prefix = m_stage.filePath(u"usr"_s);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DESTDIR"_s, m_stage.path());
    const Run install = run(QStringLiteral(PRONOSTO_CMAKE_COMMAND),
                            {u"--install"_s, BuildDir, u"--prefix"_s, u"/usr"_s}, env);
    QVERIFY2(install.status == 0, qPrintable(install.output));
}

void TestInstalled::installsWhereTheDesktopLooks_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("files");
    // Nothing but the program in bin.
    QTest::newRow("bin") << u"bin"_s << QStringList{u"pronosto"_s};
    QTest::newRow("window part") << QStringLiteral(PRONOSTO_WINDOW_INSTALL_DIR)
                                 << QStringList{u"libpronosto_window.so"_s};
    QTest::newRow("sounds and tune") << QStringLiteral(PRONOSTO_DATA_INSTALL_DIR)
                                     << QStringList{u"Boo.wav"_s, u"Cheers.wav"_s, u"amunt.mid"_s};
    QTest::newRow("desktop entry") << u"share/applications"_s << QStringList{AppId + u".desktop"_s};
    QTest::newRow("AppStream") << u"share/metainfo"_s << QStringList{AppId + u".metainfo.xml"_s};
    QTest::newRow("manual") << QStringLiteral(PRONOSTO_MAN_INSTALL_DIR "/man1") << QStringList{u"pronosto.1.gz"_s};
    QTest::newRow("scalable icon") << u"share/icons/hicolor/scalable/apps"_s << QStringList{AppId + u".svg"_s};
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("icon %d", size) << u"share/icons/hicolor/%1x%1/apps"_s.arg(size)
                                       << QStringList{AppId + u".png"_s};
}

void TestInstalled::installsWhereTheDesktopLooks()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QStringList found = QDir(installed(folder)).entryList(QDir::Files);
    found.sort(Qt::CaseSensitive);
    QCOMPARE(found, files);
}

void TestInstalled::validatorsAccept_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop-file-validate") << u"desktop-file-validate"_s
                                           << QStringList{u"share/applications/"_s + AppId + u".desktop"_s};
    QTest::newRow("appstreamcli") << u"appstreamcli"_s
                                  << QStringList{u"validate"_s, u"--no-net"_s, u"--pedantic"_s,
                                                 u"share/metainfo/"_s + AppId + u".metainfo.xml"_s};
    // man's own check of the page (what lintian runs too); any warning is printed.
    QTest::newRow("man") << u"man"_s
                         << QStringList{u"--warnings"_s, u"-E"_s, u"UTF-8"_s, u"-l"_s, u"-Tutf8"_s, u"-Z"_s,
                                        QStringLiteral(PRONOSTO_MAN_INSTALL_DIR "/man1/pronosto.1.gz")};
}

void TestInstalled::validatorsAccept()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const QString path = tool(program);
    QVERIFY(!path.isEmpty());
    arguments.last() = installed(arguments.last());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"MANWIDTH"_s, u"80"_s);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(path, arguments);
    QVERIFY(process.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(out + err));
    if (program == u"man"_s)
        QVERIFY2(err.isEmpty(), qPrintable(err)); // the page itself goes to standard output
    if (program == u"appstreamcli"_s)
        QVERIFY2(!out.contains(u"W:"_s) && !out.contains(u"E:"_s), qPrintable(out));
}

void TestInstalled::manualListsEveryOption()
{
    const Run help = run(installed(u"bin/pronosto"_s), {u"--help"_s});
    QVERIFY2(help.status == 0, qPrintable(help.output));
    // Qt's list: options two blanks in, their values in angle brackets.
    const QMap<QString, QString> helpOptions = optionEntries(section(help.output, u"Options:"_s), 2);
    QStringList positional;
    const QRegularExpression argument(u"^  ([^ ]+)"_s);
    for (const QString &line : section(help.output, u"Arguments:"_s))
        if (const QRegularExpressionMatch m = argument.match(line); m.hasMatch())
            positional << m.captured(1);
    QVERIFY2(helpOptions.size() >= 16, qPrintable(help.output));

    // The manual as man shows it: tags seven blanks in, values after a blank.
    const QString man = tool(u"man"_s);
    QVERIFY(!man.isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"MANWIDTH"_s, u"100"_s);
    env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    env.remove(u"MAN_KEEP_FORMATTING"_s);
    const Run page = run(man, {u"-l"_s, installed(QStringLiteral(PRONOSTO_MAN_INSTALL_DIR "/man1/pronosto.1.gz"))},
                         env);
    QVERIFY2(page.status == 0, qPrintable(page.output));
    const QMap<QString, QString> manOptions = optionEntries(section(page.output, u"OPTIONS"_s), 7);

    QStringList missing, extra;
    for (const QString &name : helpOptions.keys())
        if (!manOptions.contains(name))
            missing << name;
    for (const QString &name : manOptions.keys())
        if (!helpOptions.contains(name))
            extra << name;
    QVERIFY2(missing.isEmpty() && extra.isEmpty(),
             qPrintable(u"not in the manual: %1; not in --help: %2"_s.arg(missing.join(u' '), extra.join(u' '))));
    for (auto it = helpOptions.cbegin(); it != helpOptions.cend(); ++it) {
        const QString manValue = manOptions.value(it.key());
        // An option whose value the list gives as an argument of its own (--report [OUT]) may
        // name it in the manual.
        const bool optionalArgument = it.value().isEmpty() && manValue.startsWith(u'[') && manValue.endsWith(u']')
            && positional.contains(manValue.mid(1, manValue.size() - 2));
        QVERIFY2(manValue == it.value() || optionalArgument,
                 qPrintable(u"%1: --help says \"%2\", the manual \"%3\""_s.arg(it.key(), it.value(), manValue)));
    }
}

void TestInstalled::desktopEntryNamesTheWindowClass()
{
    QFile entry(installed(u"share/applications/"_s + AppId + u".desktop"_s));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QString startupClass;
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n'))
        if (line.startsWith(u"StartupWMClass="_s))
            startupClass = line.mid(15);
    QVERIFY(!startupClass.isEmpty());

    // The installed program's main window on an X server: its class, as a desktop reads it.
    const QString xvfbRun = tool(u"xvfb-run"_s);
    QVERIFY(!tool(u"xdotool"_s).isEmpty() && !tool(u"xprop"_s).isEmpty() && !xvfbRun.isEmpty());
    QTemporaryDir home;
    const QString results = home.filePath(u"Pronosto.ini"_s);
    QVERIFY(QFile::copy(QStringLiteral(PRONOSTO_UI_TEST_DATA "/complete.ini"), results));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"QT_QPA_PLATFORM"_s);
    env.insert(u"HOME"_s, home.path());
    env.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    env.insert(u"XDG_DATA_DIRS"_s, installed(u"share"_s));
    const QString script = u"\"$@\" & program=$!\n"
                           u"window=$(timeout 30 xdotool search --sync --onlyvisible --pid $program | head -n 1)\n"
                           u"[ -n \"$window\" ] && xprop -id \"$window\" WM_CLASS\n"
                           u"kill $program; wait $program; exit 0\n"_s;
    // xvfb-run -a takes the first free display from -n on; starting from one of our own keeps two
    // test runs on the machine from reaching for the same one at once.
    const QString firstDisplay = QString::number(100 + QCoreApplication::applicationPid() % 900);
    const Run shown = run(xvfbRun, {u"-a"_s, u"-n"_s, firstDisplay, u"-s"_s, u"-screen 0 1280x1024x24"_s, u"sh"_s,
                                    u"-c"_s, script, u"sh"_s, installed(u"bin/pronosto"_s), u"--results"_s, results},
                          env);
    // WM_CLASS(STRING) = "instance", "class"
    const QRegularExpressionMatch wmClass =
        QRegularExpression(u"WM_CLASS\\(STRING\\) = \"([^\"]*)\", \"([^\"]*)\""_s).match(shown.output);
    QVERIFY2(wmClass.hasMatch(), qPrintable(shown.output));
    QCOMPARE(wmClass.captured(2), startupClass);
}

void TestInstalled::installedFilesNeedNoSearchPath()
{
    // Every library either links is in the system's folders and the window part is opened by its
    // full path: no RPATH or RUNPATH.
    const QString readelf = tool(u"readelf"_s);
    QVERIFY(!readelf.isEmpty());
    for (const QString &file : {installed(u"bin/pronosto"_s),
                                installed(QStringLiteral(PRONOSTO_WINDOW_INSTALL_DIR "/libpronosto_window.so"))}) {
        const Run dynamic = run(readelf, {u"--dynamic"_s, file});
        QVERIFY2(dynamic.status == 0 && dynamic.output.contains(u"(NEEDED)"_s), qPrintable(dynamic.output));
        QVERIFY2(!dynamic.output.contains(u"RPATH"_s) && !dynamic.output.contains(u"RUNPATH"_s),
                 qPrintable(file + u":\n"_s + dynamic.output));
    }
}

void TestInstalled::installedProgramFindsItsSoundsAndTune()
{
    QTemporaryDir work;
    NullSoundServer sound(work.filePath(u"sound"_s));
    if (!sound.running())
        QSKIP(qPrintable(u"no PulseAudio server with a null sink could be started (package pulseaudio): "_s
                         + sound.log()));

    // The probe and the results come from outside the build folder too.
    const QString probe = work.filePath(u"probe.so"_s);
    QVERIFY(QFile::copy(QStringLiteral(PRONOSTO_PROBE_LIBRARY), probe));
    const QString results = work.filePath(u"Pronosto.ini"_s);
    QVERIFY(QFile::copy(QStringLiteral(PRONOSTO_UI_TEST_DATA "/complete.ini"), results));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, sound.runtimeFolder());
    env.insert(u"HOME"_s, work.filePath(u"home"_s));
    env.insert(u"XDG_DATA_HOME"_s, work.filePath(u"home/.local/share"_s));
    // The data folders as the desktop's environment gives them, with the staged share in place of
    // /usr/share.
    env.insert(u"XDG_DATA_DIRS"_s, installed(u"share"_s));
    // The probe goes into the program alone, not into unshare, sh and mount on the way. A sanitized
    // program would refuse a library loaded ahead of its sanitizer runtime.
    const QString preload = u"LD_PRELOAD="_s + probe;
    const QString asanOptions = env.value(u"ASAN_OPTIONS"_s);
    env.insert(u"ASAN_OPTIONS"_s, (asanOptions.isEmpty() ? QString() : asanOptions + u':')
                                      + u"verify_asan_link_order=0"_s);
    const QString program = installed(u"bin/pronosto"_s);
    const QStringList arguments{u"--results"_s, results};

    // A private mount namespace hides the build folder behind an empty one (root only).
    const QString unshare = QStandardPaths::findExecutable(u"unshare"_s);
    const bool canHide = !unshare.isEmpty()
        && run(unshare, {u"--mount"_s, u"true"_s}).status == 0;
    Run result;
    if (canHide) {
        const QString script = u"mount -t tmpfs pronosto-build-hidden \"$1\" && shift && exec \"$@\""_s;
        result = run(unshare, QStringList{u"--mount"_s, u"sh"_s, u"-c"_s, script, u"sh"_s, BuildDir, u"env"_s,
                                          preload, program}
                                  + arguments, env);
    } else {
        qInfo("cannot hide the build folder (unshare --mount needs root); the checks of the paths remain");
        result = run(u"env"_s, QStringList{preload, program} + arguments, env);
    }
    const QString &out = result.output;
    QVERIFY2(result.status == 0, qPrintable(out));
    QVERIFY2(!out.contains(u"error box"_s), qPrintable(out));
    QVERIFY2(out.contains(u"desktop file name: "_s + AppId + u'\n'), qPrintable(out));
    QVERIFY2(out.contains(u"window icon sizes: 7\n"_s), qPrintable(out));
    // Brazil, the favourite, is the champion: cheers, from the installed data folder.
    const QString cheers = installed(QStringLiteral(PRONOSTO_DATA_INSTALL_DIR "/Cheers.wav"));
    QVERIFY2(out.contains(u"celebration sound: "_s + cheers + u'\n'), qPrintable(out));
    QVERIFY2(out.contains(u"celebration playing: 1\n"_s), qPrintable(out));
    QVERIFY2(out.contains(u"shout: AMUNT VALENCIA!!!!!!!!!!\n"_s), qPrintable(out));
    QVERIFY2(out.contains(u"tribute playing: 1\n"_s), qPrintable(out));
    QVERIFY2(out.contains(u"done\n"_s), qPrintable(out));
}

QTEST_GUILESS_MAIN(TestInstalled)
#include "test_installed.moc"
