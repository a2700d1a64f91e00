// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editionvenues.h"

#include "lang/accessibletexts.h"
#include "lang/editionvenuetexts.h"
#include "model/editiontournament.h"
#include "outputs/editionsides.h"
#include "outputs/printable.h"
#include "ui/prompter.h"
#include "venues/venues.h"
#include "venues/venuetable.h"
#include "widgets/windowparts.h"

#include <QCollator>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimeZone>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

namespace {

// The venue pictures' size, 2002's: a picture is shown centred and unscaled.
constexpr int PictureWidth = 353;
constexpr int PictureHeight = 241;
// The margin lies on both sides of the picture, so the frame the viewer builds measures 353 + 2 *
// 8 = 369 by 241 + 2 * 8 = 257.
constexpr int PictureMargin = 8;

QString text(const lang::Trilingual &t, int language)
{
    return t.text(lang::languageColumn(language));
}

QLocale localeOf(int language)
{
    // Spanish and French have their own locale; whatever other column comes out is given the
    // English one.
    const int column = lang::languageColumn(language);
    return QLocale(column == lang::Spanish ? QLocale::Spanish : column == lang::French ? QLocale::French
                                                                                      : QLocale::English);
}

// A picture name from an edition's file names a picture of the program: lower-case letters, digits
// and "_" only, so that no name reaches outside the venues' pictures.
QString picturePath(const QString &name)
{
    static const QRegularExpression plain(u"^[a-z0-9_]{1,64}$"_s);
    // A name that fails the pattern, an empty one included, gives a null path, which showVenue
    // takes as having no picture to load.
    return plain.match(name).hasMatch() ? u":/pictures/venues/"_s + name + u".png"_s : QString();
}

// Writes an offset from UTC, given in seconds, with its minutes only when they are not zero: 20700
// gives "UTC+5:45" and -21600 gives "UTC−6".
QString utcOffset(int seconds)
{
    if (seconds == 0)
        return u"UTC"_s;
    // The sign is dropped here and put back in the text, so that quotient and remainder are both
    // positive: -12600 becomes 210 minutes, 3 hours and 30, written "UTC−3:30".
    const int whole = std::abs(seconds) / 60;
    QString offset = u"UTC"_s + (seconds < 0 ? QChar(0x2212) : u'+') + QString::number(whole / 60);
    if (whole % 60 != 0)
        offset += u':' + QString::number(whole % 60).rightJustified(2, u'0');
    return offset;
}

// "America/Mexico_City (UTC−6)": the zone and its offsets at the venue's kick-offs, in their order
// (two where summer time begins or ends during the tournament).
QString timeZoneText(const editions::Edition &edition, const editions::Venue &venue)
{
    const QTimeZone zone(venue.timeZone.toUtf8());
    // Without a zone there is no offset to work out, so the file's own name for it is shown bare.
    if (!zone.isValid())
        return venue.timeZone;
    QStringList offsets;
    for (int number : outputs::editionPlayOrder(edition)) {
        // Match numbers start at 1, positions in the list at 0.
        const editions::Match &m = edition.matches[number - 1];
        if (m.venue != venue.id)
            continue;
        // The offset is taken at the instant of the kick-off, which is what brings summer time
        // into account.
        const QString offset = utcOffset(zone.offsetFromUtc(m.kickoff));
        if (!offsets.contains(offset))
            offsets << offset;
    }
    // A venue where no match is played still gets an offset, the one in force there at the
    // kick-off of the first match in the edition's list. Only an edition without matches leaves
    // the zone's name alone.
    if (offsets.isEmpty() && !edition.matches.isEmpty())
        offsets << utcOffset(zone.offsetFromUtc(edition.matches.front().kickoff));
    return offsets.isEmpty() ? venue.timeZone : venue.timeZone + u" ("_s + offsets.join(u", "_s) + u')';
}

QLabel *valueLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Copies the name character by character, putting "&" before the first letter still free and
// adding that letter to `taken`. With "m" taken, "Mexico" becomes "M&exico". When no letter is
// free the caption has no access key. The items of one menu must share one set, or their keys
// would clash.
QString captionWithAccessKey(const QString &name, QSet<QChar> &taken)
{
    QString caption;
    bool keyed = false;
    for (const QChar c : name) {
        // Letters are compared and stored in lower case, since access keys do not tell "M" from
        // "m".
        if (!keyed && c.isLetter() && !taken.contains(c.toLower())) {
            taken.insert(c.toLower());
            caption += u'&';
            keyed = true;
        }
        // A "&" of the name itself is doubled, because Qt would otherwise take it for an access
        // key mark: "A&B" becomes "&A&&B" when "a" is free.
        caption += c;
        if (c == u'&')
            caption += u'&';
    }
    return caption;
}

// Sorts indexes and leaves the venues where they are, so that a value of the result can go
// straight to showVenue.
QList<int> editionVenueOrder(const EditionTournament &tournament, int language)
{
    const editions::Edition &edition = tournament.edition();
    QList<int> order;
    for (int v = 0; v < int(edition.venues.size()); ++v)
        order << v;
    // The collator compares by the rules of the language, so accented names fall where its readers
    // look for them and not after "z".
    QCollator collator(localeOf(language));
    // The stadium decides only between equal cities. Where both compare equal, the stable sort
    // keeps the order of the edition's list.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const editions::Venue &x = edition.venues[a];
        const editions::Venue &y = edition.venues[b];
        const int byCity = collator.compare(x.city.in(language), y.city.in(language));
        return byCity != 0 ? byCity < 0 : collator.compare(x.stadium.in(language), y.stadium.in(language)) < 0;
    });
    return order;
}

// Builds the widgets and their fixed texts only; showVenue must be called before the form has a
// venue to show. The tournament is kept by reference and must outlive the form.
TEditionVenueForm::TEditionVenueForm(const EditionTournament &tournament, int language, QList<int> order,
                                     QWidget *parent)
    : QDialog(parent)
    , m_tournament(tournament)
    , m_language(language)
    , m_order(std::move(order))
{
    setObjectName(u"EditionVenueForm"_s);
    const int column = lang::languageColumn(language);
    setWindowTitle(lang::TitlePrefixTable.text(column) + lang::MessageTable[lang::msg::VenueTitle - 1].text(column));

    m_stadium = new QLabel(this);
    m_stadium->setObjectName(u"StadiumNamePanel"_s);
    m_stadium->setAlignment(Qt::AlignCenter);
    m_stadium->setWordWrap(true);
    m_stadium->setFont(pixelFont(font(), 16, true));

    m_city = valueLabel(this, u"VenueCityPanel"_s);
    m_timeZone = valueLabel(this, u"VenueTimeZonePanel"_s);
    auto *facts = new QFormLayout;
    facts->addRow(text(lang::EditionVenueCityText, language), m_city);
    facts->addRow(text(lang::EditionVenueTimeZoneText, language), m_timeZone);

    auto *frame = new QFrame(this);
    frame->setObjectName(u"Panel1"_s);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setFixedSize(PictureWidth + 2 * PictureMargin, PictureHeight + 2 * PictureMargin);
    m_picture = new QLabel(frame);
    m_picture->setObjectName(u"VenuePicture"_s);
    m_picture->setGeometry(PictureMargin, PictureMargin, PictureWidth, PictureHeight);
    m_picture->setAlignment(Qt::AlignCenter);
    // The label also holds the message shown in place of a picture, which may be longer than one
    // line.
    m_picture->setWordWrap(true);

    auto *matchesCaption = new QLabel(text(lang::EditionVenueMatchesText, language), this);
    m_matches = new QTreeWidget(this);
    m_matches->setObjectName(u"VenueMatchesList"_s);
    m_matches->setRootIsDecorated(false);
    m_matches->setUniformRowHeights(true);
    // Rows cannot be selected, but the list still takes the focus, so that it can be scrolled from
    // the keyboard.
    m_matches->setSelectionMode(QAbstractItemView::NoSelection);
    m_matches->setFocusPolicy(Qt::StrongFocus);
    QStringList headings;
    for (const lang::Trilingual &heading : lang::EditionVenueColumns)
        headings << heading.text(column);
    m_matches->setHeaderLabels(headings);
    m_matches->header()->setStretchLastSection(false);
    m_matches->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // This has to follow the call for all sections, which would overwrite it, and the header
    // labels, which create the section. Column 3, the two sides, takes the width left over.
    m_matches->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    matchesCaption->setBuddy(m_matches);
    m_matches->setAccessibleName(matchesCaption->text());

    auto *left = new QPushButton(this);
    left->setObjectName(u"LeftButton"_s);
    auto *right = new QPushButton(this);
    right->setObjectName(u"RightButton"_s);
    for (auto [button, picture, fallback, name] :
         {std::tuple{left, u":/pictures/arrow_left.png"_s, u"<"_s, lang::PreviousVenueText.text(column)},
          std::tuple{right, u":/pictures/arrow_right.png"_s, u">"_s, lang::NextVenueText.text(column)}}) {
        const QIcon arrow = pictureIcon(picture);
        if (arrow.isNull())
            button->setText(fallback);
        else
            button->setIcon(arrow);
        button->setAccessibleName(name);
        button->setToolTip(name);
        // Push buttons in a dialog are auto-default, so an arrow with the focus would otherwise
        // take the Enter key from the Close button.
        button->setAutoDefault(false);
        // One venue has nowhere to go.
        button->setEnabled(m_order.size() > 1);
    }
    auto *close = new QPushButton(lang::MessageTable[lang::msg::VenueClose - 1].text(column), this);
    close->setObjectName(u"CloseButton"_s);
    close->setDefault(true);
    connect(left, &QPushButton::clicked, this, &TEditionVenueForm::LeftButtonClick);
    connect(right, &QPushButton::clicked, this, &TEditionVenueForm::RightButtonClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(left);
    buttons->addWidget(right);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_stadium);
    layout->addLayout(facts);
    layout->addWidget(frame, 0, Qt::AlignHCenter);
    layout->addWidget(matchesCaption);
    layout->addWidget(m_matches, 1);
    layout->addLayout(buttons);
    // Room for the most matches a stadium holds in a 48-team edition without scrolling.
    constexpr int ShownRows = 10;
    m_matches->setMinimumHeight(m_matches->header()->sizeHint().height()
                                + ShownRows * (m_matches->fontMetrics().height() + 4) + 2 * m_matches->frameWidth());
    // The size hint gives the height; the width is the hint's or 760, whichever is larger.
    resize(sizeHint().expandedTo(QSize(760, 0)));
}

// Fills the whole form for one venue and may be called again at will, as the arrows do. An index
// out of range leaves the form as it was.
void TEditionVenueForm::showVenue(int venue)
{
    const editions::Edition &edition = m_tournament.edition();
    if (venue < 0 || venue >= int(edition.venues.size()))
        return;
    // The position from which step() moves on.
    m_venue = venue;
    const editions::Venue &v = edition.venues[venue];
    // Names from a file: shown as text, whatever they hold.
    const QString stadium = outputs::printableText(v.stadium.in(m_language));
    const QString city = outputs::printableText(v.city.in(m_language));
    m_stadium->setText(stadium);
    m_stadium->setTextFormat(Qt::PlainText);
    m_city->setTextFormat(Qt::PlainText);
    m_city->setText(city);
    m_timeZone->setTextFormat(Qt::PlainText);
    m_timeZone->setText(outputs::printableText(timeZoneText(edition, v)));

    // The picture the file names, when the program has it; never another in its place.
    m_picture->setTextFormat(Qt::PlainText);
    const QString path = picturePath(v.picture);
    const QPixmap photo = path.isEmpty() ? QPixmap() : loadPicture(path, this);
    if (!photo.isNull()) {
        m_picture->setPixmap(venuePictureWithCaption(photo, stadium, city, QPixmap(), font()));
        m_picture->setAccessibleName(stadium + u", "_s + city);
        // Removes the grey left by a venue shown before without a picture.
        m_picture->setStyleSheet(QString());
    } else {
        // Two cases are told apart: the file names no picture, or it names one that could not be
        // shown. The name quoted in the message is cut to 64 characters.
        const QString missing =
            v.picture.isEmpty()
                ? text(lang::EditionVenueNoPictureText, m_language)
                : text(lang::EditionVenueMissingPictureText, m_language).arg(outputs::printableText(v.picture.left(64)));
        // A QLabel holds either a pixmap or a text, and setting one clears the other, so the text
        // has to come last.
        m_picture->setPixmap(QPixmap());
        m_picture->setText(missing);
        m_picture->setAccessibleName(missing);
        m_picture->setStyleSheet(u"color: gray"_s);
    }

    // Removes the rows of the venue shown before; the header stays.
    m_matches->clear();
    const QLocale locale = localeOf(m_language);
    const QTimeZone zone(v.timeZone.toUtf8());
    const QString penalties = lang::PenaltiesAbbreviationTable.text(lang::languageColumn(m_language));
    for (int number : outputs::editionPlayOrder(edition)) {
        const editions::Match &m = edition.matches[number - 1];
        if (m.venue != v.id)
            continue;
        // Kick-offs are shown in the stadium's local time, or in UTC when the zone's name is not a
        // known one.
        const QDateTime local = m.kickoff.toTimeZone(zone.isValid() ? zone : QTimeZone::utc());
        const MatchBoxes &boxes = m_tournament.boxes(number);
        QString score;
        // A score appears only once both boxes are filled, and the penalties only beside such a
        // score: 1 and 1 with 4 and 3 give "1 - 1", a space, the language's abbreviation and
        // "(4-3)".
        if (!boxes.score[0].isEmpty() && !boxes.score[1].isEmpty()) {
            score = boxes.score[0] + u" - "_s + boxes.score[1];
            if (!boxes.penalty[0].isEmpty() && !boxes.penalty[1].isEmpty())
                score += u' ' + penalties + u'(' + boxes.penalty[0] + u'-' + boxes.penalty[1] + u')';
        }
        const QStringList cells = {
            QString::number(number),
            locale.toString(local.date(), u"ddd d MMM yyyy"_s) + u"  "_s
                + locale.toString(local.time(), QLocale::ShortFormat),
            outputs::editionRoundName(edition, number, m_language),
            outputs::editionSideText(m_tournament, number, 1, m_language) + u" - "_s
                + outputs::editionSideText(m_tournament, number, 2, m_language),
            score};
        auto *item = new QTreeWidgetItem(m_matches);
        for (int c = 0; c < int(cells.size()); ++c) {
            item->setText(c, outputs::printableText(cells[c]));
            // A cell too narrow for its text still tells it whole.
            item->setToolTip(c, item->text(c));
        }
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, Qt::UserRole, number);
    }
}

void TEditionVenueForm::step(int by)
{
    if (m_order.isEmpty())
        return;
    // A position in the walking order, not a venue index; it is -1 when the venue shown is not in
    // that order, and the walk then starts at its first venue.
    const qsizetype at = m_order.indexOf(m_venue);
    const qsizetype size = m_order.size();
    // In C++ the remainder of a negative number is negative, hence the added size. With three
    // venues, a step of -1 from position 0 gives (-1 + 3) % 3 = 2, the last, and a step of 1 from
    // position 2 gives 0.
    showVenue(m_order[at < 0 ? 0 : ((at + by) % size + size) % size]);
}

void TEditionVenueForm::LeftButtonClick()
{
    step(-1);
}

void TEditionVenueForm::RightButtonClick()
{
    step(1);
}

namespace {

// Makes the items anew. `language` serves for the captions and their order now, `languageNow` is
// asked again when an item is chosen.
void fillVenuesMenu(QMenu *menu, QWidget *window, const EditionTournament &tournament, int language,
                    const std::function<int()> &languageNow, const std::shared_ptr<Prompter> &prompter, bool icons)
{
    menu->clear();
    const editions::Edition &edition = tournament.edition();
    const QIcon venueIcon = icons ? pictureIcon(venues::venueMenuPicturePath()) : QIcon();
    // Starts empty at each filling, since the items that held the earlier keys are gone.
    QSet<QChar> taken;
    for (const int v : editionVenueOrder(tournament, language)) {
        const editions::Venue &venue = edition.venues[v];
        const QString name = outputs::printableText(venue.city.in(language) + u" - "_s + venue.stadium.in(language));
        QAction *item = menu->addAction(venueIcon, captionWithAccessKey(name, taken));
        item->setObjectName(u"EditionVenue_"_s + venue.id);
        item->setData(v);
        // The tournament is captured by reference and must live as long as the window can receive
        // the signal; the language function and the prompter are copied.
        QObject::connect(item, &QAction::triggered, window, [window, &tournament, v, languageNow, prompter] {
            const int now = languageNow();
            TEditionVenueForm form(tournament, now, editionVenueOrder(tournament, now), window);
            // The venue is set before the dialog runs, so that it opens already filled.
            form.showVenue(v);
            prompter->execDialog(form);
        });
    }
}

} // namespace

QMenu *addEditionVenuesMenu(QMenu *parent, QWidget *window, const EditionTournament &tournament,
                            std::function<int()> language, std::shared_ptr<Prompter> prompter)
{
    QMenu *menu = parent->addMenu(QString());
    menu->setObjectName(u"EditionVenuesMenu"_s);
    menu->menuAction()->setObjectName(u"EditionVenuesMenu"_s);
    // Decided once, when the menu is made; an edition without venues has its submenu greyed.
    menu->setEnabled(!tournament.edition().venues.isEmpty());
    // The items follow the window's language: they are made again each time the menu opens (their
    // pictures too, loaded only once someone looks).
    fillVenuesMenu(menu, window, tournament, language(), language, prompter, false);
    // The first filling above gives the menu its items before it is ever opened, without loading
    // an icon. The menu is the connection's context, so the refilling ends with it.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, window, &tournament, language, prompter] {
        fillVenuesMenu(menu, window, tournament, language(), language, prompter, true);
    });
    return menu;
}

} // namespace pronosto::ui
