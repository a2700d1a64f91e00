// The window's layout at the platform's font: nothing clipped or overlapping in any language, and
// the whole tournament within a 1366 x 768 screen.

#include "uitestsupport.h"

#include "ui/layoutmetrics.h"
#include "ui/scoreedit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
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
};

void TestLayout::nothingClippedOrOverlapping_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("scale"); // of the default font, as a screen of higher resolution gives
    QTest::newRow("English") << 0 << 1.0;
    QTest::newRow("Spanish") << 1 << 1.0;
    QTest::newRow("French") << 2 << 1.0;
    QTest::newRow("French, larger type") << 2 << 1.5;
    QTest::newRow("Spanish, smaller type") << 1 << 0.8;
}

void TestLayout::nothingClippedOrOverlapping()
{
    QFETCH(int, language);
    QFETCH(double, scale);
    const QFont original = QApplication::font();
    auto restore = qScopeGuard([&] { QApplication::setFont(original); });
    QFont font = original;
    font.setPointSizeF(original.pointSizeF() * scale);
    QApplication::setFont(font);
    WindowFixture f;
    QByteArray ini = completeTournament();
    ini.replace("Language=0", QByteArray("Language=" + QByteArray::number(language)));
    f.writeResults(ini);
    TMainForm &form = f.build();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto *content = form.findChild<QWidget *>(u"MainPanel"_s);
    QVERIFY(content);
    // A picture of the whole tournament for a person to look at, on request.
    const QString shots = qEnvironmentVariable("PRONOSTO_UI_SHOTS");
    if (!shots.isEmpty())
        content->grab().save(shots + u"/main-"_s + QString::number(language) + u'-' + QString::number(scale)
                             + u".png"_s);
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

QTEST_MAIN(TestLayout)
#include "test_ui_layout.moc"
