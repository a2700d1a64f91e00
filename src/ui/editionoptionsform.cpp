// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editionoptionsform.h"

#include "lang/editionoptionstexts.h"
#include "lang/editionzones.h"
#include "lang/languagetables.h"
#include "ui/prompter.h"
#include "widgets/windowparts.h"

#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

namespace {

// Each zone item carries two values: its zone under Qt::UserRole, which preferences() returns, and
// under this role the folded text that filterZones searches.
constexpr int SearchRole = Qt::UserRole + 1;

QString text(const lang::Trilingual &t, int language)
{
    return t.text(lang::languageColumn(language));
}

QLocale localeOf(int language)
{
    const int column = lang::languageColumn(language);
    return QLocale(column == lang::Spanish  ? QLocale::Spanish
                   : column == lang::French ? QLocale::French
                                            : QLocale::English);
}

// What a search compares: small letters without accents, one kind of apostrophe and of minus, so
// that "ete" finds "été" and "new york" finds America/New_York.
QString folded(const QString &s)
{
    // Form D splits "é" into "e" and a combining accent, which the loop then drops; without this
    // step the accented letter would stay whole and "ete" would not match.
    const QString decomposed = s.toLower().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == QChar(0x2019))
            c = u'\'';
        else if (c == QChar(0x2212))
            c = u'-';
        else if (c == u'_')
            c = u' ';
        out += c;
    }
    return out;
}

// A typed word as the list's texts write it: an offset "+2", "utc-5", "gmt+5:30" becomes the start of
// "utc+02:" or "utc+05:30"; any other word stays.
QString searchWord(const QString &word)
{
    // Expects text that folded() has been through, since it knows only small letters and the plain
    // minus. The colon is optional: "+530" is read as 5 and 30, giving "utc+05:30".
    static const QRegularExpression offset(u"^(?:utc|gmt)?([+-])(\\d{1,2})(?::?(\\d{2}))?$"_s);
    const QRegularExpressionMatch m = offset.match(word);
    if (!m.hasMatch())
        return word;
    // The colon is written even when no minutes were typed, as captured(3) is then empty: "-3"
    // gives "utc-03:", which matches that hour with any minutes.
    return u"utc"_s + m.captured(1) + m.captured(2).rightJustified(2, u'0') + u':' + m.captured(3);
}

} // namespace

QString editionFavoriteName(const editions::Edition &edition, int favorite, int language)
{
    // Favorites count from 1 and 0 means none, so with 32 teams 1 to 32 give a name, while 0, 33
    // or a negative number give an empty string.
    if (favorite < 1 || favorite > edition.teams.size())
        return QString();
    return edition.teams[favorite - 1].name.in(language);
}

EditionOptionsForm::EditionOptionsForm(const editions::Edition &edition,
                                       const results::EditionPreferences &preferences, Prompter &prompter,
                                       QWidget *parent, const QDateTime &at,
                                       const QTimeZone &system)
    : QDialog(parent)
    , m_edition(edition)
    , m_preferences(preferences)
    , m_prompter(prompter)
{
    // The captions are set once, in the language the dialog opens with; picking another in the
    // list changes only the team names.
    const int lang = preferences.language;
    setObjectName(u"EditionOptionsForm"_s);
    makeFixedDialog(this, KeepOnTop::No);
    setModal(true);
    setWindowTitle(text(lang::TitlePrefixTable, lang) + text(lang::EditionOptionsTitle, lang));

    auto *languageLabel = new QLabel(text(lang::EditionOptionsLanguageLabel, lang), this);
    m_language = new QComboBox(this);
    m_language->setObjectName(u"EditionLangCB"_s);
    for (QStringView name : lang::LanguageListTexts)
        m_language->addItem(name.toString());
    // The position in this list is the language column, and preferences() returns it as the
    // language, so the order of LanguageListTexts must match the columns.
    m_language->setCurrentIndex(lang::languageColumn(lang));
    languageLabel->setBuddy(m_language);

    auto *favoriteLabel = new QLabel(text(lang::EditionOptionsFavoriteLabel, lang), this);
    m_favorite = new QComboBox(this);
    m_favorite->setObjectName(u"EditionFavCB"_s);
    m_favorite->setMaxVisibleItems(20);
    favoriteLabel->setBuddy(m_favorite);
    fillFavorites(lang);
    // Looked up by number, because the list is sorted by name and positions say nothing about it.
    // A number that names no team gives -1, which leaves the box without a choice.
    m_favorite->setCurrentIndex(m_favorite->findData(preferences.favorite));

    auto *zoneLabel = new QLabel(text(lang::EditionOptionsZoneLabel, lang), this);
    auto *searchLabel = new QLabel(text(lang::EditionOptionsSearchLabel, lang), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(u"EditionZoneSearch"_s);
    m_search->setPlaceholderText(text(lang::EditionOptionsSearchHint, lang));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);
    m_zones = new QListWidget(this);
    m_zones->setObjectName(u"EditionZoneList"_s);
    m_zones->setUniformItemSizes(true);
    // The ampersand marks the access key in the label and has no place in a name read aloud.
    m_zones->setAccessibleName(zoneLabel->text().remove(u'&'));
    zoneLabel->setBuddy(m_zones);
    for (const lang::KickoffZoneChoice &choice : lang::kickoffZoneChoices(lang, at, system)) {
        auto *item = new QListWidgetItem(choice.text, m_zones);
        item->setData(Qt::UserRole, choice.value);
        // Both the displayed text and the zone's own value can be searched, so a zone is found by
        // either.
        item->setData(SearchRole, folded(choice.text + u' ' + choice.value));
        // A saved zone missing from the list selects nothing here, which is why the code below and
        // accept() check for a current item.
        if (choice.value == preferences.kickoffZone)
            m_zones->setCurrentItem(item);
    }
    // Room for the longest entries without a sideways scroll bar, and for a dozen of them.
    const QFontMetrics fm(m_zones->font());
    m_zones->setMinimumSize(fm.horizontalAdvance(QString(64, u'x')), 12 * fm.height());
    connect(m_search, &QLineEdit::textChanged, this, &EditionOptionsForm::filterZones);
    // The arrows and page keys move in the list while the search keeps the typing.
    m_search->installEventFilter(this);
    connect(m_zones, &QListWidget::itemDoubleClicked, this, &EditionOptionsForm::accept);
    // The signal comes from the user's choice only, not from the setCurrentIndex above. The
    // favorite is read before the refill empties the box, then found again by number, as its place
    // changes with the language. With no choice, -1 matches no entry and the box stays without
    // one.
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        const int kept = m_favorite->currentData().isValid() ? m_favorite->currentData().toInt() : -1;
        fillFavorites(index);
        m_favorite->setCurrentIndex(m_favorite->findData(kept));
    });

    auto *grid = new QGridLayout;
    grid->addWidget(languageLabel, 0, 0);
    grid->addWidget(m_language, 0, 1, Qt::AlignLeft);
    grid->addWidget(favoriteLabel, 1, 0);
    grid->addWidget(m_favorite, 1, 1, Qt::AlignLeft);
    grid->addWidget(zoneLabel, 2, 0, 1, 2);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    grid->addLayout(searchRow, 3, 0, 1, 2);
    grid->addWidget(m_zones, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    auto *ok = new QPushButton(text(lang::EditionOptionsOkText, lang), this);
    ok->setObjectName(u"EditionOptionsOK"_s);
    // Enter in the search field presses this button, so typing a zone and Enter is enough to
    // choose it.
    ok->setDefault(true);
    auto *cancel = new QPushButton(text(lang::EditionOptionsCancelText, lang), this);
    cancel->setObjectName(u"EditionOptionsCancel"_s);
    connect(ok, &QPushButton::clicked, this, &EditionOptionsForm::accept);
    connect(cancel, &QPushButton::clicked, this, &EditionOptionsForm::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (m_zones->currentItem())
        m_zones->scrollToItem(m_zones->currentItem(), QAbstractItemView::PositionAtCenter);
}

void EditionOptionsForm::fillFavorites(int language)
{
    std::vector<std::pair<QString, int>> teams;
    for (int t = 0; t < m_edition.teams.size(); ++t)
        teams.emplace_back(m_edition.teams[t].name.in(language), t + 1);
    // As the language sorts: "Écosse" among the E in French.
    QCollator collator(localeOf(language));
    // Name and number are sorted as pairs, so each team keeps its number from the edition's order
    // wherever its name lands.
    std::sort(teams.begin(), teams.end(),
              [&collator](const auto &a, const auto &b) { return collator.compare(a.first, b.first) < 0; });
    m_favorite->clear();
    // Added outside the sort, so "no favorite" is first in every language. Adding to an empty box
    // also makes this entry current, so the callers set their choice after the filling, not
    // before.
    m_favorite->addItem(lang::NoFavoriteTable.text(lang::languageColumn(language)), 0);
    for (const auto &[name, favorite] : teams)
        m_favorite->addItem(name, favorite);
}

void EditionOptionsForm::filterZones(const QString &typed)
{
    QStringList words;
    // The typed text is folded as the items were, then split; since an underscore becomes a space,
    // "new_york" gives two words. Offsets are rewritten last, on single words.
    for (const QString &word : folded(typed).split(u' ', Qt::SkipEmptyParts))
        words << searchWord(word);
    QListWidgetItem *firstShown = nullptr;
    for (int i = 0; i < m_zones->count(); ++i) {
        QListWidgetItem *item = m_zones->item(i);
        const QString haystack = item->data(SearchRole).toString();
        // Every word must occur, in any order: "york new" finds the same zones as "new york". With
        // nothing typed there is no word to fail, so the whole list comes back.
        const bool shown = std::all_of(words.cbegin(), words.cend(),
                                       [&haystack](const QString &w) { return haystack.contains(w); });
        item->setHidden(!shown);
        if (shown && !firstShown)
            firstShown = item;
    }
    // What is typed picks the first zone it finds, so that Enter takes it; a choice still shown stays.
    QListWidgetItem *current = m_zones->currentItem();
    // Hiding an item does not stop it from being the current one, so both cases are tested. When
    // no zone matches, the list is left with neither a current item nor a selection, and accept()
    // refuses.
    if (!current || current->isHidden()) {
        m_zones->setCurrentItem(firstShown);
        if (!firstShown)
            m_zones->clearSelection();
    }
    if (m_zones->currentItem())
        m_zones->scrollToItem(m_zones->currentItem());
}

bool EditionOptionsForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // The list gets its own copy of the key press, modifiers included; returning true
            // keeps the original from the search field. Other keys go on to the field as usual.
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent *>(event)->modifiers());
            QCoreApplication::sendEvent(m_zones, &copy);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

results::EditionPreferences EditionOptionsForm::preferences() const
{
    // Starting from the preferences the dialog was given keeps whatever it has no control for.
    results::EditionPreferences p = m_preferences;
    p.language = m_language->currentIndex();
    // No entry chosen: a number that named no team is taken as none, as 2002's dialog does.
    p.favorite = m_favorite->currentIndex() >= 0 ? m_favorite->currentData().toInt() : 0;
    // With no visible choice the former zone stays, so a zone filtered out of sight is never
    // returned as chosen.
    if (const QListWidgetItem *zone = m_zones->currentItem(); zone && !zone->isHidden())
        p.kickoffZone = zone->data(Qt::UserRole).toString();
    return p;
}

void EditionOptionsForm::accept()
{
    // OK and a double click on a zone both come through here. Returning before QDialog::accept()
    // leaves the dialog open, with the other choices untouched, so the user can pick a zone. The
    // message is in the dialog's own language, not one just picked in the list.
    const QListWidgetItem *zone = m_zones->currentItem();
    if (!zone || zone->isHidden()) {
        m_prompter.showError(this, text(lang::EditionOptionsNoZoneText, m_preferences.language));
        return;
    }
    QDialog::accept();
}

} // namespace pronosto::ui
