// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "venues/venues.h"

#include "lang/accessibletexts.h"
#include "lang/translator.h"
#include "venues/links.h"
#include "venues/venuetable.h"
#include "widgets/desktop.h"
#include "widgets/windowparts.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pronosto {

namespace {

QLabel *makePanel(QWidget *parent, const QString &name, const QRect &geometry, QFrame::Shadow shadow)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

QPushButton *makeArrowButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &picture,
                             const QString &fallback)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    const QIcon arrow = pictureIcon(picture);
    if (arrow.isNull())
        button->setText(fallback);
    else
        button->setIcon(arrow);
    return button;
}

constexpr int CaptionPixels = 13;

// The pictures end in a name plate's band, from this height down, on which the viewer writes the
// caption in its language: the stadium's name, then the host's flag and the city with its country.
constexpr int PlateTop = 203;
constexpr int PlateLine = 2; // the band's golden edge

} // namespace

QPixmap venuePictureWithCaption(const QPixmap &photo, const QString &stadium, const QString &place,
                                const QPixmap &flag, const QFont &base)
{
    QPixmap captioned = photo;
    QPainter painter(&captioned);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = photo.deviceIndependentSize();
    const qreal width = size.width();
    const qreal top = PlateTop + PlateLine;
    const qreal lineHeight = (size.height() - top) / 2;

    QFont nameFont = pixelFont(base, 15, true);
    for (int pixels = 15; pixels > 9 && QFontMetrics(nameFont).horizontalAdvance(stadium) > width - 12; --pixels)
        nameFont = pixelFont(base, pixels - 1, true);
    painter.setFont(nameFont);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, top, width, lineHeight), Qt::AlignCenter, stadium);

    const QFont placeFont = pixelFont(base, 12);
    const QFontMetrics fm(placeFont);
    const int flagWidth = flag.isNull() ? 0 : 16 + 5;
    const qreal left = (width - flagWidth - fm.horizontalAdvance(place)) / 2;
    const QRectF second(left, top + lineHeight - 1, width - left, lineHeight);
    if (!flag.isNull())
        painter.drawPixmap(QRectF(left, second.center().y() - 8, 16, 16), flag, QRectF(flag.rect()));
    painter.setFont(placeFont);
    painter.setPen(QColor(0xff, 0xd6, 0x6b));
    painter.drawText(second.adjusted(flagWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, place);
    return captioned;
}

namespace {

// Room left beside the text of a panel, so an address never touches the sunken frame.
constexpr int AddressPadding = 4;

// Shows `address` in its panel: whole when it fits, else its start and end around an ellipsis; the
// hint and the screen reader get it whole, and a click opens it whole (kept in `kept`).
void setAddress(QLabel *panel, QString &kept, const QString &address)
{
    kept = address;
    const int room = panel->contentsRect().width() - 2 * panel->margin() - AddressPadding;
    panel->setText(panel->fontMetrics().elidedText(address, Qt::ElideMiddle, room));
    panel->setToolTip(address);
    panel->setAccessibleName(address);
    // Only an address can be clicked, so only an address shows the hand.
    panel->setCursor(address.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

} // namespace

StadiumTexts stadiumTexts(const lang::LanguageTexts &texts)
{
    StadiumTexts t;
    t.title = texts.TitlePrefix + texts.message(lang::msg::VenueTitle);
    t.cityWebSite = texts.message(lang::msg::VenueCitySite);
    t.stadiumWebSite = texts.message(lang::msg::VenueStadiumSite);
    t.capacity = texts.message(lang::msg::VenueCapacity);
    t.close = texts.message(lang::msg::VenueClose);
    t.korea = texts.HostCountryNames[venues::KoreaCountry];
    t.japan = texts.HostCountryNames[venues::JapanCountry];
    t.previous = lang::PreviousVenueText.text(texts.column);
    t.next = lang::NextVenueText.text(texts.column);
    for (int n = 1; n <= lang::VenueCount; ++n)
        t.places.insert(lang::VenueCityTable[size_t(n - 1)].menuItem.toString(), texts.VenueCityNames[size_t(n)]);
    return t;
}

TStadiumForm::TStadiumForm(const StadiumTexts &texts, QWidget *parent)
    : QDialog(parent)
    , m_korea(texts.korea)
    , m_japan(texts.japan)
{
    setObjectName(u"StadiumForm"_s);
    makeFixedDialog(this, KeepOnTop::Yes);
    setFixedSize(560, 471);
    setFont(pixelFont(font(), 11));
    const QFont captionFont = pixelFont(font(), CaptionPixels);

    m_stadiumNamePanel = makePanel(this, u"StadiumNamePanel"_s, {48, 16, 465, 41}, QFrame::Raised);
    m_stadiumNamePanel->setFont(pixelFont(font(), 16, true));
    m_stadiumNamePanel->setWordWrap(true); // the longest stadium names take two lines

    QLabel *cityCaption = makePanel(this, u"CityWebSiteStaticPanel"_s, {48, 64, 161, 25}, QFrame::Raised);
    QLabel *stadiumCaption = makePanel(this, u"StadiumWebSiteStaticPanel"_s, {48, 96, 161, 25}, QFrame::Raised);
    QLabel *capacityCaption = makePanel(this, u"CapacityStaticPanel"_s, {176, 128, 105, 25}, QFrame::Raised);
    for (QLabel *caption : {cityCaption, stadiumCaption, capacityCaption})
        caption->setFont(captionFont);

    m_cityWebSitePanel = makePanel(this, u"CityWebSitePanel"_s, {216, 64, 297, 25}, QFrame::Sunken);
    m_stadiumWebSitePanel = makePanel(this, u"StadiumWebSitePanel"_s, {216, 96, 297, 25}, QFrame::Sunken);
    for (QLabel *panel : {m_cityWebSitePanel, m_stadiumWebSitePanel}) {
        setTextColour(panel, QColor(0, 0, 255));
        panel->installEventFilter(this);
    }

    m_capacityPanel = makePanel(this, u"CapacityPanel"_s, {288, 128, 89, 25}, QFrame::Sunken);

    m_picturePanel = new QFrame(this);
    m_picturePanel->setObjectName(u"Panel1"_s);
    m_picturePanel->setGeometry(96, 160, 369, 257);
    m_picturePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    const QPixmap flags[2] = {loadPicture(u":/pictures/menu/flag_south_korea.png"_s, this),
                              loadPicture(u":/pictures/menu/flag_japan.png"_s, this)};
    for (const venues::Venue &venue : venues::venueTable()) {
        auto *image = new QLabel(m_picturePanel);
        image->setObjectName(QString::fromLatin1(venue.picture));
        image->setGeometry(8, 8, 353, 241);
        image->setAlignment(Qt::AlignCenter); // centred and unscaled: a larger photograph is cut
        const QPixmap photo = loadPicture(venues::venuePicturePath(venue), this);
        if (photo.isNull()) {
            // Without its photograph the area still tells which stadium is on show.
            image->setText(QString::fromUtf16(venue.city));
            image->setFont(pixelFont(font(), 24, true));
            image->setStyleSheet(u"color: gray"_s);
        } else {
            QString stadium = QString::fromUtf16(venue.stadium);
            if (stadium.endsWith(u", "_s))
                stadium.chop(2);
            const QString place = texts.places.value(QString::fromLatin1(venue.menuItem));
            image->setPixmap(venuePictureWithCaption(photo, stadium, place,
                                                     flags[venue.country == venues::KoreaCountry ? 0 : 1], font()));
            image->setAccessibleName(stadium + u", "_s + place);
        }
        image->hide();
        m_images.append(image);
    }

    QPushButton *left = makeArrowButton(this, u"LeftButton"_s, {232, 432, 41, 25}, u":/pictures/arrow_left.png"_s,
                                        u"<"_s);
    QPushButton *right = makeArrowButton(this, u"RightButton"_s, {288, 432, 41, 25},
                                         u":/pictures/arrow_right.png"_s, u">"_s);
    auto *close = new QPushButton(this);
    close->setObjectName(u"CloseButton"_s);
    close->setGeometry(488, 432, 57, 25);
    close->setAutoDefault(false);
    left->setAutoDefault(false);
    right->setAutoDefault(false);

    connect(left, &QPushButton::clicked, this, &TStadiumForm::LeftButtonClick);
    connect(right, &QPushButton::clicked, this, &TStadiumForm::RightButtonClick);
    connect(close, &QPushButton::clicked, this, &TStadiumForm::CloseButtonClick);

    // The language's texts, taken once at opening; stepping through the venues leaves them.
    setWindowTitle(texts.title);
    setFittedText(cityCaption, texts.cityWebSite, CaptionPixels);
    setFittedText(stadiumCaption, texts.stadiumWebSite, CaptionPixels);
    setFittedText(capacityCaption, texts.capacity, CaptionPixels);
    close->setText(texts.close);
    left->setAccessibleName(texts.previous);
    right->setAccessibleName(texts.next);
}

void TStadiumForm::showVenue(int code)
{
    CurrentVenueTag = code;
    const venues::Venue *venue = venues::findVenue(code);
    if (!venue) {
        m_stadiumNamePanel->clear();
        setAddress(m_cityWebSitePanel, m_cityAddress, QString());
        setAddress(m_stadiumWebSitePanel, m_stadiumAddress, QString());
        m_capacityPanel->clear();
        SetNextStadiumImage(QString());
        return;
    }
    m_stadiumNamePanel->setText(venues::stadiumLine(*venue, m_korea, m_japan));
    setAddress(m_cityWebSitePanel, m_cityAddress, QString::fromUtf16(venue->cityAddress));
    setAddress(m_stadiumWebSitePanel, m_stadiumAddress, QString::fromUtf16(venue->stadiumAddress));
    m_capacityPanel->setText(QString::fromUtf16(venue->capacity));
    SetNextStadiumImage(QString::fromLatin1(venue->picture));
}

void TStadiumForm::SetNextStadiumImage(const QString &name)
{
    SetActiveStadiumImage(this, name);
}

void TStadiumForm::RightButtonClick()
{
    showVenue(venues::nextVenueCode(CurrentVenueTag));
}

void TStadiumForm::LeftButtonClick()
{
    showVenue(venues::previousVenueCode(CurrentVenueTag));
}

void TStadiumForm::CityWebSitePanelClick()
{
    if (!m_cityAddress.isEmpty())
        desktop::OpenInBrowser(m_cityAddress, this);
}

void TStadiumForm::StadiumWebSitePanelClick()
{
    if (!m_stadiumAddress.isEmpty())
        desktop::OpenInBrowser(m_stadiumAddress, this);
}

void TStadiumForm::CloseButtonClick()
{
    accept();
}

bool TStadiumForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *panel = qobject_cast<QLabel *>(watched);
        // A click is a left press released over the same panel.
        if (panel && mouse->button() == Qt::LeftButton && panel->rect().contains(mouse->position().toPoint())) {
            if (panel == m_cityWebSitePanel)
                CityWebSitePanelClick();
            else if (panel == m_stadiumWebSitePanel)
                StadiumWebSitePanelClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SetActiveStadiumImage(TStadiumForm *form, const QString &name)
{
    // Every picture of every panel: the one of that name shows, all others hide.
    const QList<QFrame *> panels = form->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    for (QFrame *panel : panels) {
        const QList<QLabel *> pictures = panel->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        for (QLabel *picture : pictures)
            picture->setVisible(form->stadiumImages().contains(picture) && picture->objectName() == name);
    }
}

void VenueFormSetup(QWidget *owner, int venueTag, const lang::LanguageTexts &texts)
{
    TStadiumForm form(stadiumTexts(texts), owner);
    form.showVenue(venueTag);
    centreOnScreen(&form);
    form.exec();
}

void CountryWebLink(QWidget *owner, int tag)
{
    const QString address = links::linkForTag(tag);
    if (address == links::NoAddress)
        return;
    desktop::OpenInBrowser(address, owner, desktop::Pointer::Busy);
}

} // namespace pronosto
