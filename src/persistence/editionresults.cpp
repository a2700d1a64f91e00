// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persistence/editionresults.h"

#include "persistence/inidocument.h"
#include "persistence/resultsformat.h"

#include "files/outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace pronosto::results {

using namespace Qt::StringLiterals;

namespace {

const QString PreferencesSection = u"PREFERENCES"_s;
const QString EditionKey = u"Edition"_s;
const QString KickoffZoneKey = u"KickoffZone"_s;

QString gameKey(int k)
{
    return u"Game"_s + QString::number(k);
}

// Where each match's boxes are kept: its section and its place among that section's matches.
struct Place
{
    QString section;
    int game = 0;
};

std::vector<Place> places(const editions::Edition &edition)
{
    std::vector<Place> result;
    QHash<QString, int> counts;
    for (const editions::Match &m : edition.matches) {
        const QString section = m.group.isNull() ? m.stage.toUpper() : u"GROUP "_s + m.group;
        result.push_back({section, ++counts[section]});
    }
    return result;
}

} // namespace

int editionOf(const IniDocument &ini)
{
    const std::optional<QString> value = ini.value(PreferencesSection, EditionKey);
    if (!value)
        return FirstEdition;
    bool ok = false;
    const int year = value->trimmed().toInt(&ok);
    return ok && year > 0 ? year : -1;
}

int editionOf(const QByteArray &content)
{
    IniDocument ini;
    ini.load(content);
    return editionOf(ini);
}

QByteArray editionFileContent(const editions::Edition &edition, const EditionBoxes &boxes,
                              const EditionPreferences &preferences, const QByteArray &existing)
{
    IniDocument ini;
    ini.load(existing);
    // The program's own sections are written anew; whatever else the file holds stays as it is.
    ini.eraseSection(PreferencesSection);
    const std::vector<Place> where = places(edition);
    for (const Place &p : where)
        ini.eraseSection(p.section);
    ini.setValue(PreferencesSection, u"Language"_s, QString::number(preferences.language));
    ini.setValue(PreferencesSection, u"Favorite"_s, QString::number(preferences.favorite));
    ini.setValue(PreferencesSection, u"TimeZone"_s, formatNumber(preferences.timeZone, QLocale::c()));
    ini.setValue(PreferencesSection, u"GMT"_s, preferences.gmt);
    ini.setValue(PreferencesSection, u"FirstTime"_s, u"0"_s);
    // Only when chosen, so that a file without a choice follows the computer it is opened on.
    if (!preferences.kickoffZone.isEmpty())
        ini.setValue(PreferencesSection, KickoffZoneKey, preferences.kickoffZone);
    ini.setValue(PreferencesSection, EditionKey, QString::number(edition.id));
    for (const editions::Match &m : edition.matches) {
        const Place &p = where[size_t(m.number - 1)];
        const MatchBoxes b = size_t(m.number) <= boxes.size() ? boxes[size_t(m.number - 1)] : MatchBoxes();
        ini.setValue(p.section, gameKey(p.game), joinGameValue(b.score[0], b.score[1]));
        if (m.group.isNull()) {
            ini.setValue(p.section, gameKey(p.game) + u"Apk"_s, b.penalty[0]);
            ini.setValue(p.section, gameKey(p.game) + u"Bpk"_s, b.penalty[1]);
        }
    }
    return ini.toBytes();
}

EditionBoxes editionBoxes(const IniDocument &ini, const editions::Edition &edition)
{
    EditionBoxes boxes(size_t(edition.matches.size()));
    const std::vector<Place> where = places(edition);
    for (const editions::Match &m : edition.matches) {
        const Place &p = where[size_t(m.number - 1)];
        MatchBoxes &b = boxes[size_t(m.number - 1)];
        const QString key = gameKey(p.game);
        // Kept whole: a score is never cut short by reading it.
        const std::optional<QString> game = ini.value(p.section, key);
        if (game)
            std::tie(b.score[0], b.score[1]) = splitGameValue(*game, SplitRule::Whole);
        if (m.group.isNull()) {
            b.penalty[0] = ini.value(p.section, key + u"Apk"_s, {});
            b.penalty[1] = ini.value(p.section, key + u"Bpk"_s, {});
        }
    }
    return boxes;
}

EditionPreferences editionPreferences(const IniDocument &ini)
{
    EditionPreferences p;
    p.language = readInteger(ini.value(PreferencesSection, u"Language"_s, {}), 0);
    if (p.language != 1 && p.language != 2)
        p.language = 0;
    p.favorite = readInteger(ini.value(PreferencesSection, u"Favorite"_s, {}), 0);
    p.timeZone = readNumber(ini.value(PreferencesSection, u"TimeZone"_s, {}), 0.0);
    p.gmt = ini.value(PreferencesSection, u"GMT"_s, p.gmt);
    p.kickoffZone = ini.value(PreferencesSection, KickoffZoneKey, {}).trimmed();
    return p;
}

EditionFile readEditionResults(const QString &path, const QList<editions::Edition> &known)
{
    return readEditionResultsWith(path, [&known](int) { return known; });
}

EditionFile readEditionResultsWith(const QString &path, const EditionsFor &editionsFor)
{
    EditionFile file;
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QFileInfo info(path);
    if (!info.exists()) {
        file.error = u"no results file at %1."_s.arg(shown);
        return file;
    }
    // The same limit as for 2002's files: nothing larger is a results file.
    constexpr qint64 Largest = 16 * 1024 * 1024;
    QFile f(path);
    if (!info.isFile() || info.size() > Largest || !f.open(QIODevice::ReadOnly)) {
        file.error = u"%1 cannot be read as a results file."_s.arg(shown);
        return file;
    }
    file.content = f.read(Largest + 1);
    if (file.content.size() > Largest) {
        file.error = u"%1 cannot be read as a results file."_s.arg(shown);
        return file;
    }
    IniDocument ini;
    ini.load(file.content);
    file.editionId = editionOf(ini);
    if (file.editionId == FirstEdition)
        return file;
    const QList<editions::Edition> known = editionsFor(file.editionId);
    for (const editions::Edition &e : known) {
        if (e.id == file.editionId) {
            file.edition = e;
            file.preferences = editionPreferences(ini);
            file.boxes = editionBoxes(ini, e);
            return file;
        }
    }
    file.error = file.editionId > 0
                     ? u"%1 holds predictions for the %2 edition, which this program does not know."_s.arg(shown).arg(
                           file.editionId)
                     : u"%1 names no edition that this program knows."_s.arg(shown);
    return file;
}

} // namespace pronosto::results
