// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader and a dark desktop theme make of the windows: every focusable control named
// in the current language, the names following the language and the results, and the design's
// colours kept on a light palette but made readable on a dark one.

#include "uitestsupport.h"

#include "about/about.h"
#include "lang/accessibletexts.h"
#include "ui/optionsform.h"
#include "ui/scheduleform.h"
#include "ui/winnerform.h"
#include "venues/venues.h"
#include "widgets/windowparts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::ui;
using namespace pronosto::ui::testing;

namespace {

QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The controls of a window that take the keyboard's focus (by Tab or by a click) yet have no name.
QStringList unnamedFocusable(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(window) || w->focusProxy())
            continue;
        if (accessibleName(w).trimmed().isEmpty())
            unnamed << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return unnamed;
}

QByteArray tournamentIn(int language)
{
    QByteArray ini = completeTournament();
    ini.replace("Language=0", QByteArray("Language=" + QByteArray::number(language)));
    return ini;
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xf0, 0xf0, 0xf0);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Mid, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x10));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

QColor textColour(QWidget *w)
{
    return w->palette().color(QPalette::Active, w->foregroundRole());
}

QColor backgroundOf(QWidget *w)
{
    return w->parentWidget()->palette().color(QPalette::Window);
}

} // namespace

class TestAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        f.reset();
        QApplication::setPalette(QPalette());
    }

    void everyControlIsNamedInTheLanguage_data();
    void everyControlIsNamedInTheLanguage();
    void namesFollowTheLanguageAndTheResults();
    void frenchElidesBeforeAVowel();
    void secondaryWindowsNameTheirControls_data();
    void secondaryWindowsNameTheirControls();
    void lightPaletteKeepsTheDesignColours();
    void darkPaletteKeepsTheContrast();

private:
    std::unique_ptr<WindowFixture> f;
};

void TestAccess::everyControlIsNamedInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("groupBox");
    QTest::addColumn<QString>("penaltyBox");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("champion");
    QTest::newRow("English") << 0 << u"Group A, France against Senegal: goals of France"_s
                             << u"1/8 final 3: penalties of "_s << u"Group A, place 1, points: "_s
                             << u"Clear group A"_s << u"Champion: Brazil"_s;
    QTest::newRow("Spanish") << 1 << u"Grupo A, Francia contra Senegal: goles de Francia"_s
                             << u"Octavo de final 3: penaltis de "_s << u"Grupo A, puesto 1, puntos: "_s
                             << u"Borrar el grupo A"_s << u"Campeón: Brasil"_s;
    QTest::newRow("French") << 2 << u"Groupe A, France contre Sénégal : buts de France"_s
                            << u"Huitième de finale 3 : tirs au but de "_s << u"Groupe A, place 1, points: "_s
                            << u"Effacer le groupe A"_s << u"Champion : Brésil"_s;
}

void TestAccess::everyControlIsNamedInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, groupBox);
    QFETCH(QString, penaltyBox);
    QFETCH(QString, table);
    QFETCH(QString, clear);
    QFETCH(QString, champion);
    f->writeResults(tournamentIn(language));
    TMainForm &form = f->build();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QStringList unnamed = unnamedFocusable(&form);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    QCOMPARE(accessibleName(form.control(u"GA11"_s)), groupBox);
    QVERIFY2(accessibleName(form.control(u"Final831pk"_s)).startsWith(penaltyBox),
             qPrintable(accessibleName(form.control(u"Final831pk"_s))));
    QVERIFY2(accessibleName(form.control(u"GAPts1"_s)).startsWith(table),
             qPrintable(accessibleName(form.control(u"GAPts1"_s))));
    QVERIFY(accessibleName(form.control(u"GAPts1"_s)).endsWith(f->text(u"GAPts1"_s)));
    QCOMPARE(accessibleName(form.control(u"GroupADelButton"_s)), clear);
    QCOMPARE(form.findChild<QAction *>(u"GroupADel1"_s)->text(), clear);
    QCOMPARE(accessibleName(form.control(u"Champion"_s)), champion);
    QVERIFY(!form.control(u"Champion"_s)->property("accessibleDescription").toString().isEmpty());
}

void TestAccess::namesFollowTheLanguageAndTheResults()
{
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    form.show();
    QCOMPARE(accessibleName(form.control(u"GA11"_s)), u"Group A, France against Senegal: goals of France"_s);

    // Another language (as the Options dialog applies it): every name follows.
    form.preferences().Language = 1;
    form.translator().ApplyLanguage();
    QCOMPARE(accessibleName(form.control(u"GA11"_s)), u"Grupo A, Francia contra Senegal: goles de Francia"_s);
    QCOMPARE(accessibleName(form.control(u"FinalDelButton"_s)), u"Borrar la final"_s);
    QCOMPARE(form.findChild<QAction *>(u"Celebrate1"_s)->text(), u"Cele&brar al campeón"_s);
    form.preferences().Language = 0;
    form.translator().ApplyLanguage();

    // A knockout box is named after the team that reached it, or says none has yet.
    const QString team = f->text(u"Final811Lbl"_s);
    QCOMPARE(accessibleName(form.control(u"Final811"_s)), u"1/8 final 1: goals of "_s + team);
    QCOMPARE(accessibleName(form.control(u"Final411"_s)), u"1/4 final 1: goals of "_s + f->text(u"Final411Lbl"_s));
    form.StageDelButtonClick(Stage::Final8); // no 1/8 final won: no team in the 1/4 finals yet
    QCOMPARE(accessibleName(form.control(u"Final411"_s)), u"1/4 final 1: goals of a team still to be decided"_s);
    QCOMPARE(accessibleName(form.control(u"Champion"_s)), u"Champion: not decided yet"_s);
}

// "buts d'Allemagne", never "buts de Allemagne": every name and hint the French window makes,
// the comparison's and the tables' explanations included.
void TestAccess::frenchElidesBeforeAVowel()
{
    f->writeResults(tournamentIn(2));
    TMainForm &form = f->build();
    form.show();
    QCOMPARE(accessibleName(form.control(u"GE21"_s)), u"Groupe E, Allemagne contre Arabie Saoudite : buts d'Allemagne"_s);
    QCOMPARE(accessibleName(form.control(u"GE22"_s)),
             u"Groupe E, Allemagne contre Arabie Saoudite : buts d'Arabie Saoudite"_s);
    QCOMPARE(accessibleName(form.control(u"GD21"_s)), u"Groupe D, États-Unis contre Portugal : buts des États-Unis"_s);
    QCOMPARE(accessibleName(form.control(u"GA12"_s)), u"Groupe A, France contre Sénégal : buts de Sénégal"_s);
    form.CompareActual1Click(true);
    form.StageDelButtonClick(Stage::Final2);
    QCOMPARE(accessibleName(form.control(u"Final11"_s)), u"Finale : buts d'une équipe encore à déterminer"_s);
    QCOMPARE(accessibleName(form.control(u"Final11pk"_s)),
             u"Finale : tirs au but d'une équipe encore à déterminer"_s);

    const QRegularExpression unelided(u"\\b[DdLl]e [AEIOUaeiouÀÂÉÈÊÎÔŒàâéèêîôœ]"_s,
                                      QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    QList<QObject *> objects{&form};
    for (QObject *o : form.findChildren<QObject *>())
        objects << o;
    for (QObject *o : std::as_const(objects)) {
        QStringList texts{accessibleName(o)};
        if (auto *w = qobject_cast<QWidget *>(o))
            texts << w->toolTip() << w->accessibleDescription();
        else if (auto *a = qobject_cast<QAction *>(o))
            texts << a->text() << a->toolTip();
        for (const QString &text : std::as_const(texts))
            if (text.contains(unelided))
                found << o->objectName() % u": "_s % text;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestAccess::secondaryWindowsNameTheirControls_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("Spanish") << 1;
    QTest::newRow("French") << 2;
}

void TestAccess::secondaryWindowsNameTheirControls()
{
    QFETCH(int, language);
    f->writeResults(tournamentIn(language));
    TMainForm &form = f->build();
    const lang::LanguageTexts &texts = form.translator().texts();

    TStadiumForm venues(stadiumTexts(texts));
    venues.show();
    QStringList unnamed = unnamedFocusable(&venues);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    const QString next = accessibleName(venues.findChild<QPushButton *>(u"RightButton"_s));
    QCOMPARE(next, lang::NextVenueText.text(language));

    TAboutForm about(aboutTexts(texts));
    about.show();
    unnamed = unnamedFocusable(&about);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));

    TOptionsForm options(form.translator(), form.prompter());
    options.show();
    unnamed = unnamedFocusable(&options);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));

    TScheduleForm schedule(texts.message(lang::msg::ScheduleTitle), texts.message(lang::msg::ScheduleClose));
    schedule.show();
    unnamed = unnamedFocusable(&schedule);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
}

void TestAccess::lightPaletteKeepsTheDesignColours()
{
    f->writeCompleteTournament(); // Brazil, the favourite, is the champion
    TMainForm &form = f->build();
    form.show();
    auto *brazil = qobject_cast<QWidget *>(form.control(u"Final12Lbl"_s));
    QCOMPARE(f->text(u"Final12Lbl"_s), u"Brazil"_s);
    QCOMPARE(textColour(brazil), QColor(0, 0, 255));
    QCOMPARE(textColour(qobject_cast<QWidget *>(form.control(u"Champion"_s))), QColor(255, 0, 0));
    auto *germany = qobject_cast<QWidget *>(form.control(u"Final11Lbl"_s));
    QCOMPARE(f->text(u"Final11Lbl"_s), u"Germany"_s);
    QTest::mousePress(germany, Qt::LeftButton);
    QCOMPARE(textColour(germany), QColor(255, 0, 0));
    QTest::mouseRelease(germany, Qt::LeftButton);
    QCOMPARE(textColour(germany), textColour(qobject_cast<QWidget *>(form.control(u"GA11Lbl"_s))));
}

void TestAccess::darkPaletteKeepsTheContrast()
{
    QApplication::setPalette(darkPalette());
    f->writeCompleteTournament();
    TMainForm &form = f->build();
    form.show();
    auto *brazil = qobject_cast<QWidget *>(form.control(u"Final12Lbl"_s));
    auto *champion = qobject_cast<QWidget *>(form.control(u"Champion"_s));
    auto *germany = qobject_cast<QWidget *>(form.control(u"Final11Lbl"_s));
    const auto readable = [](QWidget *w) { return contrastRatio(textColour(w), backgroundOf(w)) >= 4.5; };
    QVERIFY(isDarkPalette(form.palette()));
    QVERIFY(textColour(brazil) != QColor(0, 0, 255));
    QVERIFY2(readable(brazil), qPrintable(textColour(brazil).name()));
    QVERIFY(textColour(brazil).blue() > textColour(brazil).red()); // still a blue
    QVERIFY2(readable(champion), qPrintable(textColour(champion).name()));
    QTest::mousePress(germany, Qt::LeftButton);
    QVERIFY2(readable(germany), qPrintable(textColour(germany).name()));
    QVERIFY(textColour(germany).red() > textColour(germany).blue()); // still a red
    QTest::mouseRelease(germany, Qt::LeftButton);

    // Back to a light theme while running: the design's own colours again.
    QApplication::setPalette(QPalette(QColor(0xef, 0xef, 0xef)));
    QTRY_COMPARE(textColour(brazil), QColor(0, 0, 255));
    QCOMPARE(textColour(champion), QColor(255, 0, 0));

    // No window of texts forces white on a dark theme; the celebration, a picture, keeps it.
    QApplication::setPalette(darkPalette());
    TThanksForm credits;
    QVERIFY(isDarkPalette(credits.palette()));
    TWinnerForm winner;
    QCOMPARE(winner.palette().color(QPalette::Window), QColor(Qt::white));
    // The venue viewer's links read on the dark background too.
    TStadiumForm venues(stadiumTexts(form.translator().texts()));
    auto *link = venues.findChild<QLabel *>(u"CityWebSitePanel"_s);
    QVERIFY(contrastRatio(textColour(link), venues.palette().color(QPalette::Window)) >= 4.5);
}

QTEST_MAIN(TestAccess)
#include "test_ui_access.moc"
