// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The report printed on a real CUPS queue: a private cupsd in a temporary folder with a cups-pdf
// printer, which turns the job into a PDF file that the test reads back. Skipped, with the reason,
// where that cannot run (not root, CUPS or cups-pdf missing).

#include "uitestsupport.h"

#include "outputs/report.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::ui;
using namespace pronosto::ui::testing;

namespace {

const QString Cupsd = u"/usr/sbin/cupsd"_s;
const QString CupsPdfBackend = u"/usr/lib/cups/backend/cups-pdf"_s;
const QString CupsPdfModel = u"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"_s;

bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

} // namespace

class TestCups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void reportPrintsOnACupsQueue();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_queue;
    // cups-pdf reads the settings of the instance its address names (cups-pdf:/NAME) from /etc/cups only.
    QString m_queueSettings;
    QString m_skip;
};

void TestCups::initTestCase()
{
    if (::geteuid() != 0)
        m_skip = u"cupsd and its cups-pdf backend run as root only"_s;
    else if (!QFile::exists(Cupsd) || QStandardPaths::findExecutable(u"lpadmin"_s).isEmpty())
        m_skip = u"CUPS is not installed (packages cups-daemon, cups-client)"_s;
    else if (!QFile::exists(CupsPdfBackend) || !QFile::exists(CupsPdfModel))
        m_skip = u"cups-pdf is not installed (package printer-driver-cups-pdf)"_s;
    if (!m_skip.isEmpty())
        return;

    // Filters run as the lp user: the folders must be open to it.
    QVERIFY(m_dir.isValid());
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    for (const char *folder : {"conf", "spool", "tmp", "state", "cache", "log", "out"})
        QVERIFY(QDir(m_dir.path()).mkpath(QString::fromLatin1(folder)));
    // The filters write their temporary files, and cups-pdf its result, as lp.
    for (const char *folder : {"tmp", "out"})
        QVERIFY(QFile::setPermissions(path(QString::fromLatin1(folder)),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                          | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther));
    const QString socket = path(u"cups.sock"_s);
    QVERIFY(writeText(path(u"conf/cupsd.conf"_s),
                      u"Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                      u"<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                      u"<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n</Policy>\n"_s
                          .arg(socket)));
    QVERIFY(writeText(path(u"conf/cups-files.conf"_s),
                      u"ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\nStateDir %1/state\n"
                      u"CacheDir %1/cache\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                      u"PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"_s
                          .arg(m_dir.path())));
    m_queue = u"PronostoTest%1"_s.arg(::getpid());
    m_queueSettings = u"/etc/cups/cups-pdf-%1.conf"_s.arg(m_queue);
    QVERIFY(writeText(m_queueSettings, u"Out %1/out\nAnonDirName %1/out\nLabel 0\nLog %1/log\n"_s.arg(m_dir.path())));

    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd.start(Cupsd, {u"-f"_s, u"-c"_s, path(u"conf/cupsd.conf"_s), u"-s"_s, path(u"conf/cups-files.conf"_s)});
    QVERIFY(m_cupsd.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket) || m_cupsd.state() != QProcess::Running, 10000);
    QVERIFY2(m_cupsd.state() == QProcess::Running, m_cupsd.readAll().constData());

    // Qt's CUPS support, like every CUPS client, talks to the server CUPS_SERVER names.
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    QProcess lpadmin;
    lpadmin.setProcessChannelMode(QProcess::MergedChannels);
    lpadmin.start(u"lpadmin"_s, {u"-p"_s, m_queue, u"-E"_s, u"-v"_s, u"cups-pdf:/"_s + m_queue, u"-P"_s, CupsPdfModel});
    QVERIFY(lpadmin.waitForFinished(30000));
    QVERIFY2(lpadmin.exitCode() == 0, lpadmin.readAll().constData());
}

void TestCups::cleanupTestCase()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        m_cupsd.waitForFinished();
    }
    if (!m_queueSettings.isEmpty())
        QFile::remove(m_queueSettings);
}

void TestCups::reportPrintsOnACupsQueue()
{
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(u"no private CUPS server: "_s + m_skip));
    QVERIFY2(QPrinterInfo::availablePrinterNames().contains(m_queue),
             qPrintable(QPrinterInfo::availablePrinterNames().join(u", "_s)));

    WindowFixture f;
    f.writeCompleteTournament();
    TMainForm &form = f.build(); // no printer factory: the printer the dialog set up, on the queue
    f.prompter->printChoices = {PrintChoice{m_queue, false}};
    form.Report1Click();
    QVERIFY2(f.prompter->errors.isEmpty(), qPrintable(f.prompter->errors.join(u'\n')));

    // cups-pdf has the job's PDF written into its output folder once the filters are done; it is
    // whole once its trailer, written last, ends it.
    QString pdf;
    const auto printedPdf = [&] {
        const QStringList files = QDir(path(u"out"_s)).entryList({u"*.pdf"_s}, QDir::Files);
        pdf = files.isEmpty() ? QString() : path(u"out/"_s) + files.constFirst();
        QFile file(pdf);
        return !pdf.isEmpty() && file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF");
    };
    QTRY_VERIFY_WITH_TIMEOUT(printedPdf(), 60000);
    QProcess text;
    text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    QVERIFY(text.waitForFinished(30000));
    // The way through PostScript loses the fonts' character map, so the letters cannot be read
    // back; the report's lines can: one printed line for each line of the report that holds text.
    const QStringList printed = QString::fromUtf8(text.readAllStandardOutput()).split(u'\n');
    const QStringList report =
        outputs::ReportLines(form.tournament(), form.preferences().Language, [&form](const QString &name) {
            const auto *label = form.findChild<QLabel *>(name);
            return label ? label->text() : QString();
        });
    const auto withText = [](const QStringList &lines) {
        return std::count_if(lines.begin(), lines.end(), [](const QString &line) {
            return !line.trimmed().remove(u'\f').isEmpty();
        });
    };
    QCOMPARE(withText(printed), withText(report));
}

QTEST_MAIN(TestCups)
#include "test_ui_cups.moc"
