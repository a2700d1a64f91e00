// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An edition window's print, venue viewer and federation links, as a person uses them: the report
// printed (to a PDF file, through a printer the test makes) with its title on every page, the same
// pages as its PDF export; a 2026 stadium with its matches, in three languages; a federation's page
// opened through the desktop, and an address that is no web page refused.

#include "uitestsupport.h"
#include "../support/editions.h"

#include "editions/webaddress.h"
#include "lang/editionvenuetexts.h"
#include "outputs/editionreport.h"
#include "outputs/report.h"
#include "persistence/editionresults.h"
#include "ui/editionform.h"
#include "ui/editionvenues.h"
#include "widgets/desktop.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

#include <set>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::ui;
using namespace pronosto::ui::testing;

namespace {

// A file that cannot be opened reads as empty bytes, the same as an empty file. Resource paths
// such as :/editions/2026.json work too, since QFile resolves them.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing truncates what was there, and a short write counts as a failure. qFatal ends
// the whole run, because a test going on without its input file would fail later for a misleading
// reason.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The slots run before this returns, dialogs included, so every scripted answer, file name or
// dialog handler must be set before the call. A missing action ends the run, but a disabled one
// does nothing.
void trigger(QWidget *root, const QString &name)
{
    auto *action = root->findChild<QAction *>(name);
    if (!action)
        qFatal("no action %s", qUtf8Printable(name));
    action->trigger();
}

// What a menu shows once opened (its items follow the window's language then).
QMenu *opened(QWidget *root, const QString &name)
{
    auto *menu = root->findChild<QMenu *>(name);
    if (!menu)
        qFatal("no menu %s", qUtf8Printable(name));
    // Emitting the signal by hand runs the form's own handler without popping the menu up, which
    // would need a screen position and someone to close it.
    emit menu->aboutToShow();
    return menu;
}

// Drops the ampersands that mark access keys, so tests compare the words alone. It works on a
// copy, because remove() changes the string in place.
QString caption(const QAction *action)
{
    return QString(action->text()).remove(u'&');
}

// Page breaks depend on the paper and the margins. The test that compares a print with the PDF
// export needs them to fall alike, so a change of size or margin here can make it fail.
std::unique_ptr<QPrinter> pdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                       QPageLayout::Millimeter));
    return printer;
}

// The text of each page of a PDF file, as poppler reads it.
QStringList pdfPages(const QString &path)
{
    // If pdfinfo cannot run, its output is empty, "Pages:" is not found and the count is 0. The
    // caller then gets an empty list, not an error, and has to check the size itself.
    QProcess info;
    info.start(u"pdfinfo"_s, {path});
    info.waitForFinished();
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const qsizetype at = text.indexOf(u"Pages:"_s);
    // "Pages:" is six characters long, so mid(at + 6) starts just after the colon. From "Pages:
    // 4" and a line break, the rest of that line trims to "4" and gives 4; anything that is not a
    // number gives 0.
    const int count = at < 0 ? 0 : text.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
    QStringList pages;
    for (int page = 1; page <= count; ++page) {
        QProcess one;
        // The same number after -f and -l limits the run to one page, and the last "-" sends the
        // text to standard output. -layout keeps words printed side by side on one line, which the
        // check of title and page number in one heading relies on.
        one.start(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, u"-f"_s, QString::number(page), u"-l"_s,
                                   QString::number(page), path, u"-"_s});
        one.waitForFinished();
        pages << QString::fromUtf8(one.readAllStandardOutput());
    }
    return pages;
}

// Skips the blank lines that the layout may leave above the heading. A page without text gives an
// empty string.
QString firstLine(const QString &page)
{
    for (const QString &line : page.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    }
    return {};
}

} // namespace

// Each test scripts the prompter, triggers a menu action on a form made by window(), then checks
// what the prompter, the launcher or the disk recorded. Qt Test runs init() before and cleanup()
// after every test function and every data row, so no answers or launched addresses pass from one
// to the next. A form is a local of its test and is gone before cleanup() drops the fixture whose
// prompter it uses.
class TestUiEditionVenues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void printingGivesTheExportsPagesWithTheTitleOnEach();
    void printingToATextFileOrCancelled();
    void venueViewerOfA2026Stadium();
    void venueViewerInEveryLanguage();
    void venuePicturesOnlyWhereTheProgramHasThem();
    void federationLinksOpenThroughTheDesktop();
    void onlyWebAddressesAreOpened_data();
    void onlyWebAddressesAreOpened();
    void anEditionFileWithAnotherAddressIsRefused();

private:
    // A window on a results file of `edition` holding `boxes`.
    std::unique_ptr<EditionForm> window(const editions::Edition &edition, const EditionBoxes &boxes);

    std::unique_ptr<WindowFixture> m_fixture;
    // The addresses handed to the desktop launcher since init(), in order.
    QStringList m_launched;
};

void TestUiEditionVenues::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_launched.clear();
    // Stands in for the real opener, so no browser starts. It reports Started, which lets the form
    // take the launch as a success and show no error.
    desktop::setLauncher([this](const QString &address) {
        m_launched << address;
        return desktop::LaunchResult::Started;
    });
}

void TestUiEditionVenues::cleanup()
{
    // The launcher is set through a free function, not on the fixture, so it would outlive the
    // test and still point at this object's list.
    desktop::setLauncher({});
    m_fixture.reset();
}

// The boxes go through a file and back, as a user's predictions would. The reader is offered only
// the edition given here, so a test that alters its copy sees those alterations in the window. The
// path is the same at each call: a second window in one test rewrites the first one's file.
std::unique_ptr<EditionForm> TestUiEditionVenues::window(const editions::Edition &edition, const EditionBoxes &boxes)
{
    const QString path = m_fixture->dir.filePath(u"cup.ini"_s);
    writeAll(path, results::editionFileContent(edition, boxes, {}));
    auto form = std::make_unique<EditionForm>(path, results::readEditionResults(path, {edition}), m_fixture->prompter);
    // The unique_ptr owns the form. If closing deleted it as well, it would be destroyed twice.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    return form;
}

void TestUiEditionVenues::printingGivesTheExportsPagesWithTheTitleOnEach()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() || QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
        QSKIP("poppler's pdfinfo and pdftotext are needed");
    const editions::Edition &e2026 = pronosto::testing::shippedEdition(2026);
    auto form = window(e2026, realResultBoxes(e2026));
    ScriptedPrompter &prompter = *m_fixture->prompter;
    const QString printed = m_fixture->dir.filePath(u"printed.pdf"_s);
    QString printerAsked;
    // The factory runs inside trigger(), while the locals it captures by reference are alive. It
    // keeps the printer's name for the check and sends the output to a PDF file whatever that name
    // is.
    form->setPrinterFactory([&](const PrintChoice &choice) {
        printerAsked = choice.printerName;
        return pdfPrinter(printed);
    });
    // Language 2 is French. It is set before printing because both the dialog's texts and the
    // report's title are expected in it.
    form->setLanguage(2);
    prompter.printChoices = {PrintChoice{u"Office"_s, false}};
    QCOMPARE(form->findChild<QAction *>(u"EditionPrint"_s)->shortcut(), QKeySequence(QKeySequence::Print));
    trigger(form.get(), u"EditionPrint"_s);
    QVERIFY2(prompter.errors.isEmpty(), qPrintable(prompter.errors.join(u'\n')));
    QCOMPARE(printerAsked, u"Office"_s);
    // The dialog's own texts in the window's language.
    QCOMPARE(prompter.printOffers.constLast().language, 2);
    // Printing on a printer must not ask for a file name; only the text-file choice does.
    QVERIFY(prompter.fileRequests.isEmpty());

    const QString title = outputs::EditionReportTitle(e2026, 2);
    const QStringList pages = pdfPages(printed);
    // Three pages or more make sure that the loop below meets pages with a number, and an empty
    // list from pdfPages() fails here.
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QString head = firstLine(pages[p]);
        QVERIFY2(head.startsWith(title), qPrintable(head));
        // After the first page, the page's number of the whole.
        if (p > 0)
            QVERIFY2(head.endsWith(u"%1/%2"_s.arg(p + 1).arg(pages.size())), qPrintable(head));
    }
    // Every line of the report is on paper, in order: the last page ends with the champion.
    const QStringList lines = outputs::EditionReportLines(form->tournament(), 2);
    // Index size() - 2 is the last line but one. simplified() folds runs of blanks and section()
    // keeps the first word, so the spacing that pdftotext leaves between words does not matter.
    QVERIFY(pages.constLast().contains(lines[lines.size() - 2].simplified().section(u' ', 0, 0)));

    // The PDF export draws the same pages.
    const QString exported = m_fixture->dir.filePath(u"exported.pdf"_s);
    prompter.fileNames << exported;
    trigger(form.get(), u"EditionExportPdf"_s);
    // Compares the text page by page and not the files' bytes, since two PDF files can differ in
    // their metadata.
    QCOMPARE(pdfPages(exported), pages);
}

// The steps share one window and their order counts: the folder is listed before any report is
// written, and the remembered box needs an accepted text-file choice before it.
void TestUiEditionVenues::printingToATextFileOrCancelled()
{
    const editions::Edition &e2022 = pronosto::testing::shippedEdition(2022);
    auto form = window(e2022, realResultBoxes(e2022));
    ScriptedPrompter &prompter = *m_fixture->prompter;
    bool printerMade = false;
    // The null printer is never meant to be used. The flag shows whether the form asked for one in
    // any of the runs before it is checked.
    form->setPrinterFactory([&](const PrintChoice &) {
        printerMade = true;
        return std::unique_ptr<QPrinter>();
    });
    // Cancelled: nothing asked further, nothing written.
    prompter.printChoices = {std::nullopt};
    trigger(form.get(), u"EditionPrint"_s);
    QVERIFY(prompter.fileRequests.isEmpty());
    // The text-file box, then the save dialog cancelled: nothing.
    prompter.printChoices = {PrintChoice{QString(), true}};
    trigger(form.get(), u"EditionPrint"_s);
    // Exactly one request over both runs: the cancelled print dialog asked for none, the text-file
    // box for one.
    QCOMPARE(prompter.fileRequests.size(), 1);
    QCOMPARE(QDir(m_fixture->dir.path()).entryList(QDir::Files), QStringList{u"cup.ini"_s});
    // The text-file box, then a file: the report's text, as the export writes it; no printer.
    const QString out = m_fixture->dir.filePath(u"report.txt"_s);
    prompter.printChoices = {PrintChoice{QString(), true}};
    prompter.fileNames << out;
    trigger(form.get(), u"EditionPrint"_s);
    // Language 0, English, since this window's language was never changed.
    QCOMPARE(readAll(out), outputs::ReportBytes(outputs::EditionReportLines(form->tournament(), 0)));
    QVERIFY(!printerMade);
    // The dialog remembers the box for the next time in this window.
    prompter.printChoices = {std::nullopt};
    trigger(form.get(), u"EditionPrint"_s);
    // printOffers records what the dialog was opened with, so the preset can be read even though
    // this run was cancelled.
    QVERIFY(prompter.printOffers.constLast().toFile);
    // Never over the results file.
    prompter.printChoices = {PrintChoice{QString(), true}};
    prompter.fileNames << form->path();
    // Read before the trigger, so that the comparison afterwards shows the bytes were left alone.
    const QByteArray results = readAll(form->path());
    trigger(form.get(), u"EditionPrint"_s);
    QCOMPARE(readAll(form->path()), results);
    QVERIFY(prompter.errors.constLast().contains(u"is your results file"_s));
}

void TestUiEditionVenues::venueViewerOfA2026Stadium()
{
    const editions::Edition &e2026 = pronosto::testing::shippedEdition(2026);
    auto form = window(e2026, realResultBoxes(e2026));
    ScriptedPrompter &prompter = *m_fixture->prompter;
    QMenu *menu = opened(form.get(), u"EditionVenuesMenu"_s);
    QAction *azteca = menu->findChild<QAction *>(u"EditionVenue_mexico-city"_s);
    QVERIFY(azteca);
    QCOMPARE(caption(azteca), u"Mexico City - Estadio Azteca"_s);

    // Worked out from the edition's own match list, so the test holds no copied match numbers. A
    // set is used because the order of the viewer's rows is not what is checked.
    std::set<int> expected;
    for (const editions::Match &m : e2026.matches) {
        if (m.venue == u"mexico-city"_s)
            expected.insert(m.number);
    }
    const QList<int> order = editionVenueOrder(form->tournament(), 0);
    QString stadium, city, zone, picture, nextStadium;
    std::set<int> shown;
    QStringList opening;
    // Runs inside azteca->trigger(), while the dialog exists. Texts are copied into locals because
    // its widgets must not be touched once the trigger has returned.
    prompter.dialogHandler = [&](QDialog &dialog) {
        stadium = dialog.findChild<QLabel *>(u"StadiumNamePanel"_s)->text();
        city = dialog.findChild<QLabel *>(u"VenueCityPanel"_s)->text();
        zone = dialog.findChild<QLabel *>(u"VenueTimeZonePanel"_s)->text();
        const QLabel *pictureLabel = dialog.findChild<QLabel *>(u"VenuePicture"_s);
        picture = pictureLabel->pixmap().isNull() ? pictureLabel->text() : u"a picture"_s;
        const auto *list = dialog.findChild<QTreeWidget *>(u"VenueMatchesList"_s);
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = list->topLevelItem(row);
            // The match number is kept as data on the first column. The opening match is found by
            // that column's text, and all its cells are kept for the checks below.
            shown.insert(item->data(0, Qt::UserRole).toInt());
            if (item->text(0) == u"1"_s) {
                for (int c = 0; c < list->columnCount(); ++c)
                    opening << item->text(c);
            }
        }
        // Must come after the readings above: the click changes the same dialog's labels to the
        // next stadium.
        dialog.findChild<QPushButton *>(u"RightButton"_s)->click();
        nextStadium = dialog.findChild<QLabel *>(u"StadiumNamePanel"_s)->text();
        return int(QDialog::Accepted);
    };
    azteca->trigger();
    QCOMPARE(prompter.dialogsRun.constLast(), u"EditionVenueForm"_s);
    QCOMPARE(stadium, u"Estadio Azteca"_s);
    QCOMPARE(city, u"Mexico City"_s);
    QCOMPARE(zone, u"America/Mexico_City (UTC\u22126)"_s);
    // No picture of a 2026 stadium exists yet: the viewer says so rather than show another.
    QCOMPARE(picture, lang::EditionVenueNoPictureText.text(0));
    // Every match of the file at that stadium, and only those, as the predictions stand.
    QCOMPARE(shown, expected);
    // At the stadium's time: 19:00 UTC is 13:00 in Mexico City.
    QCOMPARE(opening.value(1),
             u"Thu 11 Jun 2026  "_s + QLocale(QLocale::English).toString(QTime(13, 0), QLocale::ShortFormat));
    // value() gives an empty string when the row was not found, so a missing match fails the
    // comparison and does not read past the list's end.
    QCOMPARE(opening.value(2), u"Group A"_s);
    QCOMPARE(opening.value(3), u"Mexico - South Africa"_s);
    QCOMPARE(opening.value(4), u"2 - 0"_s);
    // The right arrow goes on to the next stadium of the menu.
    const qsizetype at = order.indexOf(int(azteca->data().toInt()));
    // The order lists indexes into venues, and the action's data is one of them. The remainder
    // wraps the end round: with 16 stadiums, position 15 goes on to (15 + 1) % 16 = 0.
    QCOMPARE(nextStadium, e2026.venues[order[(at + 1) % order.size()]].stadium.en);
}

void TestUiEditionVenues::venueViewerInEveryLanguage()
{
    const editions::Edition &e2026 = pronosto::testing::shippedEdition(2026);
    // One empty box set per match: the texts checked here do not depend on any score.
    auto form = window(e2026, EditionBoxes(size_t(e2026.matches.size())));
    ScriptedPrompter &prompter = *m_fixture->prompter;
    const struct
    {
        int language;
        const char16_t *menu, *item, *title, *city, *column, *round;
    } cases[] = {
        {0, u"Stadiums", u"Mexico City - Estadio Azteca", u"Pronosto - Stadiums", u"Mexico City", u"Local time",
         u"Group A"},
        {1, u"Estadios", u"Ciudad de México - Estadio Azteca", u"Pronosto - Estadios", u"Ciudad de México",
         u"Hora local", u"Grupo A"},
        {2, u"Stades", u"Mexico - Estadio Azteca", u"Pronosto - Stades", u"Mexico", u"Heure locale", u"Groupe A"},
    };
    for (const auto &c : cases) {
        form->setLanguage(c.language);
        // Opened again after each change of language, because the captions are brought up to date
        // on opening. The item is then looked up afresh too.
        QMenu *menu = opened(form.get(), u"EditionVenuesMenu"_s);
        QCOMPARE(menu->title().remove(u'&'), QString::fromUtf16(c.menu));
        QAction *azteca = menu->findChild<QAction *>(u"EditionVenue_mexico-city"_s);
        QCOMPARE(caption(azteca), QString::fromUtf16(c.item));
        QString title, city, column, round;
        // Set again on each turn, because it captures by reference strings that live for one turn
        // only.
        prompter.dialogHandler = [&](QDialog &dialog) {
            title = dialog.windowTitle();
            city = dialog.findChild<QLabel *>(u"VenueCityPanel"_s)->text();
            const auto *list = dialog.findChild<QTreeWidget *>(u"VenueMatchesList"_s);
            column = list->headerItem()->text(1);
            round = list->topLevelItem(0)->text(2);
            return int(QDialog::Accepted);
        };
        azteca->trigger();
        QCOMPARE(title, QString::fromUtf16(c.title));
        QCOMPARE(city, QString::fromUtf16(c.city));
        QCOMPARE(column, QString::fromUtf16(c.column));
        QCOMPARE(round, QString::fromUtf16(c.round));
    }
}

void TestUiEditionVenues::venuePicturesOnlyWhereTheProgramHasThem()
{
    // A user's edition file may name a picture: one the program has, one it lacks, one outside its
    // pictures.
    editions::Edition edition = pronosto::testing::shippedEdition(2026);
    // The edition is a copy, so these names do not reach the shipped edition that other tests
    // share.
    edition.venues[0].picture = u"busan"_s;
    edition.venues[1].picture = u"no_such_stadium"_s;
    // A name that climbs out of the pictures' folder must be answered as a missing picture, even
    // if the program has an image at that place.
    edition.venues[2].picture = u"../menu/fifa"_s;
    auto form = window(edition, EditionBoxes(size_t(edition.matches.size())));
    ScriptedPrompter &prompter = *m_fixture->prompter;
    QStringList seen;
    prompter.dialogHandler = [&](QDialog &dialog) {
        const QLabel *picture = dialog.findChild<QLabel *>(u"VenuePicture"_s);
        seen << (picture->pixmap().isNull() ? picture->text() : u"picture"_s);
        return int(QDialog::Accepted);
    };
    opened(form.get(), u"EditionVenuesMenu"_s);
    for (int v = 0; v < 3; ++v)
        trigger(form.get(), u"EditionVenue_"_s + edition.venues[v].id);
    // One entry per dialog, in the order the three items were triggered.
    QCOMPARE(seen.value(0), u"picture"_s);
    QCOMPARE(seen.value(1), lang::EditionVenueMissingPictureText.text(0).arg(u"no_such_stadium"_s));
    QCOMPARE(seen.value(2), lang::EditionVenueMissingPictureText.text(0).arg(u"../menu/fifa"_s));
}

void TestUiEditionVenues::federationLinksOpenThroughTheDesktop()
{
    // The shipped 2026 file gives no federation's address: the menu says so.
    const editions::Edition &e2026 = pronosto::testing::shippedEdition(2026);
    {
        // Lives in its own block so that it is destroyed before the second window is made on the
        // same cup.ini.
        auto shipped = window(e2026, EditionBoxes(size_t(e2026.matches.size())));
        QMenu *menu = opened(shipped.get(), u"EditionLinksMenu"_s);
        // A single disabled item stands in for the list, so the menu does not open empty.
        QCOMPARE(menu->actions().size(), 1);
        QVERIFY(!menu->actions().constFirst()->isEnabled());
        QCOMPARE(menu->actions().constFirst()->objectName(), u"EditionNoLinks"_s);
    }
    // A user's file: a web address, two that are not, and teams without one.
    editions::Edition edition = e2026;
    edition.teams[0].federation = u"https://federation.example/mexico"_s;
    edition.teams[1].federation = u"javascript:alert(1)"_s;
    // A command-line opener could take this for an option and not for an address.
    edition.teams[2].federation = u"--help"_s;
    auto form = window(edition, EditionBoxes(size_t(edition.matches.size())));
    ScriptedPrompter &prompter = *m_fixture->prompter;
    QMenu *menu = opened(form.get(), u"EditionLinksMenu"_s);
    // A team without an address gets no item at all, unlike one whose address is refused.
    QVERIFY(!menu->findChild<QAction *>(u"EditionLink_"_s + edition.teams[3].id));
    QAction *mexico = menu->findChild<QAction *>(u"EditionLink_mexico"_s);
    QCOMPARE(caption(mexico), u"Mexico"_s);
    mexico->trigger();
    QCOMPARE(m_launched, QStringList{u"https://federation.example/mexico"_s});
    QVERIFY(prompter.errors.isEmpty());
    // Both teams keep their menu item, and the refusal comes when it is chosen. The launcher's
    // count stays at 1, from Mexico, and the error names the address and the team.
    for (int t : {1, 2}) {
        trigger(form.get(), u"EditionLink_"_s + edition.teams[t].id);
        QCOMPARE(m_launched.size(), 1);
        QVERIFY2(prompter.errors.constLast().contains(edition.teams[t].federation), qPrintable(prompter.errors.constLast()));
        QVERIFY(prompter.errors.constLast().contains(edition.teams[t].name.en));
    }
    // In Spanish, the names and the order of the language.
    form->setLanguage(1);
    menu = opened(form.get(), u"EditionLinksMenu"_s);
    QStringList names;
    for (const QAction *action : menu->actions())
        names << caption(action);
    // The teams stand in the file as 0, 1, 2; getting 2, 0, 1 shows that the menu sorts by the
    // Spanish names.
    QCOMPARE(names, (QStringList{edition.teams[2].name.es, edition.teams[0].name.es, edition.teams[1].name.es}));
}

void TestUiEditionVenues::onlyWebAddressesAreOpened_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << u"https://www.rbfa.be"_s << true;
    QTest::newRow("http, path, query") << u"http://example.org/a/b?q=1#top"_s << true;
    // The scheme and the host of an address do not depend on case, so capitals are accepted.
    QTest::newRow("capitals") << u"HTTPS://EXAMPLE.ORG/"_s << true;
    QTest::newRow("script") << u"javascript:alert(1)"_s << false;
    QTest::newRow("local file") << u"file:///etc/passwd"_s << false;
    QTest::newRow("mail") << u"mailto:someone@example.org"_s << false;
    QTest::newRow("other scheme") << u"ftp://example.org"_s << false;
    QTest::newRow("opener option") << u"--help"_s << false;
    // Without the two slashes, example.org is a path and the address has no host.
    QTest::newRow("no host") << u"https:example.org"_s << false;
    // The third slash starts the path at once, which leaves the host empty.
    QTest::newRow("empty host") << u"https:///etc/passwd"_s << false;
    QTest::newRow("scheme alone") << u"https://"_s << false;
    // What stands before the @ is a user name; the host is what follows it, so the address leads
    // elsewhere than it seems to.
    QTest::newRow("name before host") << u"https://www.fifa.com@attacker.example/"_s << false;
    QTest::newRow("blank inside") << u"https://exa mple.org"_s << false;
    // Blanks round an address are not trimmed away first; they make it invalid.
    QTest::newRow("leading blank") << u" https://example.org"_s << false;
    QTest::newRow("line break") << u"https://example.org\n--help"_s << false;
    QTest::newRow("empty") << QString() << false;
    // 20 characters and 3000 more make 3020, so the longest length accepted must be below that.
    QTest::newRow("too long") << u"https://example.org/"_s + QString(3000, u'a') << false;
}

void TestUiEditionVenues::onlyWebAddressesAreOpened()
{
    QFETCH(QString, address);
    // This local hides the helper function opened() inside the test, so a menu cannot be opened
    // here by that name.
    QFETCH(bool, opened);
    QCOMPARE(editions::isWebAddress(address), opened);
}

void TestUiEditionVenues::anEditionFileWithAnotherAddressIsRefused()
{
    // The same rule when a user's edition file is read: the file is reported, not taken.
    QJsonObject root = QJsonDocument::fromJson(readAll(u":/editions/2026.json"_s)).object();
    QJsonArray teams = root.value(u"teams"_s).toArray();
    QJsonObject mexico = teams[0].toObject();
    mexico.insert(u"federation"_s, u"https://www.fifa.com@attacker.example/"_s);
    // Qt's JSON objects and arrays are values, so teams[0] and the array taken from root were
    // copies. Each has to be put back, the object first and then the array, or the parser would
    // get the shipped text unchanged.
    teams[0] = mexico;
    root.insert(u"teams"_s, teams);
    const editions::ReadResult read = editions::parseEdition(QJsonDocument(root).toJson(), u"2026.json"_s);
    // One bad field rejects the whole file; no edition comes back with that address merely left
    // out.
    QVERIFY(!read.edition);
    // The message joins the name given to the parser, the place in the JSON counted from 0, and
    // the rule that was broken.
    QCOMPARE(read.error, u"2026.json: teams[0].federation: should be a web address (http:// or https://)"_s);
}

// Makes a main() with a QApplication, which the widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestUiEditionVenues)
#include "test_ui_edition_venues.moc"
