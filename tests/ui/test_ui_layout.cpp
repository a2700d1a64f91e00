// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's layout at the platform's font: nothing clipped or overlapping in any language, and
// the whole tournament within a 1366 x 768 screen at that font, within a 1024 x 768 one in
// smaller type.

#include "uitestsupport.h"

#include "ui/exports.h"
#include "ui/layoutmetrics.h"
#include "ui/scoreedit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::ui;
using namespace pronosto::ui::testing;

namespace {

int textWidth(const QWidget *w, const QString &text)
{
    QString shown = text;
    if (qobject_cast<const QAbstractButton *>(w))
        shown.remove(u'&');
    return w->fontMetrics().horizontalAdvance(shown);
}

// Room for text inside a control: a label's contents, an edit's or a button's frame and margins.
int room(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->contentsRect().width();
    if (qobject_cast<const QLineEdit *>(w))
        return w->width() - 8;
    return w->width() - 8;
}

QString textOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return {};
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingClippedOrOverlapping_data();
    void nothingClippedOrOverlapping();
    void everyNameFitsEveryNameLabel();
    void fitsA1366By768Screen();
    void smallScreens_data();
    void smallScreens();
    void pictureLeavesTheButtonsOut();
};

void TestLayout::nothingClippedOrOverlapping_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("scale"); // of the default font, as a screen of higher resolution gives
    QTest::addColumn<QSize>("screen");   // the type shrinks to fit a small one
    const QSize large(3840, 2160);
    QTest::newRow("English") << 0 << 1.0 << large;
    QTest::newRow("Spanish") << 1 << 1.0 << large;
    QTest::newRow("French") << 2 << 1.0 << large;
    QTest::newRow("French, larger type") << 2 << 1.5 << large;
    QTest::newRow("Spanish, smaller type") << 1 << 0.8 << large;
    for (int language = 0; language < 3; ++language)
        QTest::newRow(qPrintable(u"language %1, 1024 x 768"_s.arg(language))) << language << 1.0 << QSize(1024, 768);
}

void TestLayout::nothingClippedOrOverlapping()
{
    QFETCH(int, language);
    QFETCH(double, scale);
    QFETCH(QSize, screen);
    const QFont original = QApplication::font();
    auto restore = qScopeGuard([&] { QApplication::setFont(original); });
    QFont font = original;
    font.setPointSizeF(original.pointSizeF() * scale);
    QApplication::setFont(font);
    WindowFixture f;
    QByteArray ini = completeTournament();
    ini.replace("Language=0", QByteArray("Language=" + QByteArray::number(language)));
    f.writeResults(ini);
    MainFormSettings settings = f.settings();
    settings.screenArea = QRect(QPoint(0, 0), screen);
    TMainForm &form = f.build(settings);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto *content = form.findChild<QWidget *>(u"MainPanel"_s);
    QVERIFY(content);
    // A picture of the whole tournament for a person to look at, on request.
    const QString shots = qEnvironmentVariable("PRONOSTO_UI_SHOTS");
    if (!shots.isEmpty())
        content->grab().save(shots + u"/main-"_s + QString::number(language) + u'-' + QString::number(scale)
                             + u'-' + QString::number(screen.width()) + u".png"_s);
    const QList<QWidget *> widgets = content->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        const QString text = textOf(w);
        if (text.isEmpty() || w->objectName() == u"PrintFontLbl"_s)
            continue;
        QVERIFY2(textWidth(w, text) <= room(w),
                 qPrintable(w->objectName() + u": \""_s + text + u"\" "_s + QString::number(textWidth(w, text))
                            + u" > "_s + QString::number(room(w))));
    }
    // Siblings never overlap, and each lies inside its parent.
    for (const QWidget *parent : widgets + QList<QWidget *>{content}) {
        QList<QWidget *> children;
        for (QObject *o : parent->children())
            if (auto *c = qobject_cast<QWidget *>(o); c && !c->isWindow() && c->objectName() != u"PrintFontLbl"_s)
                children << c;
        for (qsizetype i = 0; i < children.size(); ++i) {
            QVERIFY2(parent->rect().contains(children[i]->geometry()), qPrintable(children[i]->objectName()));
            for (qsizetype j = i + 1; j < children.size(); ++j)
                QVERIFY2(!children[i]->geometry().intersects(children[j]->geometry()),
                         qPrintable(children[i]->objectName() + u" overlaps "_s + children[j]->objectName()));
        }
    }
}

void TestLayout::everyNameFitsEveryNameLabel()
{
    WindowFixture f;
    f.writePreferences(0);
    TMainForm &form = f.build();
    const QStringList names = LayoutMetrics::allNames();
    for (TeamNameLabel *label : form.findChildren<TeamNameLabel *>()) {
        // Table places 1 and 2 and the knockout sides that went through are bold.
        QFont font = label->font();
        if (!label->objectName().endsWith(u"Lbl"_s) || label->objectName().startsWith(u"Final"_s)
            || label->objectName().startsWith(u"Third"_s))
            font.setBold(true);
        const QFontMetrics fm(font);
        for (const QString &name : names)
            QVERIFY2(fm.horizontalAdvance(name) <= label->contentsRect().width(),
                     qPrintable(label->objectName() + u": "_s + name));
    }
}

void TestLayout::fitsA1366By768Screen()
{
    WindowFixture f;
    f.writePreferences(0);
    TMainForm &form = f.build();
    auto *content = form.findChild<QWidget *>(u"MainPanel"_s);
    // Room for a title bar and a desktop panel besides the menu bar.
    QVERIFY2(content->width() <= 1366, qPrintable(QString::number(content->width())));
    QVERIFY2(content->height() + form.menuBar()->sizeHint().height() <= 768 - 60,
             qPrintable(QString::number(content->height())));
}

void TestLayout::smallScreens_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1280 x 720") << QSize(1280, 720);
    QTest::newRow("1366 x 768") << QSize(1366, 768);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
}

// On every screen from the design's 1024 x 768 up, the whole tournament shows without scrolling:
// the platform's type where it fits, smaller type where it does not (never below 6 points).
// Restored, the window and its frame lie within the screen, group H, the 1/2 finals, the final and
// the champion included.
void TestLayout::smallScreens()
{
    QFETCH(QSize, screen);
    const QRect area(0, 28, screen.width(), screen.height() - 28); // under a desktop panel
    const double platformPoints = QApplication::font().pointSizeF();
    WindowFixture large;
    large.writePreferences(0);
    const QSize platformSize = large.build().findChild<QWidget *>(u"MainPanel"_s)->size();

    WindowFixture f;
    f.writePreferences(0);
    MainFormSettings settings = f.settings();
    settings.screenArea = area;
    TMainForm &form = f.build(settings);
    const double points = form.metrics().font.pointSizeF();
    const QSize content = form.findChild<QWidget *>(u"MainPanel"_s)->size();
    // The maximized window's room: the area less a title bar and the menu.
    const QSize room(area.width(), area.height() - 32 - form.menuBar()->sizeHint().height());
    const auto fits = [&](QSize size) { return size.width() <= room.width() && size.height() <= room.height(); };
    const QString seen = u"%1 pt, %2 x %3 in %4 x %5"_s.arg(points).arg(content.width()).arg(content.height())
                             .arg(room.width()).arg(room.height());
    if (fits(platformSize)) {
        QVERIFY2(points == platformPoints, qPrintable(seen)); // no smaller than need be
    } else {
        QVERIFY2(points < platformPoints && points >= 6, qPrintable(seen));
        // No bigger than need be either: a quarter point more would not fit.
        WindowFixture larger;
        larger.writePreferences(0);
        const QFont original = QApplication::font();
        auto restore = qScopeGuard([&] { QApplication::setFont(original); });
        QFont font = original;
        font.setPointSizeF(points + 0.25);
        QApplication::setFont(font);
        MainFormSettings big = larger.settings();
        const QSize tried = larger.build(big).findChild<QWidget *>(u"MainPanel"_s)->size();
        QVERIFY2(!fits(tried), qPrintable(seen + u", %1 x %2 a quarter point up"_s.arg(tried.width()).arg(tried.height())));
    }
    QVERIFY2(fits(content), qPrintable(seen));

    form.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY2(area.contains(form.frameGeometry()), qPrintable(seen));
    auto *scroll = form.findChild<QScrollArea *>(u"MainScroll"_s);
    QVERIFY2(!scroll->horizontalScrollBar()->isVisible() && !scroll->verticalScrollBar()->isVisible(),
             qPrintable(seen));
    for (const QString &name : {u"GroupPanelH"_s, u"GPFinal2"_s, u"GPFinal"_s, u"Champion"_s, u"OKButton"_s}) {
        auto *w = form.findChild<QWidget *>(name);
        const QRect shown(w->mapTo(&form, QPoint(0, 0)), w->size());
        QVERIFY2(scroll->viewport()->geometry().contains(scroll->viewport()->mapFrom(&form, shown.topLeft()))
                     && form.rect().contains(shown),
                 qPrintable(name + u" off the window: "_s + seen));
    }
}

// The exported picture is the tournament as the window shows it, without Clear All, Save, Exit
// and the panels' clear buttons: pixel for pixel the window drawn with those hidden.
void TestLayout::pictureLeavesTheButtonsOut()
{
    WindowFixture f;
    f.writeCompleteTournament();
    TMainForm &form = f.build();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget &view = form.tournamentView();
    const QList<QAbstractButton *> buttons = view.findChildren<QAbstractButton *>();
    QCOMPARE(buttons.size(), 16); // three under the 1/8 finals, thirteen clear buttons
    const QImage picture = ui::TournamentPicture(view, 1);

    const QImage withButtons = view.grab().toImage();
    for (QAbstractButton *b : buttons)
        b->hide();
    const QImage without = view.grab().toImage().convertToFormat(picture.format());
    for (QAbstractButton *b : buttons)
        b->show();
    QCOMPARE(picture.size(), without.size());
    QVERIFY(picture == without);
    // Drawn with them, the picture would differ where they are.
    QVERIFY(withButtons.convertToFormat(picture.format()) != picture);
}

QTEST_MAIN(TestLayout)
#include "test_ui_layout.moc"
