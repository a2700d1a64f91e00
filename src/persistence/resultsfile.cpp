// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persistence/resultsfile.h"

#include "files/outputfile.h"
#include "lang/filetexts.h"
#include "lang/translator.h"
#include "model/tournament.h"
#include "persistence/editionresults.h"
#include "persistence/inidocument.h"
#include "persistence/resultsformat.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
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
const QString EditionKey = u"Edition"_s;
const QString DefaultGMT = u"x35"_s;
const QString &ScoringSection = ResultsFile::ScoringSection;
const QString BackupSuffix = u".bak"_s;
// A problem's line as the message shows it: at most this many characters.
constexpr qsizetype ShownLineLength = 40;
// Lines listed in one message; the rest are counted.
constexpr int ListedProblems = 8;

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

// The keys of each section the program writes anew on every save (folded name -> folded keys).
// Anything else in those sections is dropped by a save, so reading says so.
const QHash<QByteArray, QSet<QByteArray>> &ownedKeys()
{
    static const QHash<QByteArray, QSet<QByteArray>> keys = [] {
        QHash<QByteArray, QSet<QByteArray>> k;
        const auto fold = [](const QString &name) { return IniDocument::folded(name.toUtf8()); };
        for (const QString &key : {LanguageKey, FavoriteKey, TimeZoneKey, GMTKey, FirstTimeKey, EditionKey})
            k[fold(PreferencesSection)].insert(fold(key));
        for (int group = 0; group < GroupCount; ++group) {
            for (int match = 1; match <= GroupMatchCount; ++match)
                k[fold(groupSection(group))].insert(fold(gameKey(match)));
        }
        for (Stage stage : AllStages) {
            for (int match = 1; match <= matchCount(stage); ++match) {
                k[fold(stageSection(stage))].insert(fold(gameKey(match)));
                k[fold(stageSection(stage))].insert(fold(penaltyKey(match, 1)));
                k[fold(stageSection(stage))].insert(fold(penaltyKey(match, 2)));
            }
        }
        for (const ScoringKey &key : ScoringKeys)
            k[fold(ScoringSection)].insert(fold(key.name.toString()));
        return k;
    }();
    return keys;
}

// What of the program's own sections reading could not take in, in the order of the file.
ReadProblems problemsOf(const IniDocument &ini)
{
    ReadProblems problems;
    for (const IniDocument::Stray &stray : ini.strays()) {
        if (!ownedKeys().contains(IniDocument::folded(stray.section)))
            continue; // kept as it stands by every save
        problems.push_back({stray.repeatedKey ? ReadProblem::RepeatedKey : ReadProblem::NotUnderstood, stray.line,
                            QString::fromUtf8(stray.text), QString::fromUtf8(stray.section)});
    }
    for (auto it = ownedKeys().cbegin(); it != ownedKeys().cend(); ++it) {
        const QString section = QString::fromUtf8(it.key());
        for (const IniDocument::Entry &entry : ini.entries(section)) {
            if (!it.value().contains(IniDocument::folded(entry.key)))
                problems.push_back({ReadProblem::UnknownKey, entry.line,
                                    QString::fromUtf8(entry.key + '=' + entry.value), section.toUpper()});
        }
    }
    std::vector<ResultsFile::BadSchemeValue> bad;
    ResultsFile::readScoringScheme(ini, &bad);
    for (const ResultsFile::BadSchemeValue &value : bad)
        problems.push_back({ReadProblem::BadScheme, value.line, value.key + u'=' + value.value, ScoringSection});
    std::stable_sort(problems.begin(), problems.end(),
                     [](const ReadProblem &a, const ReadProblem &b) { return a.line < b.line; });
    return problems;
}

// The preferences a file stores, as the program takes them: a language other than Spanish or
// French is English.
StoredPreferences storedPreferences(const IniDocument &ini)
{
    StoredPreferences p;
    p.language = results::readInteger(ini.value(PreferencesSection, LanguageKey, {}), 0);
    if (p.language != 1 && p.language != 2)
        p.language = 0;
    p.favorite = results::readInteger(ini.value(PreferencesSection, FavoriteKey, {}), 0);
    p.timeZone = results::readNumber(ini.value(PreferencesSection, TimeZoneKey, {}), 0.0);
    p.gmt = ini.value(PreferencesSection, GMTKey, DefaultGMT);
    p.scoring = ResultsFile::readScoringScheme(ini);
    return p;
}

// Reads a whole file that is no larger than a results file can be. False when it cannot be read.
bool readWhole(const QString &path, QByteArray *content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *content = file.read(MaxResultsFileSize + 1);
    return file.error() == QFileDevice::NoError;
}

// A line as a message shows it: control characters as their visible symbols (a NUL as U+2400,
// DEL as U+2421; the C1 controls, which have none, as U+FFFD), cut to a readable length.
QString shownLine(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() < 0x20)
            out += QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            out += QChar(0x2421);
        else if (c.category() == QChar::Other_Control)
            out += QChar::ReplacementCharacter;
        else
            out += c;
        if (out.size() > ShownLineLength) {
            out.truncate(ShownLineLength);
            out += u"..."_s;
            break;
        }
    }
    return u'"' + out + u'"';
}

QString problemLines(const ReadProblems &problems, int column)
{
    QStringList lines;
    int listed = 0;
    for (const ReadProblem &p : problems) {
        if (p.kind == ReadProblem::NeverSaved)
            continue;
        if (listed++ == ListedProblems)
            break;
        const QString pattern = lang::ReadProblemTexts[static_cast<size_t>(p.kind)].text(column);
        const QString number = QString::number(p.line);
        if (p.kind == ReadProblem::NotUnderstood)
            lines << pattern.arg(number, shownLine(p.text));
        else
            lines << pattern.arg(number, shownLine(p.text),
                                 p.kind == ReadProblem::BadScheme ? QString::number(MaxSchemePoints) : p.section);
    }
    const auto shown = std::count_if(problems.begin(), problems.end(),
                                     [](const ReadProblem &p) { return p.kind != ReadProblem::NeverSaved; });
    if (shown > ListedProblems)
        lines << lang::MoreLinesText.text(column).arg(shown - ListedProblems);
    return lines.join(u'\n');
}

bool neverSaved(const ReadProblems &problems)
{
    return std::any_of(problems.begin(), problems.end(),
                       [](const ReadProblem &p) { return p.kind == ReadProblem::NeverSaved; });
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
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

QString otherEditionMessage(const QString &path, int edition)
{
    return u"%1 holds predictions for another edition of the World Cup (%2): it was not read here and will not be "
           u"written over."_s.arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                                  edition > 0 ? QString::number(edition) : u"not named clearly"_s);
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
    m_document.path = path;
    m_document.createFolder = createFolder;
    // Nothing is known yet of what this file holds.
    m_document.disk = DiskState();
    m_document.problems.clear();
}

ReadOutcome ResultsFile::ReadAll()
{
    // A missing or unreadable file reads as all defaults: a first run.
    const QFileInfo info(m_document.path);
    QByteArray content;
    if (!info.exists()) {
        const ReadOutcome outcome = ReadAll(QByteArray());
        m_document.disk = DiskState::of(nullptr);
        return outcome;
    }
    if (!info.isFile() || !readWhole(m_document.path, &content))
        return ReadAll(QByteArray());
    if (info.size() > MaxResultsFileSize || content.size() > MaxResultsFileSize) {
        if (m_errorReporter)
            m_errorReporter(tooLargeMessage(m_document.path));
        firstRun({});
        return ReadOutcome::Refused;
    }
    const ReadOutcome outcome = ReadAll(content);
    m_document.disk = DiskState::of(&content);
    return outcome;
}

ReadOutcome ResultsFile::firstRun(const ReadProblems &problems)
{
    Preferences &prefs = m_translator.preferences();
    Tournament &tournament = m_translator.tournament();
    prefs.FirstTime = true;
    tournament.TeamRenamePending = true;
    m_document.saved = Snapshot();
    m_document.disk = DiskState();
    m_document.problems = problems;
    report(problems);
    if (!m_preferencesDialog)
        return ReadOutcome::FirstRun;
    m_preferencesDialog();
    tournament.TeamRenamePending = true;
    tournament.SetFirstTimeGroups();
    CalculateAll();
    return ReadOutcome::FirstRun;
}

void ResultsFile::report(const ReadProblems &problems) const
{
    if (problems.empty() || !m_errorReporter)
        return;
    m_errorReporter(readProblemsMessage(m_document.path, problems, m_onlyRead ? QString() : backupPath(),
                                        lang::languageColumn(m_translator.preferences().Language)));
}

ReadOutcome ResultsFile::ReadAll(const QByteArray &content)
{
    IniDocument ini;
    ini.load(content);
    Preferences &prefs = m_translator.preferences();
    Tournament &tournament = m_translator.tournament();

    // Another edition's boxes are not 2002's: read as 2002 they would be wrong, and saved over, lost.
    if (const int edition = results::editionOf(ini); edition != results::FirstEdition) {
        if (m_errorReporter)
            m_errorReporter(otherEditionMessage(m_document.path, edition));
        firstRun({});
        return ReadOutcome::OtherEdition;
    }
    if (!holdsSavedResults(ini)) {
        // A file that holds results but was never saved (its FirstTime line lost, say) is read
        // as a first run; the first save must not drop those results without a word.
        // (Only a save can lose them: reading alone, a command says it found no saved results.)
        ReadProblems problems;
        if (!m_onlyRead && !storedBoxes(ini).isEmpty())
            problems.push_back({ReadProblem::NeverSaved, 0, {}, PreferencesSection});
        return firstRun(problems);
    }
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
    m_document.saved = {true, currentPreferences(), tournament.boxTexts()};
    m_document.preferencesAtOpen = currentPreferences();
    m_document.disk = DiskState(); // ReadAll() knows the file this content came from
    m_document.problems = problemsOf(ini);
    report(m_document.problems);
    return ReadOutcome::Loaded;
}

StoredBoxes ResultsFile::ReadBoxes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {StoredBoxes::Missing, {}, {}, {}, {}};
    QByteArray bytes;
    // Neither a folder, a pipe or a device, nor a file too large to be a results file, is read.
    if (!info.isFile() || info.size() > MaxResultsFileSize || !readWhole(path, &bytes)
        || bytes.size() > MaxResultsFileSize)
        return {StoredBoxes::Unreadable, {}, {}, {}, {}};
    IniDocument ini;
    ini.load(bytes);
    if (results::editionOf(ini) != results::FirstEdition)
        return {StoredBoxes::OtherEdition, {}, {}, {}, {}};
    if (!holdsSavedResults(ini))
        return {StoredBoxes::NoResults, {}, {}, {}, {}};
    return {StoredBoxes::Read, storedBoxes(ini), storedPreferences(ini), DiskState::of(&bytes), problemsOf(ini)};
}

void ResultsFile::opened(const QString &path, const StoredBoxes &stored)
{
    m_document.path = path;
    m_document.createFolder = false;
    m_document.saved = {true, stored.preferences, m_translator.tournament().boxTexts()};
    m_document.preferencesAtOpen = currentPreferences();
    m_document.disk = stored.disk;
    m_document.problems = stored.problems;
    report(m_document.problems);
}

QString ResultsFile::backupPath() const
{
    const QString &path = m_document.path;
    QString candidate = path + BackupSuffix;
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = path + u'.' + QString::number(n) + BackupSuffix;
    return candidate;
}

void ResultsFile::writeSections(IniDocument &ini, const StoredPreferences &preferences) const
{
    ini.eraseSection(PreferencesSection);
    for (int group = 0; group < GroupCount; ++group)
        ini.eraseSection(groupSection(group));
    for (Stage stage : AllStages)
        ini.eraseSection(stageSection(stage));
    ini.eraseSection(ScoringSection);

    const Tournament &tournament = m_translator.tournament();
    ini.setValue(PreferencesSection, LanguageKey, QString::number(preferences.language));
    ini.setValue(PreferencesSection, FavoriteKey, QString::number(preferences.favorite));
    ini.setValue(PreferencesSection, TimeZoneKey, results::formatNumber(preferences.timeZone, m_locale));
    ini.setValue(PreferencesSection, GMTKey, preferences.gmt);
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
    if (preferences.scoring != ScoringScheme()) {
        for (const ScoringKey &key : ScoringKeys)
            ini.setValue(ScoringSection, key.name.toString(), QString::number(preferences.scoring.*key.field));
    }
}

ScoringScheme ResultsFile::readScoringScheme(const IniDocument &ini, std::vector<BadSchemeValue> *bad)
{
    // Read as the preferences are; a value that is unreadable or out of range keeps the default.
    ScoringScheme scheme;
    for (const ScoringKey &key : ScoringKeys) {
        const std::optional<QString> text = ini.value(ScoringSection, key.name.toString());
        if (!text)
            continue;
        const int value = results::readInteger(*text, -1);
        if (value >= 0 && value <= MaxSchemePoints) {
            scheme.*key.field = value;
        } else if (bad) {
            int line = 0;
            for (const IniDocument::Entry &entry : ini.entries(ScoringSection)) {
                if (IniDocument::folded(entry.key) == IniDocument::folded(key.name.toString().toUtf8())) {
                    line = entry.line;
                    break;
                }
            }
            bad->push_back({key.name.toString(), *text, line});
        }
    }
    return scheme;
}

bool ResultsFile::holdsResultsSection(const IniDocument &ini)
{
    for (auto it = ownedKeys().cbegin(); it != ownedKeys().cend(); ++it) {
        if (ini.hasSection(QString::fromUtf8(it.key())))
            return true;
    }
    // The editions after 2002 have more groups; their own stage sections come with a PREFERENCES.
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        if (ini.hasSection(u"GROUP "_s + QChar(letter)))
            return true;
    }
    return false;
}

QByteArray ResultsFile::emptyFileContent()
{
    Preferences preferences;
    Tournament tournament;
    lang::RecordingLanguageView view;
    lang::Translator translator(preferences, tournament, view, lang::DateTimeForms(QLocale::c()));
    return ResultsFile(translator).fileContent();
}

QByteArray ResultsFile::fileContent(const QByteArray &existing) const
{
    IniDocument ini;
    ini.load(existing);
    writeSections(ini, preferencesToWrite());
    return ini.toBytes();
}

std::optional<QString> whyNotReplaceable(const QString &path, int edition, QByteArray *content, bool *existed)
{
    const QFileInfo info(path);
    if (existed)
        *existed = info.exists();
    if (!info.exists())
        return std::nullopt;
    if (info.isDir())
        return u"it is a folder"_s;
    if (!info.isFile())
        return u"it is not a regular file"_s;
    if (!info.isWritable())
        return u"Permission denied"_s;
    if (info.size() > MaxResultsFileSize)
        return u"it is larger than 16 MiB, so it cannot be a results file"_s;
    if (!readWhole(path, content) || content->size() > MaxResultsFileSize)
        return u"it cannot be read"_s;
    if (results::editionOf(*content) != edition)
        return u"it holds predictions for another edition of the World Cup"_s;
    return std::nullopt;
}

namespace {

std::optional<QString> notReplaceable(const QString &path, QByteArray *content, bool *existed = nullptr)
{
    return whyNotReplaceable(path, results::FirstEdition, content, existed);
}

SaveResult failure(const QString &path, const QString &reason = {})
{
    SaveResult result;
    result.ok = false;
    result.errorMessage = files::unableToWriteMessage(path);
    result.reason = reason;
    return result;
}

} // namespace

DiskState DiskState::of(const QByteArray *content)
{
    DiskState state;
    state.known = true;
    if (content) {
        state.existed = true;
        state.size = content->size();
        state.hash = QCryptographicHash::hash(*content, QCryptographicHash::Sha256);
    }
    return state;
}

SaveResult ResultsFile::SaveAll(bool overwriteChanges)
{
    const QString &path = m_document.path;
    // Other sections of the file are kept, so the old content is read first. A file that exists
    // but cannot be read or written, or that is too large to be a results file, is refused
    // rather than replaced.
    QByteArray existing;
    bool existed = false;
    if (const std::optional<QString> why = notReplaceable(path, &existing, &existed))
        return failure(path, *why);

    // Someone else wrote the file since it was read or saved here: their change is not lost
    // without the user's word. (A file removed since holds nothing to lose.)
    const DiskState now = DiskState::of(existed ? &existing : nullptr);
    if (!overwriteChanges && m_document.disk.known && existed && !(now == m_document.disk)) {
        SaveResult changed;
        changed.ok = false;
        changed.changedOnDisk = true;
        changed.errorMessage = shownPath(path) + u" has changed since it was read."_s;
        return changed;
    }

    // What could not be read would go with this save: the file as it is is kept beside it first.
    QString backup;
    if (!m_document.problems.empty() && existed) {
        backup = backupPath();
        if (const files::WriteResult kept = files::writeFile(backup, existing); !kept)
            return failure(backup, kept.reason);
        QFile::setPermissions(backup, QFileInfo(path).permissions());
    }
    SaveResult result = saveTo(path, m_document.createFolder, existing);
    if (result && !backup.isEmpty()) {
        result.backupPath = backup;
        result.dropped = std::exchange(m_document.problems, {});
    }
    if (result)
        m_document.problems.clear();
    return result;
}

SaveResult ResultsFile::SaveAs(const QString &path)
{
    QByteArray ignored;
    if (const std::optional<QString> why = notReplaceable(path, &ignored))
        return failure(path, *why);
    // The current file's sections that the program does not own go with the results, when it
    // can be read.
    QByteArray existing;
    if (notReplaceable(m_document.path, &existing))
        existing.clear();
    const SaveResult result = saveTo(path, false, existing);
    if (result) {
        m_document.path = path;
        m_document.createFolder = false;
        // The new file holds everything that was read; the old one keeps what was not.
        m_document.problems.clear();
    }
    return result;
}

SaveResult ResultsFile::saveTo(const QString &path, bool createFolder, const QByteArray &existing)
{
    if (createFolder && !QDir().mkpath(QFileInfo(path).absolutePath()))
        return failure(path, u"its folder cannot be made"_s);
    const StoredPreferences preferences = preferencesToWrite();
    IniDocument ini;
    ini.load(existing);
    writeSections(ini, preferences);
    const QByteArray bytes = ini.toBytes();
    if (const files::WriteResult written = files::writeFile(path, bytes); !written)
        return failure(path, written.reason);
    m_document.saved = {true, preferences, m_translator.tournament().boxTexts()};
    m_document.preferencesAtOpen = currentPreferences();
    m_document.disk = DiskState::of(&bytes);
    return {};
}

StoredPreferences ResultsFile::currentPreferences() const
{
    const Preferences &prefs = m_translator.preferences();
    return {prefs.Language, prefs.Favorite, prefs.TimeZone, prefs.GMT, prefs.Scoring};
}

StoredPreferences ResultsFile::preferencesToWrite() const
{
    const StoredPreferences current = currentPreferences();
    if (m_document.saved.valid && current == m_document.preferencesAtOpen)
        return m_document.saved.preferences;
    return current;
}

bool ResultsFile::isDirty() const
{
    const Snapshot &saved = m_document.saved;
    return !saved.valid || !(m_translator.tournament().boxTexts() == saved.boxes)
           || !(preferencesToWrite() == saved.preferences);
}

QString readProblemsMessage(const QString &path, const ReadProblems &problems, const QString &backupPath,
                            int column)
{
    QString message = neverSaved(problems)
                          ? lang::NeverSavedText.text(column).arg(shownPath(path))
                          : lang::ReadProblemsText.text(column).arg(shownPath(path), problemLines(problems, column));
    if (!backupPath.isEmpty())
        message += u'\n' + lang::FirstSaveKeepsText.text(column).arg(shownPath(backupPath));
    return message;
}

QString savedWithBackupMessage(const QString &path, const SaveResult &result, int column)
{
    if (neverSaved(result.dropped))
        return lang::SavedNeverSavedText.text(column).arg(shownPath(path), shownPath(result.backupPath));
    return lang::SavedWithBackupText.text(column).arg(shownPath(path), problemLines(result.dropped, column),
                                                      shownPath(result.backupPath));
}

} // namespace pronosto
