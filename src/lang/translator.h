// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/kickoff.h"
#include "lang/languagetables.h"
#include "lang/preferences.h"
#include "model/slotids.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace pronosto {
class Tournament;
}

namespace pronosto::lang {

// The tables of the applied language, filled by Translator::ApplyLanguage and read by the windows,
// the schedule and the report. All are empty until the first ApplyLanguage. Numbered tables keep
// the numbers the program uses (index 0 unused); the team names live in Tournament::TeamNames.
struct LanguageTexts
{
    std::array<QString, MessageCount + 1> MessageTexts;       // 1..44
    QString TitlePrefix;
    QString GroupWord;
    std::array<QString, HeadingCount> HeadingTexts;           // by Heading
    std::array<QString, HostCountryCount + 1> HostCountryNames; // 1 Korea, 2 Japan
    std::array<QString, VenueCount + 1> VenueCityNames;       // 1..20
    std::array<QString, KickoffCount + 1> KickoffTexts;       // 1..64
    QString FavoriteTeamName;                                 // empty for no favourite
    int column = English;                                     // the applied language (languageColumn)

    const QString &message(int number) const { return MessageTexts[static_cast<size_t>(number)]; }
    const QString &heading(Heading h) const { return HeadingTexts[static_cast<size_t>(h)]; }
};

// What ApplyLanguage needs of the main window. Every name is the objectName of a control or a menu
// action, so a window can apply the calls generically (findChild by name, then setText/setTitle or
// setToolTip by the object's type). Fixture labels are slots and are written through the model;
// only their hints come through here.
class LanguageView
{
public:
    virtual ~LanguageView() = default;

    // The main window's own title.
    virtual void setWindowTitle(const QString &text) = 0;
    // The text of a label or button, or the caption of a menu or menu item ("&" marks the access key).
    virtual void setText(const QString &objectName, const QString &text) = 0;
    // The hint (tool tip) of a label or button; a CR separates lines.
    virtual void setHint(const QString &objectName, const QString &text) = 0;
    // Recolour the favourite team's names wherever they are shown.
    virtual void HighlightFavoriteTeam() = 0;
    // Told last, once every text is in place: the language (Preferences::Language, 0..2) is now the
    // one of the window, so texts the window does not take from these tables can follow it, and a window names its controls
    // for screen readers from them. A view
    // without such texts (a headless load) need not listen.
    virtual void languageApplied(int /*language*/) {}
};

// Keeps the last text and hint given to each name, so the report and tests can read captions
// without a window. It can pass every call on to a window as well.
class RecordingLanguageView : public LanguageView
{
public:
    explicit RecordingLanguageView(LanguageView *forward = nullptr);

    void setForward(LanguageView *forward) { m_forward = forward; }

    void setWindowTitle(const QString &text) override;
    void setText(const QString &objectName, const QString &text) override;
    void setHint(const QString &objectName, const QString &text) override;
    void HighlightFavoriteTeam() override;
    void languageApplied(int language) override;

    const QString &windowTitle() const { return m_windowTitle; }
    // The last text or hint set on that name; empty if none was.
    QString text(const QString &objectName) const { return m_texts.value(objectName); }
    QString hint(const QString &objectName) const { return m_hints.value(objectName); }
    const QHash<QString, QString> &texts() const { return m_texts; }
    const QHash<QString, QString> &hints() const { return m_hints; }
    int highlightCount() const { return m_highlightCount; }
    // The languages applied so far, in order.
    const QList<int> &appliedLanguages() const { return m_appliedLanguages; }

private:
    LanguageView *m_forward;
    QString m_windowTitle;
    QHash<QString, QString> m_texts;
    QHash<QString, QString> m_hints;
    int m_highlightCount = 0;
    QList<int> m_appliedLanguages;
};

// Object names of the main window's language-dependent controls (group 0..7 = A..H).
QString groupLabelName(int group);                            // GroupALbl
QString groupStandLabelName(int group);                       // GroupAStandLbl
QString columnCaptionName(int group, StandingColumn column);  // GAPtsLbl ... GAPMLbl
QString stageLabelName(Stage stage);                          // Final8Lbl, Final4Lbl, Final2Lbl, ThirdLbl, FinalLbl
QString stageClearButtonName(Stage stage);                    // Final8DelButton ... FinalDelButton
QString groupClearButtonName(int group);                      // GroupADelButton
inline const QString ChampionLabelName = QStringLiteral("ChampionLbl");
// The submenu of the tournament's own links (caption "2002 FIFA &World Cup Korea/Japan").
inline const QString WorldCupMenuName = QStringLiteral("WorldCup1");
// Host-country submenus of the venue menu.
inline const QString KoreaMenuName = QStringLiteral("Korea1");
inline const QString JapanMenuName = QStringLiteral("Japan2");
// Federation menu items by team index 1..32 (Argentina1 ... USA1); entry 0 is empty.
QString federationMenuName(int team);
// Menu items and buttons captioned from MessageTexts, in the order ApplyLanguage sets them.
struct MessageCaption
{
    QStringView objectName;
    int message;
};
inline constexpr std::array<MessageCaption, 21> MessageCaptions = {{
    {u"File1", 5}, {u"Clear1", 6}, {u"Save1", 7}, {u"Report1", 8}, {u"Exit1", 9}, {u"Options1", 10},
    {u"About1", 11}, {u"SaveButton", 7}, {u"OKButton", 23}, {u"ClearAllButton", 24}, {u"View1", 12},
    {u"Schedule1", 13}, {u"Stadiums1", 14}, {u"Internet1", 15}, {u"FIFA1", 16}, {u"WorldCup1", 17},
    {u"OfficialFootballSites1", 18}, {u"OfficialSite1", 19}, {u"Rules1", 20},
    {u"KoreaOrganizingCommittee1", 21}, {u"JapanOrganizingCommittee1", 22},
}};

// The city part of a VenueCityNames entry: the text before " (".
QString venueCityPart(const QString &venueCityName);

// Applies a language to the tables, the model's fixture labels and the main window. One instance
// for the program's run, owned next to the Tournament and the Preferences it refers to.
class Translator
{
public:
    Translator(Preferences &preferences, Tournament &tournament, LanguageView &view,
               const DateTimeForms &forms = DateTimeForms());

    // The seam for the user's date and time forms (the system locale in the program).
    void setDateTimeForms(const DateTimeForms &forms)
    {
        m_forms = forms;
        m_kickoffZone.reset();
    }
    const DateTimeForms &dateTimeForms() const { return m_forms; }

    // The nine steps: message texts (Language outside 1..2 becomes 0), titles and places, kick-off
    // texts, match hints, stage and table labels, team names and fixture labels, favourite name,
    // menus and buttons, favourite colouring; then the view hears which language it now shows.
    void ApplyLanguage();
    // PreviousTeamNames[1..32] := the English team names.
    void SetPreviousNamesToEnglish();
    // PreviousTeamNames[1..32] := TeamNames[1..32].
    void SetPreviousNamesToCurrent();

    const LanguageTexts &texts() const { return m_texts; }
    // Writable for the preferences dialog's first run, which puts English error texts in place
    // before any language was applied.
    LanguageTexts &texts() { return m_texts; }
    Preferences &preferences() { return m_preferences; }
    const Preferences &preferences() const { return m_preferences; }
    Tournament &tournament() { return m_tournament; }
    const Tournament &tournament() const { return m_tournament; }
    LanguageView &view() { return m_view; }

private:
    Preferences &m_preferences;
    Tournament &m_tournament;
    LanguageView &m_view;
    DateTimeForms m_forms;
    LanguageTexts m_texts;
    // The TimeZone (its bits) the KickoffTexts were made for with m_forms: they depend on nothing
    // else, and loading a file applies the language several times with the same zone.
    std::optional<quint64> m_kickoffZone;
};

} // namespace pronosto::lang
