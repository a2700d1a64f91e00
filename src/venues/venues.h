// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QList>
#include <QHash>
#include <QString>

namespace pronosto::lang {
struct LanguageTexts;
}

class QFont;
class QLabel;
class QPixmap;
class QPushButton;
class QFrame;

namespace pronosto {

// Language texts the venue viewer takes when it opens; they do not change while it is open.
struct StadiumTexts
{
    QString title;          // title prefix followed by "Stadiums"
    QString cityWebSite;    // "City Web Site"
    QString stadiumWebSite; // "Stadium Web Site"
    QString capacity;       // "Capacity"
    QString close;          // "&Close"
    QString korea;          // host country names: "South Korea", "Corea", "Corée du Sud"
    QString japan;          // "Japan", "Japón", "Japon"
    QString previous;       // the arrow buttons' names for screen readers
    QString next;
    QHash<QString, QString> places; // by venue menu item: the city and its country ("Pusan (Corea)")
};

// A venue's picture with its name plate written in: the pictures end in the band of a plate, left
// blank, on which the stadium's name goes, then the host's flag (when not null) and the place.
QPixmap venuePictureWithCaption(const QPixmap &photo, const QString &stadium, const QString &place,
                                const QPixmap &flag, const QFont &base);

// The viewer's texts out of the applied language's tables (lang::Translator::texts()).
StadiumTexts stadiumTexts(const lang::LanguageTexts &texts);

// The venue viewer: one stadium at a time, its photograph, capacity and web addresses, and two
// arrows that walk the circle of the twenty venues.
class TStadiumForm : public QDialog
{
    Q_OBJECT

public:
    explicit TStadiumForm(const StadiumTexts &texts, QWidget *parent = nullptr);

    // Shows the venue of a code (an unknown code empties every field and hides every picture).
    void showVenue(int code);
    int CurrentVenueTag = 0;

    // Makes the one picture whose objectName is `name` visible and hides the others.
    void SetNextStadiumImage(const QString &name);

    void RightButtonClick();
    void LeftButtonClick();
    void CityWebSitePanelClick();
    void StadiumWebSitePanelClick();
    void CloseButtonClick();

    // The twenty pictures, in table order, for SetActiveStadiumImage.
    const QList<QLabel *> &stadiumImages() const { return m_images; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_stadiumNamePanel = nullptr;
    QLabel *m_cityWebSitePanel = nullptr;
    QLabel *m_stadiumWebSitePanel = nullptr;
    QString m_cityAddress; // whole, as the table has them; the panels may show them shortened
    QString m_stadiumAddress;
    QLabel *m_capacityPanel = nullptr;
    QFrame *m_picturePanel = nullptr;
    QList<QLabel *> m_images;
    QString m_korea;
    QString m_japan;
};

// Makes the one picture of the viewer whose objectName is `name` visible and hides every other
// (a name that matches no picture hides them all).
void SetActiveStadiumImage(TStadiumForm *form, const QString &name);

// View > Venues: builds a fresh viewer owned by `owner` on the venue of the menu item's tag
// (100..109, 150..159), with the applied language's texts, and shows it modally.
void VenueFormSetup(QWidget *owner, int venueTag, const lang::LanguageTexts &texts);

// View > Internet Links: opens the address of the menu item's tag in the default browser, under
// the busy cursor, which is restored before any error is shown. An item without an address does
// nothing. `owner` parents the error box.
void CountryWebLink(QWidget *owner, int tag);

} // namespace pronosto
