// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/translator.h"
#include "model/tournament.h"
#include "venues/venues.h"
#include "venues/venuetable.h"
#include "widgets/desktop.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace pronosto;

namespace {

// The texts a language really gives the viewer, through the same application of a language
// the program runs.
StadiumTexts textsFor(int language)
{
    Preferences preferences;
    preferences.Language = language;
    Tournament tournament;
    lang::RecordingLanguageView view;
    lang::Translator translator(preferences, tournament, view);
    translator.ApplyLanguage();
    return stadiumTexts(translator.texts());
}

QStringList visiblePictures(const TStadiumForm &form)
{
    QStringList names;
    for (const QLabel *image : form.stadiumImages()) {
        if (!image->isHidden())
            names.append(image->objectName());
    }
    return names;
}

QString panelText(const TStadiumForm &form, const QString &name)
{
    return form.findChild<QLabel *>(name)->text();
}

} // namespace

class TestVenues : public QObject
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

    void circleFollowsTheMenuOrder()
    {
        QList<int> codes;
        for (const venues::Venue &v : venues::venueTable())
            codes.append(v.code);
        const QList<int> expected = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109,
                                     150, 151, 152, 153, 154, 155, 156, 157, 158, 159};
        QCOMPARE(codes, expected);
        QCOMPARE(venues::findVenue(155)->picture, "OsakaImage");
        QCOMPARE(venues::venuePicturePath(*venues::findVenue(100)), u":/pictures/venues/busan.png"_s);
        QVERIFY(!venues::findVenue(99));
    }

    void arrows_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("stadium");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Ulsan, right") << 109 << u"RightButton"_s << 150
                                      << u"Ibaraki Prefectural Kashima Soccer Stadium, Japan"_s << u"IbarakiImage"_s;
        QTest::newRow("Ibaraki, left") << 150 << u"LeftButton"_s << 109
                                       << u"Ulsan Munsu Football Stadium, South Korea"_s << u"UlsanImage"_s;
        QTest::newRow("Yokohama, right") << 159 << u"RightButton"_s << 100 << u"Busan Stadium, South Korea"_s
                                         << u"BusanImage"_s;
        QTest::newRow("Busan, left") << 100 << u"LeftButton"_s << 159 << u"International Stadium Yokohama, Japan"_s
                                     << u"YokohamaImage"_s;
    }
    void arrows()
    {
        QFETCH(int, start);
        QFETCH(QString, button);
        QFETCH(int, expected);
        QFETCH(QString, stadium);
        QFETCH(QString, picture);

        TStadiumForm form(textsFor(0));
        form.showVenue(start);
        QTest::mouseClick(form.findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(form.CurrentVenueTag, expected);
        QCOMPARE(panelText(form, u"StadiumNamePanel"_s), stadium);
        QCOMPARE(visiblePictures(form), QStringList{picture});
        const venues::Venue *venue = venues::findVenue(expected);
        QCOMPARE(panelText(form, u"CapacityPanel"_s), QString::fromUtf16(venue->capacity));
        // The tooltips follow the addresses on every step.
        const auto *city = form.findChild<QLabel *>(u"CityWebSitePanel"_s);
        QCOMPARE(city->text(), QString::fromUtf16(venue->cityAddress));
        QCOMPARE(city->toolTip(), city->text());
        QCOMPARE(form.findChild<QLabel *>(u"StadiumWebSitePanel"_s)->toolTip(),
                 QString::fromUtf16(venue->stadiumAddress));
    }

    void twentyStepsComeBack_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("right") << u"RightButton"_s;
        QTest::newRow("left") << u"LeftButton"_s;
    }
    void twentyStepsComeBack()
    {
        QFETCH(QString, button);
        TStadiumForm form(textsFor(0));
        form.showVenue(105);
        QSet<int> seen;
        for (int i = 0; i < 20; ++i) {
            QTest::mouseClick(form.findChild<QPushButton *>(button), Qt::LeftButton);
            seen.insert(form.CurrentVenueTag);
            // Never two pictures, never none.
            QCOMPARE(visiblePictures(form).size(), 1);
        }
        QCOMPARE(form.CurrentVenueTag, 105);
        QCOMPARE(seen.size(), 20);
    }

    // A site wherever the venue table has one: only Suwon's city and the Daejeon and Osaka stadiums
    // have none.
    void addressesWhereTheTableHasThem()
    {
        const QSet<int> noCity = {108};
        const QSet<int> noStadium = {102, 155};
        for (const venues::Venue &venue : venues::venueTable()) {
            const std::pair<const char16_t *, bool> addresses[] = {
                {venue.cityAddress, !noCity.contains(venue.code)},
                {venue.stadiumAddress, !noStadium.contains(venue.code)}};
            for (const auto &[address, expected] : addresses) {
                const QString text = QString::fromUtf16(address);
                QVERIFY2(text.isEmpty() != expected, venue.menuItem);
                if (!expected)
                    continue;
                const QUrl url(text, QUrl::StrictMode);
                QVERIFY2(url.isValid() && (url.scheme() == u"https"_s || url.scheme() == u"http"_s)
                             && !url.host().isEmpty() && url.toString() == text,
                         qPrintable(text));
            }
        }
    }

    // Every address shows inside its panel: whole when it fits, else its start and end with the
    // whole in the hint; a click opens it whole.
    void longAddressesFitTheirPanels()
    {
        TStadiumForm form(textsFor(0));
        bool shortened = false;
        for (const venues::Venue &venue : venues::venueTable()) {
            form.showVenue(venue.code);
            for (const auto &[name, address] : {std::pair{u"CityWebSitePanel"_s, venue.cityAddress},
                                                std::pair{u"StadiumWebSitePanel"_s, venue.stadiumAddress}}) {
                const auto *panel = form.findChild<QLabel *>(name);
                const QString whole = QString::fromUtf16(address);
                QVERIFY2(panel->fontMetrics().horizontalAdvance(panel->text()) <= panel->contentsRect().width(),
                         qPrintable(whole));
                QCOMPARE(panel->toolTip(), whole);
                QCOMPARE(panel->accessibleName(), whole);
                if (panel->text() != whole) {
                    shortened = true;
                    QVERIFY(panel->text().contains(QChar(0x2026)));
                    QVERIFY(whole.startsWith(panel->text().section(QChar(0x2026), 0, 0)));
                    QVERIFY(whole.endsWith(panel->text().section(QChar(0x2026), 1)));
                }
            }
        }
        // The longest address is shortened, and opens whole.
        QVERIFY(shortened);
        form.showVenue(101);
        QTest::mouseClick(form.findChild<QLabel *>(u"StadiumWebSitePanel"_s), Qt::LeftButton);
        QCOMPARE(m_launched, QStringList{QString::fromUtf16(venues::findVenue(101)->stadiumAddress)});
    }

    void emptyAddressesDoNothing_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("emptyPanel");
        QTest::newRow("Daejeon stadium") << 102 << u"StadiumWebSitePanel"_s;
        QTest::newRow("Osaka stadium") << 155 << u"StadiumWebSitePanel"_s;
        QTest::newRow("Suwon city") << 108 << u"CityWebSitePanel"_s;
    }
    void emptyAddressesDoNothing()
    {
        QFETCH(int, code);
        QFETCH(QString, emptyPanel);
        TStadiumForm form(textsFor(0));
        form.showVenue(code);
        auto *panel = form.findChild<QLabel *>(emptyPanel);
        QVERIFY(panel->text().isEmpty());
        QVERIFY(panel->toolTip().isEmpty());
        QTest::mouseClick(panel, Qt::LeftButton);
        QVERIFY(m_launched.isEmpty());
    }

    void addressOpensInTheBrowser()
    {
        TStadiumForm form(textsFor(0));
        form.showVenue(159);
        QTest::mouseClick(form.findChild<QLabel *>(u"CityWebSitePanel"_s), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QLabel *>(u"StadiumWebSitePanel"_s), Qt::LeftButton);
        const venues::Venue *yokohama = venues::findVenue(159);
        QCOMPARE(m_launched, (QStringList{QString::fromUtf16(yokohama->cityAddress),
                                          QString::fromUtf16(yokohama->stadiumAddress)}));
    }

    void failedBrowserStartIsReported()
    {
        desktop::setLauncher([](const QString &) { return desktop::LaunchResult::Failed; });
        QStringList errors;
        desktop::setMessageHook([&errors](QWidget *, desktop::MessageKind kind, const QString &text) {
            QCOMPARE(kind, desktop::MessageKind::Error);
            errors.append(text);
        });
        TStadiumForm form(textsFor(0));
        form.showVenue(100);
        QTest::mouseClick(form.findChild<QLabel *>(u"CityWebSitePanel"_s), Qt::LeftButton);
        desktop::setMessageHook({});
        QCOMPARE(errors, QStringList{u"Sorry, but I can't start your default browser!"_s});
    }

    void unknownCodeShowsNothing()
    {
        TStadiumForm form(textsFor(0));
        form.showVenue(100);
        form.showVenue(42);
        QCOMPARE(form.CurrentVenueTag, 42);
        QVERIFY(panelText(form, u"StadiumNamePanel"_s).isEmpty());
        QVERIFY(panelText(form, u"CityWebSitePanel"_s).isEmpty());
        QVERIFY(panelText(form, u"StadiumWebSitePanel"_s).isEmpty());
        QVERIFY(panelText(form, u"CapacityPanel"_s).isEmpty());
        QVERIFY(visiblePictures(form).isEmpty());
    }

    void setActiveStadiumImage()
    {
        TStadiumForm form(textsFor(0));
        SetActiveStadiumImage(&form, u"KobeImage"_s);
        QCOMPARE(visiblePictures(form), QStringList{u"KobeImage"_s});
        SetActiveStadiumImage(&form, u"NoSuchImage"_s);
        QVERIFY(visiblePictures(form).isEmpty());
    }

    void spanishTextsAtOpening()
    {
        TStadiumForm form(textsFor(1));
        form.showVenue(100);
        QCOMPARE(panelText(form, u"StadiumNamePanel"_s), u"Busan Stadium, Corea"_s);
        QCOMPARE(form.windowTitle(), u"Pronosto - Estadios"_s);
        QCOMPARE(panelText(form, u"CityWebSiteStaticPanel"_s), u"Pagina Web de la Ciudad"_s);
        QCOMPARE(panelText(form, u"StadiumWebSiteStaticPanel"_s), u"Pagina Web del Estadio"_s);
        QCOMPARE(panelText(form, u"CapacityStaticPanel"_s), u"Capacidad"_s);
        QCOMPARE(form.findChild<QPushButton *>(u"CloseButton"_s)->text(), u"&Cerrar"_s);
        QTest::mouseClick(form.findChild<QPushButton *>(u"LeftButton"_s), Qt::LeftButton);
        QCOMPARE(panelText(form, u"StadiumNamePanel"_s), u"International Stadium Yokohama, Japón"_s);
    }

    void picturesCaptionedInTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("English") << 0 << u"Busan Stadium, Busan (South Korea)"_s;
        QTest::newRow("Spanish") << 1 << u"Busan Stadium, Pusan (Corea)"_s;
        QTest::newRow("French") << 2 << u"Busan Stadium, Busan (Corée du Sud)"_s;
    }

    // The picture's name plate is written in the viewer's language (the drawings carry none): the
    // plates of two languages differ where the drawings above them are the same.
    void picturesCaptionedInTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        TStadiumForm form(textsFor(language));
        TStadiumForm english(textsFor(0));
        const auto picture = [](TStadiumForm &f) {
            for (QLabel *image : f.stadiumImages())
                if (image->objectName() == u"BusanImage"_s)
                    return image;
            return static_cast<QLabel *>(nullptr);
        };
        QLabel *image = picture(form);
        QVERIFY(image && !image->pixmap().isNull());
        QCOMPARE(image->accessibleName(), caption);
        const QImage shown = image->pixmap().toImage();
        const QImage other = picture(english)->pixmap().toImage();
        const qreal scale = image->pixmap().devicePixelRatio();
        const int plate = int(203 * scale);
        QCOMPARE(shown.copy(0, 0, shown.width(), plate), other.copy(0, 0, other.width(), plate));
        const int bandTop = plate + int(3 * scale);
        const QImage band = shown.copy(0, bandTop, shown.width(), shown.height() - bandTop);
        // Written on: more than the band's own colour.
        QSet<QRgb> colours;
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x)
                colours.insert(band.pixel(x, y));
        QVERIFY(colours.size() > 2);
        if (language == 1)
            QVERIFY(band != other.copy(0, bandTop, other.width(), other.height() - bandTop));
    }

    void frenchCountry()
    {
        TStadiumForm form(textsFor(2));
        form.showVenue(107);
        QCOMPARE(panelText(form, u"StadiumNamePanel"_s), u"Seoul World Cup Stadium, Corée du Sud"_s);
        QCOMPARE(panelText(form, u"CapacityStaticPanel"_s), u"Capacité"_s);
    }

    void venueFormSetupOpensTheClickedVenueModally()
    {
        Preferences preferences;
        Tournament tournament;
        lang::RecordingLanguageView view;
        lang::Translator translator(preferences, tournament, view);
        translator.ApplyLanguage();
        QWidget owner;

        int shownCode = 0;
        bool modal = false;
        QTimer::singleShot(0, this, [&] {
            auto *form = qobject_cast<TStadiumForm *>(QApplication::activeModalWidget());
            QVERIFY(form);
            modal = form->isModal();
            shownCode = form->CurrentVenueTag;
            QCOMPARE(form->parentWidget(), &owner);
            QTest::mouseClick(form->findChild<QPushButton *>(u"CloseButton"_s), Qt::LeftButton);
        });
        VenueFormSetup(&owner, 153, translator.texts());
        QCOMPARE(shownCode, 153);
        QVERIFY(modal);
        QVERIFY(owner.findChildren<TStadiumForm *>().isEmpty()); // nothing carries over
    }

private:
    QStringList m_launched;
};

QTEST_MAIN(TestVenues)
#include "test_venues.moc"
