// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/preferences.h"
#include "model/tournament.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pronosto {

class IniDocument;
namespace lang {
class Translator;
}

inline const QString ResultsFileName = QStringLiteral("Pronosto.ini");
// A results file holds about 1.5 KB; anything beyond this is not one and is neither read nor replaced.
inline constexpr qint64 MaxResultsFileSize = 16 * 1024 * 1024;

// Why a results file of `edition` may not be written over the file at path: a folder, not a
// regular file (a pipe would block the window), not writable, unreadable, too large to be a results
// file, or holding another edition's predictions. Nothing when it may, or is not there; content
// receives what it holds, existed whether it exists.
std::optional<QString> whyNotReplaceable(const QString &path, int edition, QByteArray *content,
                                         bool *existed = nullptr);

// What ReadAll found.
enum class ReadOutcome {
    Loaded,   // preferences and every box restored
    FirstRun, // no saved results (no file, no "FirstTime", or "FirstTime" not 0): nothing was loaded
    Refused,  // the file is too large to be a results file: reported, nothing loaded, first-run path
    OtherEdition, // the file holds another edition's predictions: reported, nothing loaded, first-run path
};

// Something a results file holds that reading could not take in: it is in no box, and a save,
// which writes the program's sections anew, would drop it.
struct ReadProblem
{
    enum Kind {
        NotUnderstood, // a line that is neither a section, an entry, a comment nor blank
        RepeatedKey,   // an entry whose key its section has given already
        UnknownKey,    // an entry the program does not know, in a section of its own
        BadScheme,     // a scoring value that is not a whole number of points in range
        NeverSaved,    // results in a file without "FirstTime=0": read as a first run
    };
    Kind kind = NotUnderstood;
    int line = 0;    // counting from 1; 0 for NeverSaved
    QString text;    // the line as it stands
    QString section; // the section it stands in

    bool operator==(const ReadProblem &) const = default;
};
using ReadProblems = std::vector<ReadProblem>;

// The preferences a results file stores.
struct StoredPreferences
{
    int language = 0;
    int favorite = 0;
    double timeZone = 0.0;
    QString gmt;
    ScoringScheme scoring;

    bool operator==(const StoredPreferences &) const = default;
};

// What the file on disk was when last read or written: size and content. Saving over a file that
// someone else has written since would lose their change without a word.
struct DiskState
{
    bool known = false;   // read or written by this program at least once
    bool existed = false; // false: there was no file
    qint64 size = 0;
    QByteArray hash;      // SHA-256 of the content

    static DiskState of(const QByteArray *content); // nullptr: no file
    bool operator==(const DiskState &) const = default;
};

// What another results file holds, for opening it in place of the current one.
struct StoredBoxes
{
    enum Outcome {
        Read,       // the boxes as the file saved them
        Missing,    // no file at that path
        Unreadable, // not a file that can be read (a folder, no permission, a read error)
        NoResults,  // a file without saved results: what a first run finds
        OtherEdition, // the predictions of another edition than 2002
    };
    Outcome outcome = Missing;
    BoxTexts boxes;
    StoredPreferences preferences; // the file's own, kept when it is saved again
    DiskState disk;
    ReadProblems problems;
};

// Outcome of SaveAll; on failure the file on disk is exactly as it was.
struct [[nodiscard]] SaveResult
{
    bool ok = true;
    QString errorMessage; // "Unable to write to <full path>"
    QString reason;       // the system's reason, when known
    // Nothing was written: the file is no longer what this program read or wrote last (another
    // window or program has written it). SaveAll(true) writes over it anyway.
    bool changedOnDisk = false;
    // The save replaced a file that had not been read cleanly: the file as it was is kept here,
    // and these are the lines of it that the new file does not hold.
    QString backupPath;
    ReadProblems dropped;

    explicit operator bool() const { return ok; }
    // The message with the reason after a colon.
    QString detailedMessage() const { return reason.isEmpty() ? errorMessage : errorMessage + u": " + reason; }
};

// The results file: the user's preferences and the text of every score and penalty box, read once
// at start-up and written whole on Save. Group tables, the knockout tree and the champion are not
// stored; writing the boxes in tournament order rebuilds them through the model's handlers.
class ResultsFile
{
public:
    static inline const QString ScoringSection = QStringLiteral("SCORING");

    // The translator gives access to the preferences, the tournament and the language.
    explicit ResultsFile(lang::Translator &translator);

    // "Pronosto.ini" beside the program when a file of that name is already there (a portable
    // copy), otherwise in the per-user data folder.
    static QString defaultPath();
    static QString defaultPath(const QString &programFolder);

    // The file to use; with createFolder the missing folders are made on the first save (the
    // per-user data folder), otherwise a missing folder is a write failure.
    void setPath(const QString &path, bool createFolder = false);
    const QString &path() const { return m_document.path; }

    // Decimal separator for "TimeZone" on writing (reading accepts "." and ",").
    void setLocale(const QLocale &locale) { m_locale = locale; }

    // Shown modally on a first run; returns once the dialog has closed. Without it (headless use)
    // ReadAll reports FirstRun and touches nothing beyond the preference FirstTime.
    void setPreferencesDialog(std::function<void()> dialog) { m_preferencesDialog = std::move(dialog); }
    // Told why a file is not read (a file over MaxResultsFileSize), before the first-run path, and
    // what of a file ReadAll could not take in (readProblemsMessage, in the file's language).
    void setErrorReporter(std::function<void(const QString &)> reporter) { m_errorReporter = std::move(reporter); }

    // Read only, never saved (a command, a pool): the messages of reading say nothing of saving.
    void setOnlyRead(bool onlyRead) { m_onlyRead = onlyRead; }

    // Start-up reading: preferences, then every box in tournament order, then relabelling. Each
    // distinct error the boxes raise is reported once for the whole load.
    ReadOutcome ReadAll();
    // The same from a file's content already in memory.
    ReadOutcome ReadAll(const QByteArray &content);
    // The boxes another results file holds, read as ReadAll reads them; nothing else is read and
    // nothing in memory changes. Tournament::setBoxTexts loads them, then opened() makes the file
    // the current one.
    static StoredBoxes ReadBoxes(const QString &path);
    // The file at `path`, read by ReadBoxes and its boxes loaded, is the current file from now on;
    // the user's preferences stay in place, and a save keeps the file's own until they change.
    void opened(const QString &path, const StoredBoxes &stored);

    // Writes the whole file atomically. Changes nothing in memory but the clean state. A file that
    // someone else has changed since it was read is not written (changedOnDisk) unless
    // `overwriteChanges`; one that was not read cleanly is first kept beside it (backupPath).
    SaveResult SaveAll(bool overwriteChanges = false);
    // Writes the whole file to `path` instead, replacing what is there (the current file's
    // sections that the program does not own go with it), and makes `path` the current file.
    SaveResult SaveAs(const QString &path);
    // Kept for the start-up sequence; everything is computed as the boxes are written.
    void CalculateAll() {}

    // Whether a save would write something other than what the file holds: the boxes, or the
    // preferences changed since the file was read. True after a first run until the first save,
    // since nothing is stored yet.
    bool isDirty() const;

    // The bytes SaveAll would write over a file that holds `existing`.
    QByteArray fileContent(const QByteArray &existing = QByteArray()) const;
    // A 2002 file with every box empty and the first run's preferences, as a save writes it.
    static QByteArray emptyFileContent();
    // Whether the text has any section a results file of some edition has (PREFERENCES, a group's,
    // a knockout stage's of 2002, SCORING). One with none, an empty file say, holds no predictions:
    // the missing Edition entry that makes a file 2002's does not make it a results file.
    static bool holdsResultsSection(const IniDocument &ini);

    // The scoring scheme of a results file's section "SCORING": each key read as the preferences
    // are, the default where it is missing, unreadable or outside 0..MaxSchemePoints. `bad`
    // receives the keys whose value was not taken.
    struct BadSchemeValue
    {
        QString key;
        QString value;
        int line = 0;
    };
    static ScoringScheme readScoringScheme(const IniDocument &ini, std::vector<BadSchemeValue> *bad = nullptr);

    // What the current file holds that reading could not take in; a save drops it, after keeping
    // the file as it was at backupPath().
    const ReadProblems &readProblems() const { return m_document.problems; }
    // Where the first save over a file not read cleanly keeps it: "NAME.bak", or "NAME.2.bak" and
    // on when that is taken.
    QString backupPath() const;

    // What the file holds as far as the program knows: its preferences and every box, as last
    // loaded or saved (invalid: nothing stored yet).
    struct Snapshot
    {
        bool valid = false;
        StoredPreferences preferences;
        BoxTexts boxes;

        bool operator==(const Snapshot &) const = default;
    };
    // The current file and what it holds: opening another file switches it, and undoing that
    // switches back.
    struct Document
    {
        QString path;
        bool createFolder = false;
        Snapshot saved;
        // The user's preferences when the file became the current one: while they stay so, a
        // save writes the file's own preferences back (another person's file keeps theirs).
        StoredPreferences preferencesAtOpen;
        DiskState disk;
        ReadProblems problems;
    };
    const Document &document() const { return m_document; }
    void setDocument(const Document &document) { m_document = document; }

private:
    StoredPreferences currentPreferences() const;
    // The preferences a save writes: the file's own while the user's have not changed since it
    // was opened, otherwise the user's.
    StoredPreferences preferencesToWrite() const;
    ReadOutcome firstRun(const ReadProblems &problems);
    void report(const ReadProblems &problems) const;
    void writeSections(IniDocument &ini, const StoredPreferences &preferences) const;
    // Writes the file at `path` from the state in memory, with the sections the program does not
    // own taken from `existing`.
    SaveResult saveTo(const QString &path, bool createFolder, const QByteArray &existing);

    lang::Translator &m_translator;
    QLocale m_locale;
    std::function<void()> m_preferencesDialog;
    std::function<void(const QString &)> m_errorReporter;
    bool m_onlyRead = false;
    Document m_document;
};

// The message for what a reading could not take in, in the language of `column`
// (lang::languageColumn): the file, each line (up to a handful) and, unless `backupPath` is empty,
// where the first save keeps the file as it was.
QString readProblemsMessage(const QString &path, const ReadProblems &problems, const QString &backupPath,
                            int column);
// The message after a save that replaced a file not read cleanly: which lines the new file does
// not hold and where the old one is kept.
QString savedWithBackupMessage(const QString &path, const SaveResult &result, int column);

} // namespace pronosto
