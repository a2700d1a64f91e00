// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/translator.h"

#include "lang/needstexts.h"
#include "lang/scoringtexts.h"
#include "lang/edittexts.h"
#include "lang/filetexts.h"
#include "model/teams.h"
#include "model/tournament.h"

#include <bit>
#include <span>

using namespace Qt::StringLiterals;

namespace pronosto::lang {

namespace {

constexpr std::array<QStringView, TeamCount> FederationMenuNames = {
    u"Argentina1", u"Belgium1", u"Brazil1", u"Cameroon1", u"China1", u"CostaRica1", u"Croatia1", u"Denmark1",
    u"Ecuador1", u"England1", u"France1", u"Germany1", u"Ireland1", u"Italy1", u"Japan1", u"Mexico1",
    u"Nigeria1", u"Paraguay1", u"Poland1", u"Portugal1", u"Russia1", u"SaudiArabia1", u"Senegal1", u"Slovenia1",
    u"SouthAfrica1", u"SouthKorea1", u"Spain1", u"Sweden1", u"Tunisia1", u"Turkey1", u"Uruguay1", u"USA1"};

constexpr int KoreaTeam = 26;
constexpr int JapanTeam = 15;

template <typename Table>
void fillNumbered(Table &target, const auto &rows, int column)
{
    for (size_t i = 0; i < rows.size(); ++i)
        target[i + 1] = rows[i].text(column);
}

} // namespace

RecordingLanguageView::RecordingLanguageView(LanguageView *forward)
    : m_forward(forward)
{
}

void RecordingLanguageView::setWindowTitle(const QString &text)
{
    m_windowTitle = text;
    if (m_forward)
        m_forward->setWindowTitle(text);
}

void RecordingLanguageView::setText(const QString &objectName, const QString &text)
{
    m_texts.insert(objectName, text);
    if (m_forward)
        m_forward->setText(objectName, text);
}

void RecordingLanguageView::setHint(const QString &objectName, const QString &text)
{
    m_hints.insert(objectName, text);
    if (m_forward)
        m_forward->setHint(objectName, text);
}

void RecordingLanguageView::HighlightFavoriteTeam()
{
    ++m_highlightCount;
    if (m_forward)
        m_forward->HighlightFavoriteTeam();
}

void RecordingLanguageView::languageApplied(int language)
{
    m_appliedLanguages.append(language);
    if (m_forward)
        m_forward->languageApplied(language);
}

QString groupLabelName(int group)
{
    return u"Group"_s % groupLetter(group) % u"Lbl"_s;
}

QString groupStandLabelName(int group)
{
    return u"Group"_s % groupLetter(group) % u"StandLbl"_s;
}

QString columnCaptionName(int group, StandingColumn column)
{
    return u'G' % groupLetter(group) % slot::columnStem(column) % u"Lbl"_s;
}

QString stageLabelName(Stage stage)
{
    return slot::stageStem(stage) % u"Lbl"_s;
}

QString stageClearButtonName(Stage stage)
{
    return slot::stageStem(stage) % u"DelButton"_s;
}

QString groupClearButtonName(int group)
{
    return u"Group"_s % groupLetter(group) % u"DelButton"_s;
}

QString federationMenuName(int team)
{
    if (team < 1 || team > TeamCount)
        return {};
    return FederationMenuNames[static_cast<size_t>(team - 1)].toString();
}

QString venueCityPart(const QString &venueCityName)
{
    const qsizetype cut = venueCityName.indexOf(u" ("_s);
    return cut < 0 ? venueCityName : venueCityName.left(cut);
}

Translator::Translator(Preferences &preferences, Tournament &tournament, LanguageView &view,
                       const DateTimeForms &forms)
    : m_preferences(preferences)
    , m_tournament(tournament)
    , m_view(view)
    , m_forms(forms)
{
}

void Translator::ApplyLanguage()
{
    // 1. Message texts; an unknown language is English from now on.
    if (m_preferences.Language != Spanish && m_preferences.Language != French)
        m_preferences.Language = English;
    const int column = m_preferences.Language;
    m_texts.column = column;
    fillNumbered(m_texts.MessageTexts, MessageTable, column);

    // 2. Titles, headings and places; the main window's title.
    m_texts.TitlePrefix = TitlePrefixTable.text(column);
    m_texts.GroupWord = GroupWordTable.text(column);
    for (size_t i = 0; i < HeadingTable.size(); ++i)
        m_texts.HeadingTexts[i] = HeadingTable[i].text(column);
    fillNumbered(m_texts.HostCountryNames, HostCountryTable, column);
    for (size_t i = 0; i < VenueCityTable.size(); ++i)
        m_texts.VenueCityNames[i + 1] = VenueCityTable[i].name.text(column);
    m_view.setWindowTitle(m_texts.TitlePrefix % m_texts.HostCountryNames[1] % u'/' % m_texts.HostCountryNames[2]);

    // 3. Kick-off texts in the user's time zone and date forms; the language does not change them.
    const auto zone = std::bit_cast<quint64>(m_preferences.TimeZone);
    if (m_kickoffZone != zone) {
        for (int row = 1; row <= KickoffCount; ++row)
            m_texts.KickoffTexts[static_cast<size_t>(row)] =
                kickoffText(shiftedKickoff(row, m_preferences.TimeZone), m_forms);
        m_kickoffZone = zone;
    }

    // 4. Match hints: the venue, a CR, the kick-off; the same on both team-name labels.
    for (int row = 1; row <= KickoffCount; ++row) {
        const KickoffRow &k = KickoffTable[static_cast<size_t>(row - 1)];
        const QString hint = m_texts.VenueCityNames[static_cast<size_t>(k.venue)] % u'\r'
                             % m_texts.KickoffTexts[static_cast<size_t>(row)];
        const KickoffLabels labels = kickoffLabels(row);
        m_view.setHint(slot::name(labels.side1), hint);
        m_view.setHint(slot::name(labels.side2), hint);
    }

    // 5. Stage and table labels.
    const QString &finalWord = m_texts.heading(Heading::FinalWord);
    const QString plural = column == Spanish ? u"es"_s : u"s"_s;
    for (int group = 0; group < GroupCount; ++group) {
        const QString heading = m_texts.GroupWord % groupLetter(group);
        m_view.setText(groupLabelName(group), heading);
        m_view.setText(groupStandLabelName(group), heading);
    }
    m_view.setText(stageLabelName(Stage::Final8), u"1/8 "_s % finalWord % plural);
    m_view.setText(stageLabelName(Stage::Final4), u"1/4 "_s % finalWord % plural);
    m_view.setText(stageLabelName(Stage::Final2), u"1/2 "_s % finalWord % plural);
    m_view.setText(stageLabelName(Stage::Third), m_texts.heading(Heading::ThirdPlace));
    m_view.setText(stageLabelName(Stage::Final), finalWord);
    m_view.setText(ChampionLabelName, m_texts.heading(Heading::ChampionWord));
    for (int group = 0; group < GroupCount; ++group) {
        for (int c = 0; c < StandingColumnCount; ++c) {
            const auto columnId = static_cast<StandingColumn>(c);
            m_view.setText(columnCaptionName(group, columnId), m_texts.HeadingTexts[static_cast<size_t>(c)]);
        }
    }

    // 6. Team names, then every fixture label from them.
    TeamTable &names = m_tournament.TeamNames;
    names[0].clear();
    fillNumbered(names, TeamNameTable, column);
    for (int group = 0; group < GroupCount; ++group) {
        for (int match = 1; match <= GroupMatchCount; ++match) {
            for (int side = 1; side <= 2; ++side)
                m_tournament.setFixtureLabel(group, match, side,
                                             names[static_cast<size_t>(teams::fixtureTeam(group, match, side))]);
        }
    }

    // 7. The favourite's name; out-of-range favourites have none.
    const int favorite = m_preferences.Favorite;
    m_texts.FavoriteTeamName = (favorite >= 0 && favorite <= TeamCount) ? names[static_cast<size_t>(favorite)]
                                                                        : QString();

    // 8. Menus and buttons, the venue and federation menus, the clear buttons' hints.
    for (const MessageCaption &caption : MessageCaptions)
        m_view.setText(caption.objectName.toString(), m_texts.message(caption.message));
    using CaptionRows = std::span<const CaptionRow>;
    for (const CaptionRows rows :
         {CaptionRows(FileMenuCaptions), CaptionRows(EditMenuCaptions), CaptionRows(ScoringCaptionTable),
          CaptionRows(NeedsCaptionTable)}) {
        for (const CaptionRow &row : rows)
            m_view.setText(row.objectName.toString(), row.caption.text(column));
    }
    m_view.setText(KoreaMenuName, names[KoreaTeam]);
    m_view.setText(JapanMenuName, names[JapanTeam]);
    for (size_t i = 0; i < VenueCityTable.size(); ++i)
        m_view.setText(VenueCityTable[i].menuItem.toString(), venueCityPart(m_texts.VenueCityNames[i + 1]));
    for (int team = 1; team <= TeamCount; ++team)
        m_view.setText(federationMenuName(team), names[static_cast<size_t>(team)]);
    for (int group = 0; group < GroupCount; ++group)
        m_view.setHint(groupClearButtonName(group), m_texts.message(msg::ClearHint));
    for (const Stage stage : AllStages)
        m_view.setHint(stageClearButtonName(stage), m_texts.message(msg::ClearHint));
    m_view.setHint(u"ClearAllButton"_s, m_texts.message(msg::ClearAllHint));

    // 9. The favourite's colouring follows the new names.
    m_view.HighlightFavoriteTeam();

    m_view.languageApplied(column);
}

void Translator::SetPreviousNamesToEnglish()
{
    for (int team = 1; team <= TeamCount; ++team)
        m_tournament.PreviousTeamNames[static_cast<size_t>(team)] = TeamNameTable[static_cast<size_t>(team - 1)].text(English);
}

void Translator::SetPreviousNamesToCurrent()
{
    for (int team = 1; team <= TeamCount; ++team)
        m_tournament.PreviousTeamNames[static_cast<size_t>(team)] = m_tournament.TeamNames[static_cast<size_t>(team)];
}

} // namespace pronosto::lang
