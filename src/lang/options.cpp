// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/options.h"

#include "lang/translator.h"
#include "model/tournament.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace pronosto::lang {

namespace {

// Zones of equal shift that only their tag tells apart, with their list entries.
struct TaggedZone
{
    QStringView tag;
    int index;
};
constexpr std::array<TaggedZone, 6> TaggedZones = {{
    {u"GMTP1A", 13}, {u"GMTP1B", 14}, {u"GMTP1C", 15}, {u"GMTP1D", 16}, {u"GMTP2A", 17}, {u"GMTP2B", 18},
}};

constexpr bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

int TimeZoneIndexFor(double timeZone, const QString &gmt)
{
    for (const TaggedZone &zone : TaggedZones) {
        if (gmt == zone.tag)
            return zone.index;
    }
    if (!std::isfinite(timeZone))
        return -1;
    // Whole hours from GMT-12, with the GMT+1 and GMT+2 entries (which carry tags) skipped past.
    // Rounding goes to the nearest, ties to even.
    double v = std::nearbyint(timeZone * 24.0 + 21.0);
    if (v > 14.0)
        v = std::nearbyint(v + 4.0);
    if (v < 0.0 || v >= TimeZoneCount)
        return -1;
    return static_cast<int>(v);
}

int LanguageIndexFor(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::English: return English;
    case QLocale::Spanish: return Spanish;
    case QLocale::French: return French;
    default: return -1;
    }
}

int TimeZoneIndexForZone(const QTimeZone &zone, const QDateTime &at)
{
    if (!zone.isValid())
        return -1;
    const int seconds = zone.standardTimeOffset(at);
    if (seconds % 3600 != 0)
        return -1;
    const int hours = seconds / 3600;
    // "Europe/Paris" names Paris; "America/Mexico_City" Mexico City.
    QString city = QString::fromLatin1(zone.id());
    city = city.mid(city.lastIndexOf(u'/') + 1).replace(u'_', u' ');
    int first = -1;
    for (int i = 0; i < TimeZoneCount; ++i) {
        const TimeZoneEntry &entry = TimeZoneTable[static_cast<size_t>(i)];
        if (entry.zoneHours != hours)
            continue;
        if (first < 0)
            first = i;
        if (!city.isEmpty() && entry.text.contains(city))
            return i;
    }
    return first;
}

QStringList FavoriteListTexts(int languageSelection)
{
    const int column = languageColumn(languageSelection);
    QStringList texts;
    texts.reserve(TeamCount + 1);
    texts.append(NoFavoriteTable.text(column));
    for (const Trilingual &name : TeamNameTable)
        texts.append(name.text(column));
    return texts;
}

OptionsCaptions BuiltInOptionsCaptions()
{
    return {u"Pronosto - Options"_s, u"Options..."_s,       u"Your Language:"_s, u"Your Favorite Team:"_s,
            u"Your Time Zone:"_s,    u"&OK"_s, u"&Cancel"_s};
}

OptionsDialogLogic::OptionsDialogLogic(Translator &translator, const SystemSettings &system)
    : m_translator(translator)
    , m_system(system)
    , m_favoriteAtShow(translator.preferences().Favorite)
{
}

OptionsFormState OptionsDialogLogic::FormShow() const
{
    const Preferences &prefs = m_translator.preferences();
    OptionsFormState state;
    if (prefs.FirstTime) {
        // Nothing applied yet: the desktop's language and time zone are offered, to be confirmed.
        state.cancelEnabled = false;
        state.languageSelection = LanguageIndexFor(m_system.locale);
        state.timeZoneSelection = TimeZoneIndexForZone(m_system.zone, m_system.at);
        state.captions = BuiltInOptionsCaptions();
        if (state.languageSelection >= 0) {
            const auto message = [&state](int number) {
                return MessageTable[static_cast<size_t>(number - 1)].text(state.languageSelection);
            };
            state.captions = {TitlePrefixTable.text(state.languageSelection) % message(msg::OptionsTitle),
                              message(msg::OptionsPanel), message(msg::OptionsLanguage),
                              message(msg::OptionsFavorite), message(msg::OptionsTimeZone), message(msg::OptionsOK),
                              message(msg::OptionsCancel)};
        }
        state.favoriteTexts = FavoriteListTexts(state.languageSelection);
        return state;
    }
    const LanguageTexts &texts = m_translator.texts();
    state.cancelEnabled = true;
    state.captions = {texts.TitlePrefix % texts.message(msg::OptionsTitle), texts.message(msg::OptionsPanel),
                      texts.message(msg::OptionsLanguage), texts.message(msg::OptionsFavorite),
                      texts.message(msg::OptionsTimeZone), texts.message(msg::OptionsOK),
                      texts.message(msg::OptionsCancel)};
    state.languageSelection = inRange(prefs.Language, 0, LanguageCount - 1) ? prefs.Language : -1;
    state.favoriteSelection = inRange(prefs.Favorite, 0, TeamCount) ? prefs.Favorite : -1;
    state.favoriteTexts = LangCBChange(state.languageSelection);
    state.timeZoneSelection = TimeZoneIndexFor(prefs.TimeZone, prefs.GMT);
    return state;
}

QStringList OptionsDialogLogic::LangCBChange(int languageSelection) const
{
    return FavoriteListTexts(languageSelection);
}

int OptionsDialogLogic::favoriteSelectionAfterLanguageChange() const
{
    const int favorite = m_translator.preferences().Favorite;
    return inRange(favorite, 0, TeamCount) ? favorite : -1;
}

void OptionsDialogLogic::FavCBChange(int favoriteSelection)
{
    if (inRange(favoriteSelection, 0, TeamCount))
        m_translator.preferences().Favorite = favoriteSelection;
}

QString OptionsDialogLogic::OKButtonClick(const OptionsSelection &selection)
{
    Preferences &prefs = m_translator.preferences();
    LanguageTexts &texts = m_translator.texts();
    if (prefs.FirstTime) {
        // No language has been applied yet: the errors are shown in English.
        texts.MessageTexts[msg::NoLanguage] = MessageTable[msg::NoLanguage - 1].text(English);
        texts.MessageTexts[msg::NoTimeZone] = MessageTable[msg::NoTimeZone - 1].text(English);
    }
    const auto error = [&texts](int number) {
        const QString &text = texts.message(number);
        return text.isEmpty() ? MessageTable[static_cast<size_t>(number - 1)].text(English) : text;
    };
    if (!inRange(selection.language, 0, LanguageCount - 1))
        return error(msg::NoLanguage);
    if (!inRange(selection.timeZone, 0, TimeZoneCount - 1))
        return error(msg::NoTimeZone);

    if (prefs.FirstTime)
        m_translator.SetPreviousNamesToEnglish();
    else
        m_translator.SetPreviousNamesToCurrent();
    prefs.FirstTime = false;
    m_translator.tournament().TeamRenamePending = true;
    prefs.Language = languageColumn(selection.language);
    prefs.Favorite = inRange(selection.favorite, 0, TeamCount) ? selection.favorite : 0;
    const TimeZoneEntry &zone = TimeZoneTable[static_cast<size_t>(selection.timeZone)];
    prefs.TimeZone = zone.TimeZone();
    prefs.GMT = zone.GMT.toString();
    m_translator.ApplyLanguage();
    m_favoriteAtShow = prefs.Favorite;
    return {};
}

void OptionsDialogLogic::CancelButtonClick()
{
    m_translator.preferences().Favorite = m_favoriteAtShow;
}

} // namespace pronosto::lang
