// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persistence/resultsfile.h"

#include "files/outputfile.h"
#include "lang/translator.h"
#include "model/tournament.h"
#include "persistence/inidocument.h"
#include "persistence/resultsformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <tuple>

using namespace Qt::StringLiterals;

namespace pronosto {

namespace {

const QString PreferencesSection = u"PREFERENCES"_s;
const QString LanguageKey = u"Language"_s;
const QString FavoriteKey = u"Favorite"_s;
const QString TimeZoneKey = u"TimeZone"_s;
const QString GMTKey = u"GMT"_s;
const QString FirstTimeKey = u"FirstTime"_s;
const QString DefaultGMT = u"x35"_s;
const QString ScoringSection = u"SCORING"_s;

QString groupSection(int group)
{
    return u"GROUP "_s + groupLetter(group);
}

QString stageSection(Stage stage)
{
    switch (stage) {
    case Stage::Final8: return u"FINAL 8"_s;
    case Stage::Final4: return u"FINAL 4"_s;
    case Stage::Final2: return u"FINAL 2"_s;
    case Stage::Third: return u"THIRD"_s;
    case Stage::Final: return u"FINAL"_s;
    }
    return {};
}

QString gameKey(int match)
{
    return u"Game"_s + QString::number(match);
}

QString penaltyKey(int match, int side)
{
    return gameKey(match) + (side == 1 ? u"Apk"_s : u"Bpk"_s);
}

// The final's boxes have no length limit, so its stored score is kept whole.
results::SplitRule splitRule(Stage stage)
{
    return stage == Stage::Final ? results::SplitRule::Whole : results::SplitRule::TwoCharacters;
}

// Whether the saved results are there: a file never saved (a first run) holds none.
bool holdsSavedResults(const IniDocument &ini)
{
    return results::readInteger(ini.value(PreferencesSection, FirstTimeKey, {}), 1) == 0;
}

// The boxes as the file stores them, each game value split as a typed box would hold it.
BoxTexts storedBoxes(const IniDocument &ini)
{
    BoxTexts boxes;
    for (int group = 0; group < GroupCount; ++group) {
        const QString section = groupSection(group);
        for (int match = 1; match <= GroupMatchCount; ++match) {
            std::tie(boxes.groupScore(group, match, 1), boxes.groupScore(group, match, 2)) =
                results::splitGameValue(ini.value(section, gameKey(match), {}), results::SplitRule::TwoCharacters);
        }
    }
    for (Stage stage : AllStages) {
        const QString section = stageSection(stage);
        for (int match = 1; match <= matchCount(stage); ++match) {
            std::tie(boxes.knockoutScore(stage, match, 1), boxes.knockoutScore(stage, match, 2)) =
                results::splitGameValue(ini.value(section, gameKey(match), {}), splitRule(stage));
            for (int side = 1; side <= 2; ++side)
                boxes.knockoutPenalty(stage, match, side) = ini.value(section, penaltyKey(match, side), {});
        }
    }
    return boxes;
}

QString tooLargeMessage(const QString &path)
{
    return u"%1 is larger than 16 MiB, so it cannot be a results file: it was not read and will not be "
           u"written over."_s.arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

} // namespace

ResultsFile::ResultsFile(lang::Translator &translator)
    : m_translator(translator)
{
}

QString ResultsFile::defaultPath()
{
    return defaultPath(QCoreApplication::applicationDirPath());
}

QString ResultsFile::defaultPath(const QString &programFolder)
{
    const QString portable = QDir(programFolder).filePath(ResultsFileName);
    if (QFileInfo(portable).isFile())
        return portable;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(ResultsFileName);
}

void ResultsFile::setPath(const QString &path, bool createFolder)
{
    m_path = path;
    m_createFolder = createFolder;
}

ReadOutcome ResultsFile::ReadAll()
{
    // A missing or unreadable file reads as all defaults: a first run.
    QFile file(m_path);
    if (!QFileInfo(m_path).isFile() || !file.open(QIODevice::ReadOnly))
        return ReadAll(QByteArray());
    QByteArray content;
    if (file.size() <= MaxResultsFileSize)
        content = file.readAll();
    if (file.size() > MaxResultsFileSize || content.size() > MaxResultsFileSize) {
        if (m_errorReporter)
            m_errorReporter(tooLargeMessage(m_path));
        firstRun();
        return ReadOutcome::Refused;
    }
    return ReadAll(content);
}

ReadOutcome ResultsFile::firstRun()
{
    Preferences &prefs = m_translator.preferences();
    Tournament &tournament = m_translator.tournament();
    prefs.FirstTime = true;
    tournament.TeamRenamePending = true;
    m_saved = Snapshot();
    if (!m_preferencesDialog)
        return ReadOutcome::FirstRun;
    m_preferencesDialog();
    tournament.TeamRenamePending = true;
    tournament.SetFirstTimeGroups();
    CalculateAll();
    return ReadOutcome::FirstRun;
}

ReadOutcome ResultsFile::ReadAll(const QByteArray &content)
{
    IniDocument ini;
    ini.load(content);
    Preferences &prefs = m_translator.preferences();
    Tournament &tournament = m_translator.tournament();

    if (!holdsSavedResults(ini))
        return firstRun();
    prefs.FirstTime = false;
    tournament.TeamRenamePending = false;
    // A bad text met by every recomputation of the load is reported once, not once a box.
    const Tournament::ErrorBatch batch(tournament);

    prefs.Language = results::readInteger(ini.value(PreferencesSection, LanguageKey, {}), 0);
    prefs.Favorite = results::readInteger(ini.value(PreferencesSection, FavoriteKey, {}), 0);
    prefs.TimeZone = results::readNumber(ini.value(PreferencesSection, TimeZoneKey, {}), 0.0);
    prefs.GMT = ini.value(PreferencesSection, GMTKey, DefaultGMT);

    // The name slots still hold the English names the tournament starts with.
    m_translator.SetPreviousNamesToEnglish();
    m_translator.ApplyLanguage();

    prefs.Scoring = readScoringScheme(ini);

    // Every box in tournament order (Tournament::setBoxTexts): each write runs its handlers.
    tournament.setBoxTexts(storedBoxes(ini));

    m_translator.ApplyLanguage();
    tournament.TeamRenamePending = true;
    tournament.SetFirstTimeGroups();
    CalculateAll();
    m_saved = snapshot();
    return ReadOutcome::Loaded;
}

StoredBoxes ResultsFile::ReadBoxes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {StoredBoxes::Missing, {}};
    QFile file(path);
    // Neither a folder, a pipe or a device, nor a file too large to be a results file, is read.
    if (!info.isFile() || info.size() > MaxResultsFileSize || !file.open(QIODevice::ReadOnly))
        return {StoredBoxes::Unreadable, {}};
    const QByteArray bytes = file.read(MaxResultsFileSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxResultsFileSize)
        return {StoredBoxes::Unreadable, {}};
    IniDocument ini;
    ini.load(bytes);
    if (!holdsSavedResults(ini))
        return {StoredBoxes::NoResults, {}};
    return {StoredBoxes::Read, storedBoxes(ini)};
}

void ResultsFile::setDocument(const Document &document)
{
    m_path = document.path;
    m_createFolder = document.createFolder;
    m_saved = document.saved;
}

void ResultsFile::writeSections(IniDocument &ini) const
{
    ini.eraseSection(PreferencesSection);
    for (int group = 0; group < GroupCount; ++group)
        ini.eraseSection(groupSection(group));
    for (Stage stage : AllStages)
        ini.eraseSection(stageSection(stage));
    ini.eraseSection(ScoringSection);

    const Preferences &prefs = m_translator.preferences();
    const Tournament &tournament = m_translator.tournament();
    ini.setValue(PreferencesSection, LanguageKey, QString::number(prefs.Language));
    ini.setValue(PreferencesSection, FavoriteKey, QString::number(prefs.Favorite));
    ini.setValue(PreferencesSection, TimeZoneKey, results::formatNumber(prefs.TimeZone, m_locale));
    ini.setValue(PreferencesSection, GMTKey, prefs.GMT);
    ini.setValue(PreferencesSection, FirstTimeKey, u"0"_s);

    for (int group = 0; group < GroupCount; ++group) {
        const QString section = groupSection(group);
        for (int match = 1; match <= GroupMatchCount; ++match) {
            ini.setValue(section, gameKey(match),
                         results::joinGameValue(tournament.groupScore(group, match, 1),
                                                tournament.groupScore(group, match, 2)));
        }
    }
    for (Stage stage : AllStages) {
        const QString section = stageSection(stage);
        for (int match = 1; match <= matchCount(stage); ++match) {
            ini.setValue(section, gameKey(match),
                         results::joinGameValue(tournament.knockoutScore(stage, match, 1),
                                                tournament.knockoutScore(stage, match, 2)));
            ini.setValue(section, penaltyKey(match, 1), tournament.knockoutPenalty(stage, match, 1));
            ini.setValue(section, penaltyKey(match, 2), tournament.knockoutPenalty(stage, match, 2));
        }
    }
    // The default scheme is what a missing section reads as: files of users who never change it
    // stay as they always were.
    if (prefs.Scoring != ScoringScheme()) {
        for (const ScoringKey &key : ScoringKeys)
            ini.setValue(ScoringSection, key.name.toString(), QString::number(prefs.Scoring.*key.field));
    }
}

ScoringScheme ResultsFile::readScoringScheme(const IniDocument &ini)
{
    // Read as the preferences are; a value that is unreadable or out of range keeps the default.
    ScoringScheme scheme;
    for (const ScoringKey &key : ScoringKeys) {
        const int value = results::readInteger(ini.value(ScoringSection, key.name.toString(), {}), -1);
        if (value >= 0 && value <= MaxSchemePoints)
            scheme.*key.field = value;
    }
    return scheme;
}

QByteArray ResultsFile::fileContent(const QByteArray &existing) const
{
    IniDocument ini;
    ini.load(existing);
    writeSections(ini);
    return ini.toBytes();
}

namespace {

// The content of an existing results file, for the sections the program does not own. False when
// it is not one that may be replaced: not a regular file, not writable, unreadable, or too large
// to be a results file.
bool readReplaceable(const QString &path, QByteArray *content)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    if (!info.isFile() || !info.isWritable() || info.size() > MaxResultsFileSize)
        return false;
    QFile old(path);
    if (!old.open(QIODevice::ReadOnly))
        return false;
    *content = old.read(MaxResultsFileSize + 1);
    return old.error() == QFileDevice::NoError && content->size() <= MaxResultsFileSize;
}

} // namespace

SaveResult ResultsFile::SaveAll()
{
    // Other sections of the file are kept, so the old content is read first. A file that exists
    // but cannot be read or written, or that is too large to be a results file, is refused
    // rather than replaced.
    QByteArray existing;
    if (!readReplaceable(m_path, &existing))
        return {false, files::unableToWriteMessage(m_path)};
    return saveTo(m_path, m_createFolder, existing);
}

SaveResult ResultsFile::SaveAs(const QString &path)
{
    QByteArray ignored;
    if (!readReplaceable(path, &ignored))
        return {false, files::unableToWriteMessage(path)};
    // The current file's sections that the program does not own go with the results, when it
    // can be read.
    QByteArray existing;
    if (!readReplaceable(m_path, &existing))
        existing.clear();
    const SaveResult result = saveTo(path, false, existing);
    if (result) {
        m_path = path;
        m_createFolder = false;
    }
    return result;
}

SaveResult ResultsFile::saveTo(const QString &path, bool createFolder, const QByteArray &existing)
{
    if (createFolder && !QDir().mkpath(QFileInfo(path).absolutePath()))
        return {false, files::unableToWriteMessage(path)};
    if (const files::WriteResult written = files::writeFile(path, fileContent(existing)); !written)
        return {false, written.errorMessage};
    m_saved = snapshot();
    return {};
}

ResultsFile::Snapshot ResultsFile::snapshot() const
{
    const Preferences &prefs = m_translator.preferences();
    const Tournament &tournament = m_translator.tournament();
    Snapshot s;
    s.valid = true;
    s.language = prefs.Language;
    s.favorite = prefs.Favorite;
    s.timeZone = prefs.TimeZone;
    s.gmt = prefs.GMT;
    s.scoring = prefs.Scoring;
    s.boxes = tournament.boxTexts();
    return s;
}

bool ResultsFile::isDirty() const
{
    return !m_saved.valid || !(snapshot() == m_saved);
}

} // namespace pronosto
