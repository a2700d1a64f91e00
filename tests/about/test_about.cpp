// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/about.h"
#include "lang/translator.h"
#include "model/tournament.h"
#include "widgets/desktop.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace pronosto;

namespace {

AboutTexts textsFor(int language)
{
    Preferences preferences;
    preferences.Language = language;
    Tournament tournament;
    lang::RecordingLanguageView view;
    lang::Translator translator(preferences, tournament, view);
    translator.ApplyLanguage();
    return aboutTexts(translator.texts());
}

QColor textColour(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

QString labelText(const QWidget &form, const QString &name)
{
    return form.findChild<QLabel *>(name)->text();
}

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_launched.clear();
        desktop::setLauncher([this](const QString &address) {
            m_launched.append(address);
            return desktop::LaunchResult::Started;
        });
    }
    void cleanup() { desktop::setLauncher({}); }

    void textsPerLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("questions");
        QTest::addColumn<QString>("thanks");
        QTest::newRow("English") << 0 << u"About Pronosto..."_s << u"For questions or comments, email me at:"_s
                                 << u"Thanks to all who helped in testing this program!"_s;
        QTest::newRow("Spanish") << 1 << u"Acerca Pronosto..."_s
                                 << u"Para preguntas o comentarios, envíeme un email en:"_s
                                 << u"Gracias a todos que ayudaron en la prueba de este programa!"_s;
        QTest::newRow("French") << 2 << u"Sur Pronosto..."_s << u"Pour questions ou commentaires, envoyez un email à:"_s
                                << u"Merci à tous ceux qui ont aidé à tester ce programme!"_s;
    }
    void textsPerLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, questions);
        QFETCH(QString, thanks);
        TAboutForm about(textsFor(language));
        QCOMPARE(about.windowTitle(), title);
        QCOMPARE(labelText(about, u"QuestionsLbl"_s), questions);
        QCOMPARE(labelText(about, u"ThanksLbl"_s), thanks);
        // The rest is the same in every language.
        QCOMPARE(labelText(about, u"Label2"_s), u"Pronosto"_s);
        QCOMPARE(labelText(about, u"Label4"_s), u"(v1.0)"_s);
        QCOMPARE(labelText(about, u"Label3"_s), u"by"_s);
        QCOMPARE(labelText(about, u"Label1"_s), u"The Pronosto developers"_s);
        QCOMPARE(labelText(about, u"myemail"_s), authorEmail());
        QCOMPARE(labelText(about, u"webVelmoraLbl"_s), makerWebAddress());
        QCOMPARE(about.findChild<QPushButton *>(u"AmuntSB"_s)->text(), u"Amunt Valencia!"_s);
        QCOMPARE(about.findChild<QPushButton *>(u"OKButton"_s)->text(), u"&OK"_s);
        QCOMPARE(labelText(about, u"LicenceLbl"_s), u"GPL-3.0-or-later"_s);
    }

    // The licence's name fits whole between the tribute's crests and OK, at a readable size.
    void licenceIsNamedBesideOk()
    {
        TAboutForm about(textsFor(0));
        auto *licence = about.findChild<QLabel *>(u"LicenceLbl"_s);
        QVERIFY(licence);
        QVERIFY(licence->geometry().left() >= about.findChild<QWidget *>(u"EscudoImage2"_s)->geometry().right());
        QVERIFY(licence->geometry().right() <= about.findChild<QWidget *>(u"OKButton"_s)->geometry().left());
        QVERIFY(QFontMetrics(licence->font()).horizontalAdvance(licence->text()) <= licence->contentsRect().width());
        QVERIFY2(licence->font().pixelSize() >= 9, qPrintable(QString::number(licence->font().pixelSize())));
        QVERIFY(licence->toolTip().contains(u"GNU General Public License"_s));
    }

    void buildSettingsUseTheExampleDomain()
    {
        QVERIFY(authorEmail().endsWith(u"@example.org"_s));
        QVERIFY(makerWebAddress().startsWith(u"https://"_s));
    }

    void emailIsRedWhileHeld()
    {
        TAboutForm about(textsFor(0));
        auto *email = about.findChild<QLabel *>(u"myemail"_s);
        QCOMPARE(textColour(email), Blue);
        QTest::mousePress(email, Qt::LeftButton);
        QCOMPARE(textColour(email), Red);
        QVERIFY(m_launched.isEmpty());
        QTest::mouseRelease(email, Qt::LeftButton);
        QCOMPARE(textColour(email), Blue);
        QCOMPARE(m_launched, QStringList{u"mailto:"_s + authorEmail()});
    }

    void webIsBlueWhileHeld()
    {
        TAboutForm about(textsFor(0));
        auto *web = about.findChild<QLabel *>(u"webVelmoraLbl"_s);
        QCOMPARE(textColour(web), Red);
        QTest::mousePress(web, Qt::LeftButton);
        QCOMPARE(textColour(web), Blue);
        QTest::mouseRelease(web, Qt::LeftButton);
        QCOMPARE(textColour(web), Red);
        QCOMPARE(m_launched, QStringList{makerWebAddress()});
    }

    void otherButtonsLeaveTheColours()
    {
        TAboutForm about(textsFor(0));
        auto *email = about.findChild<QLabel *>(u"myemail"_s);
        QTest::mousePress(email, Qt::RightButton);
        QCOMPARE(textColour(email), Blue);
        QTest::mouseRelease(email, Qt::RightButton);
        QVERIFY(m_launched.isEmpty());
    }

    void releaseOutsideRestoresWithoutOpening()
    {
        TAboutForm about(textsFor(0));
        auto *web = about.findChild<QLabel *>(u"webVelmoraLbl"_s);
        QTest::mousePress(web, Qt::LeftButton);
        QTest::mouseRelease(web, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(textColour(web), Red);
        QVERIFY(m_launched.isEmpty());
    }

    void thanksOpensTheCreditsOverTheAboutBox()
    {
        TAboutForm about(textsFor(0));
        QString opened;
        QWidget *owner = nullptr;
        QTimer::singleShot(0, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            opened = QString::fromLatin1(modal->metaObject()->className());
            owner = modal->parentWidget();
            QTest::mouseClick(modal->findChild<QLabel *>(u"Label1"_s), Qt::LeftButton);
        });
        QTest::mouseClick(about.findChild<QLabel *>(u"ThanksLbl"_s), Qt::LeftButton);
        QCOMPARE(opened, u"pronosto::TThanksForm"_s);
        QCOMPARE(owner, &about);
    }

    void creditLines()
    {
        const QStringList lines = TThanksForm::creditLines();
        QCOMPARE(lines.size(), 20);
        QStringList names = lines.mid(0, 18);
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(names, sorted);
        for (const QString &software : {u"Qt"_s, u"FluidSynth"_s, u"GStreamer"_s, u"CMake"_s, u"Debian"_s})
            QVERIFY(names.contains(software));
        QCOMPARE(lines.at(18), u"...And my one and only..."_s);
        QCOMPARE(lines.at(19), u"Football"_s);

        TThanksForm credits;
        QCOMPARE(credits.size(), QSize(177, 361));
        QCOMPARE(credits.findChildren<QLabel *>().size(), 20);
        QCOMPARE(labelText(credits, u"Label20"_s), u"Football"_s);
    }

    void creditsClose_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("closes");
        QTest::newRow("left click on a name") << u"Label5"_s << int(Qt::LeftButton) << true;
        QTest::newRow("right click on a name") << u"Label5"_s << int(Qt::RightButton) << false;
        QTest::newRow("left release on the frame") << QString() << int(Qt::LeftButton) << true;
        QTest::newRow("right release on the frame") << QString() << int(Qt::RightButton) << true;
        QTest::newRow("middle release on the frame") << QString() << int(Qt::MiddleButton) << true;
    }
    void creditsClose()
    {
        QFETCH(QString, target);
        QFETCH(int, button);
        QFETCH(bool, closes);
        TThanksForm credits;
        credits.show();
        QVERIFY(QTest::qWaitForWindowExposed(&credits));
        QWidget *w = target.isEmpty() ? static_cast<QWidget *>(&credits) : credits.findChild<QLabel *>(target);
        // On the frame: the gap between the last name and the closing lines.
        const QPoint at = target.isEmpty() ? QPoint(88, 303) : w->rect().center();
        QTest::mouseClick(w, Qt::MouseButton(button), {}, at);
        QCOMPARE(credits.isVisible(), !closes);
    }

    void okCloses()
    {
        TAboutForm about(textsFor(0));
        about.show();
        QTest::mouseClick(about.findChild<QPushButton *>(u"OKButton"_s), Qt::LeftButton);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    void about1ClickIsModalOverItsOwner()
    {
        Preferences preferences;
        preferences.Language = 2;
        Tournament tournament;
        lang::RecordingLanguageView view;
        lang::Translator translator(preferences, tournament, view);
        translator.ApplyLanguage();
        QWidget owner;
        QString title;
        QTimer::singleShot(0, this, [&] {
            auto *about = qobject_cast<TAboutForm *>(QApplication::activeModalWidget());
            QVERIFY(about);
            QCOMPARE(about->parentWidget(), &owner);
            title = about->windowTitle();
            about->OKButtonClick();
        });
        About1Click(&owner, translator.texts());
        QCOMPARE(title, u"Sur Pronosto..."_s);
    }

private:
    QStringList m_launched;
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
