// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An edition window's scoring scheme and pools: the dialog shows the edition's own stages and the
// most points its real results allow, the file keeps the scheme where the command line reads it,
// and a pool scores files of the same edition as the command line does, leaving out the others.

#include "editionwindow.h"
#include "../support/bytes.h"
#include "../support/editions.h"
#include "../support/program.h"

#include "scoring/pool.h"

#include <QDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::ui;
using namespace pronosto::ui::testing;

namespace {

const QString Program = QStringLiteral(PRONOSTO_BINARY_DIR "/pronosto");

const editions::Edition &edition(int year)
{
    return pronosto::testing::shippedEdition(year);
}

EditionBoxes emptyBoxes(int year)
{
    return EditionBoxes(size_t(edition(year).matches.size()));
}

template<typename W>
W *child(QDialog &dialog, const QString &name)
{
    W *w = dialog.findChild<W *>(name);
    if (!w)
        qFatal("dialog has no %s", qUtf8Printable(name));
    return w;
}

// A label as it reads, without the mark of its access key.
QString plain(const QLabel *label)
{
    QString text = label->text();
    return text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
}

QChar accessKey(const QString &caption)
{
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
}

// Values for the dialog's boxes, by key.
using Values = QList<QPair<QString, int>>;

// Runs the scoring dialog: `inside` sees it, then OK (true) or Cancel.
void runScoringDialog(EditionWindow &w, const std::function<void(QDialog &)> &inside, bool ok)
{
    bool ran = false;
    w.prompter->dialogHandler = [&](QDialog &dialog) {
        if (dialog.objectName() != u"EditionScoringForm"_s)
            return int(QDialog::Rejected);
        ran = true;
        inside(dialog);
        child<QPushButton>(dialog, ok ? u"OKButton"_s : u"CancelButton"_s)->click();
        return dialog.result();
    };
    w.trigger(u"EditionScoring"_s);
    QVERIFY(ran);
}

// The points column of the command line's CSV, by name.
QMap<QString, int> csvPoints(const QByteArray &csv)
{
    QMap<QString, int> points;
    const QList<QByteArray> lines = csv.split('\n');
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const QList<QByteArray> cells = lines[k].trimmed().split(',');
        if (cells.size() > 2)
            points.insert(QString::fromUtf8(cells[1]), cells[2].toInt());
    }
    return points;
}

} // namespace

class TestUiEditionScoring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialogShowsTheEditionsStages_data();
    void dialogShowsTheEditionsStages();
    void savedSchemeScoresTheSameOnTheCommandLine_data();
    void savedSchemeScoresTheSameOnTheCommandLine();
    void cancelAndDefaultsChangeNothing();
    void poolScoresTheEditionsFilesAlone();
};

void TestUiEditionScoring::dialogShowsTheEditionsStages_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("labels"); // "Key=label" for every per-team row, in order
    QTest::addColumn<QString>("maximum");
    // 2026's real results go to match 90: the most points so far, 322 with the default scheme (90
    // matches x 3 + 32 teams in the round of 32 + 16 in the round of 16 + 2 in the quarter-finals
    // x 2).
    QTest::newRow("2026 English") << 2026 << 0
        << QStringList{u"Round32Team=Round of 32:"_s, u"Final8Team=Round of 16:"_s, u"Final4Team=Quarter-finals:"_s,
                       u"Final2Team=Semi-finals:"_s, u"FinalTeam=Final:"_s, u"Champion=The champion:"_s}
        << u"Most points possible so far: 322 (90 of 104 matches played)"_s;
    QTest::newRow("2026 Spanish") << 2026 << 1
        << QStringList{u"Round32Team=Dieciseisavos de final:"_s, u"Final8Team=Octavos de final:"_s,
                       u"Final4Team=Cuartos de final:"_s, u"Final2Team=Semifinales:"_s, u"FinalTeam=Final:"_s,
                       u"Champion=El campeón:"_s}
        << u"Máximo de puntos posible hasta ahora: 322 (90 de 104 partidos jugados)"_s;
    QTest::newRow("2026 French") << 2026 << 2
        << QStringList{u"Round32Team=Seizièmes de finale :"_s, u"Final8Team=Huitièmes de finale :"_s,
                       u"Final4Team=Quarts de finale :"_s, u"Final2Team=Demi-finales :"_s, u"FinalTeam=Finale :"_s,
                       u"Champion=Le champion :"_s}
        << u"Maximum de points possible à ce jour : 322 (90 matches joués sur 104)"_s;
    // 2022 has no round of 32, and all its results: 249 (64 x 3 + 16 + 8 x 2 + 4 x 3 + 2 x 4 + 5).
    QTest::newRow("2022 English") << 2022 << 0
        << QStringList{u"Final8Team=Round of 16:"_s, u"Final4Team=Quarter-finals:"_s, u"Final2Team=Semi-finals:"_s,
                       u"FinalTeam=Final:"_s, u"Champion=The champion:"_s}
        << u"Most points possible: 249"_s;
}

void TestUiEditionScoring::dialogShowsTheEditionsStages()
{
    QFETCH(int, year);
    QFETCH(int, language);
    QFETCH(QStringList, labels);
    QFETCH(QString, maximum);
    EditionWindow w(edition(year), emptyBoxes(year), language);
    runScoringDialog(w, [&](QDialog &dialog) {
        QStringList shown;
        const auto *panel = child<QWidget>(dialog, u"PerTeamPanel"_s);
        for (const QLabel *label : panel->findChildren<QLabel *>()) {
            if (label->buddy())
                shown << label->objectName().chopped(3) + u'=' + plain(label);
        }
        QCOMPARE(shown, labels);
        QCOMPARE(dialog.findChild<QSpinBox *>(u"Round32TeamEdit"_s) != nullptr, year == 2026);
        QCOMPARE(child<QLabel>(dialog, u"MaximumLbl"_s)->text(), maximum);
        // A stage's name, which the edition's file gives, takes an access key no other control of
        // the dialog has.
        QList<QChar> fixed;
        for (const QPushButton *button : dialog.findChildren<QPushButton *>())
            fixed << accessKey(button->text());
        for (const QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->buddy() && !label->objectName().contains(u"Final"_s) && !label->objectName().startsWith(u"Round"_s))
                fixed << accessKey(label->text());
        }
        QList<QChar> stages;
        for (const QLabel *label : panel->findChildren<QLabel *>()) {
            if (label->objectName().contains(u"Final"_s) || label->objectName().startsWith(u"Round"_s)) {
                const QChar key = accessKey(label->text());
                QVERIFY2(!key.isNull() && !fixed.contains(key) && !stages.contains(key), qPrintable(label->text()));
                stages << key;
            }
        }
    }, false);
}

void TestUiEditionScoring::savedSchemeScoresTheSameOnTheCommandLine_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("maximum");
    // 2026 to match 90, worked out by hand: 90 matches x 5 + 32 teams in the round of 32 x 2 + 16 in
    // the round of 16 x 3 + 2 in the quarter-finals x 2 = 450 + 64 + 48 + 4 = 566.
    QTest::newRow("2026") << 2026 << Values{{u"Exact"_s, 5}, {u"Round32Team"_s, 2}, {u"Final8Team"_s, 3}} << 566;
    // 2022: 64 x 4 + 16 + 8 x 2 + 4 x 3 + 2 x 4 + 6 = 256 + 52 + 6 = 314.
    QTest::newRow("2022") << 2022 << Values{{u"Exact"_s, 4}, {u"Champion"_s, 6}} << 314;
}

void TestUiEditionScoring::savedSchemeScoresTheSameOnTheCommandLine()
{
    QFETCH(int, year);
    QFETCH(Values, values);
    QFETCH(int, maximum);
    EditionWindow w(edition(year), emptyBoxes(year));
    // The real results as the prediction: it earns the most there is.
    w.trigger(u"EditionFillIn"_s);
    w.trigger(u"EditionSave"_s);
    QVERIFY(!w.form->isWindowModified());
    QString shown;
    runScoringDialog(w, [&](QDialog &dialog) {
        for (const auto &[key, value] : values)
            child<QSpinBox>(dialog, key + u"Edit"_s)->setValue(value);
        shown = child<QLabel>(dialog, u"MaximumLbl"_s)->text();
    }, true);
    QVERIFY2(shown.contains(u": %1"_s.arg(maximum)), qPrintable(shown));
    // The scheme is the file's: a change to save.
    QVERIFY(w.form->isWindowModified());
    w.trigger(u"EditionScore"_s);
    QVERIFY2(w.prompter->infos.constLast().contains(u"earns %1 points of the %1 "_s.arg(maximum)),
             qPrintable(w.prompter->infos.constLast()));
    w.trigger(u"EditionSave"_s);
    QVERIFY(!w.form->isWindowModified());
    const QByteArray saved = pronosto::testing::readBytes(w.path);
    QVERIFY(saved.contains("[SCORING]"));
    QCOMPARE(saved.contains("Round32Team="), year == 2026);

    const pronosto::testing::ProgramRun scored =
        pronosto::testing::runProgram(Program, {u"--score"_s, w.path, u"--scheme"_s, w.path, u"--csv"_s},
                                      pronosto::testing::headlessEnvironment());
    QCOMPARE(scored.err, QByteArray());
    QCOMPARE(scored.status, 0);
    QCOMPARE(csvPoints(scored.out).value(u"prediction"_s), maximum);

    // Opened again, the dialog shows what was saved.
    EditionWindow again(edition(year), w.path);
    runScoringDialog(again, [&](QDialog &dialog) {
        for (const auto &[key, value] : values)
            QCOMPARE(child<QSpinBox>(dialog, key + u"Edit"_s)->value(), value);
    }, false);
}

void TestUiEditionScoring::cancelAndDefaultsChangeNothing()
{
    EditionWindow w(edition(2026), emptyBoxes(2026));
    runScoringDialog(w, [](QDialog &dialog) { child<QSpinBox>(dialog, u"Round32TeamEdit"_s)->setValue(9); }, false);
    QVERIFY(!w.form->isWindowModified());
    runScoringDialog(w, [](QDialog &dialog) {
        QCOMPARE(child<QSpinBox>(dialog, u"Round32TeamEdit"_s)->value(), 1);
        child<QSpinBox>(dialog, u"Round32TeamEdit"_s)->setValue(9);
        child<QSpinBox>(dialog, u"ExactEdit"_s)->setValue(9);
        child<QPushButton>(dialog, u"DefaultsButton"_s)->click();
        QCOMPARE(child<QSpinBox>(dialog, u"Round32TeamEdit"_s)->value(), 1);
        QCOMPARE(child<QSpinBox>(dialog, u"ExactEdit"_s)->value(), 3);
        QCOMPARE(child<QLabel>(dialog, u"MaximumLbl"_s)->text(),
                 u"Most points possible so far: 322 (90 of 104 matches played)"_s);
    }, true);
    QVERIFY(!w.form->isWindowModified());
}

void TestUiEditionScoring::poolScoresTheEditionsFilesAlone()
{
    const editions::Edition &e2026 = edition(2026);
    EditionWindow w(e2026, emptyBoxes(2026));
    runScoringDialog(w, [](QDialog &dialog) {
        child<QSpinBox>(dialog, u"ExactEdit"_s)->setValue(5);
        child<QSpinBox>(dialog, u"Round32TeamEdit"_s)->setValue(2);
        child<QSpinBox>(dialog, u"Final8TeamEdit"_s)->setValue(3);
    }, true);
    w.trigger(u"EditionSave"_s);

    const QDir dir(w.dir.path());
    const QString ana = dir.filePath(u"ana.ini"_s);
    const QString bob = dir.filePath(u"bob.ini"_s);
    const QString qatar = dir.filePath(u"qatar.ini"_s);
    const QString korea = dir.filePath(u"korea.ini"_s);
    const QString gone = dir.filePath(u"gone.ini"_s);
    const QString pipe = dir.filePath(u"pipe.ini"_s);
    EditionBoxes real = realResultBoxes(e2026);
    QVERIFY(pronosto::testing::writeBytes(ana, results::editionFileContent(e2026, real, {})));
    // Match 90 really 0-3: 0-1 is the same outcome, 1 point where the exact score earns 5.
    real[89].score[1] = u"1"_s;
    QVERIFY(pronosto::testing::writeBytes(bob, results::editionFileContent(e2026, real, {})));
    QVERIFY(pronosto::testing::writeBytes(
        qatar, results::editionFileContent(edition(2022), realResultBoxes(edition(2022)), {})));
    QVERIFY(pronosto::testing::writeBytes(korea, pronosto::testing::readBytes(scoring::actualResultsPath())));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // No Edition entry, but no 2002 file either: it holds no predictions at all.
    const QString empty = dir.filePath(u"empty.ini"_s);
    QVERIFY(pronosto::testing::writeBytes(empty, QByteArray()));
    const QStringList files{ana, qatar, bob, korea, gone, pipe, empty};
    const QString csv = dir.filePath(u"pool.csv"_s);
    w.prompter->openFiles << files;
    w.prompter->fileNames << csv;

    QList<QStringList> rows; // rank, name, points
    QString leftOut;
    w.prompter->dialogHandler = [&](QDialog &dialog) {
        if (dialog.objectName() != u"ScoresForm"_s)
            return int(QDialog::Rejected);
        const QTableWidget *table = child<QTableWidget>(dialog, u"ScoresTable"_s);
        for (int r = 0; r < table->rowCount(); ++r)
            rows << QStringList{table->item(r, 0)->text(), table->item(r, 1)->text(), table->item(r, 2)->text()};
        leftOut = child<QLabel>(dialog, u"LeftOutLbl"_s)->text();
        child<QPushButton>(dialog, u"ExportButton"_s)->click();
        return int(QDialog::Accepted);
    };
    w.trigger(u"EditionScorePredictions"_s);
    // 566 for the real results (the dialog's test works the figure out), 4 less for bob.
    QCOMPARE(rows, (QList<QStringList>{{u"1"_s, u"ana"_s, u"566"_s}, {u"2"_s, u"bob"_s, u"562"_s}}));
    const auto native = [](const QString &path) { return QDir::toNativeSeparators(path); };
    QCOMPARE(leftOut, QStringList({u"Left out, predictions for the 2022 World Cup, not for 2026: "_s + native(qatar),
                                   u"Left out, predictions for the 2002 World Cup, not for 2026: "_s + native(korea),
                                   u"Left out, no such file: "_s + native(gone),
                                   u"Left out, not a results file: "_s + native(pipe),
                                   u"Left out, no predictions (empty, or none of the sections of a results file): "_s
                                       + native(empty)})
                          .join(u'\n'));
    QCOMPARE(w.prompter->errors, QStringList());
    QCOMPARE(w.prompter->openFolders, QStringList{w.dir.path()});

    // The command line, with the scheme the window saved, scores the same pool the same.
    const pronosto::testing::ProgramRun scored = pronosto::testing::runProgram(
        Program, QStringList{u"--score"_s} + files + QStringList{u"--scheme"_s, w.path, u"--csv"_s},
        pronosto::testing::headlessEnvironment());
    QCOMPARE(scored.status, 0);
    QCOMPARE(pronosto::testing::readBytes(csv), scored.out);
}

QTEST_MAIN(TestUiEditionScoring)
#include "test_ui_edition_scoring.moc"
