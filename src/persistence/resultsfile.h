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

namespace pronosto {

class IniDocument;
namespace lang {
class Translator;
}

inline const QString ResultsFileName = QStringLiteral("Pronosto.ini");
// A results file holds about 1.5 KB; anything beyond this is not one and is neither read nor replaced.
inline constexpr qint64 MaxResultsFileSize = 16 * 1024 * 1024;

// What ReadAll found.
enum class ReadOutcome {
    Loaded,   // preferences and every box restored
    FirstRun, // no saved results (no file, no "FirstTime", or "FirstTime" not 0): nothing was loaded
    Refused,  // the file is too large to be a results file: reported, nothing loaded, first-run path
};

// What another results file's boxes are, for opening it in place of the current one.
struct StoredBoxes
{
    enum Outcome {
        Read,       // the boxes as the file saved them
        Missing,    // no file at that path
        Unreadable, // not a file that can be read (a folder, no permission, a read error)
        NoResults,  // a file without saved results: what a first run finds
    };
    Outcome outcome = Missing;
    BoxTexts boxes;
};

// Outcome of SaveAll; on failure the file on disk is exactly as it was.
struct [[nodiscard]] SaveResult
{
    bool ok = true;
    QString errorMessage; // "Unable to write to <full path>"

    explicit operator bool() const { return ok; }
};

// The results file: the user's preferences and the text of every score and penalty box, read once
// at start-up and written whole on Save. Group tables, the knockout tree and the champion are not
// stored; writing the boxes in tournament order rebuilds them through the model's handlers.
class ResultsFile
{
public:
    // The translator gives access to the preferences, the tournament and the language.
    explicit ResultsFile(lang::Translator &translator);

    // "Pronosto.ini" beside the program when a file of that name is already there (a portable
    // copy), otherwise in the per-user data folder.
    static QString defaultPath();
    static QString defaultPath(const QString &programFolder);

    // The file to use; with createFolder the missing folders are made on the first save (the
    // per-user data folder), otherwise a missing folder is a write failure.
    void setPath(const QString &path, bool createFolder = false);
    const QString &path() const { return m_path; }

    // Decimal separator for "TimeZone" on writing (reading accepts "." and ",").
    void setLocale(const QLocale &locale) { m_locale = locale; }

    // Shown modally on a first run; returns once the dialog has closed. Without it (headless use)
    // ReadAll reports FirstRun and touches nothing beyond the preference FirstTime.
    void setPreferencesDialog(std::function<void()> dialog) { m_preferencesDialog = std::move(dialog); }
    // Told why a file is not read (a file over MaxResultsFileSize), before the first-run path.
    void setErrorReporter(std::function<void(const QString &)> reporter) { m_errorReporter = std::move(reporter); }

    // Start-up reading: preferences, then every box in tournament order, then relabelling. Each
    // distinct error the boxes raise is reported once for the whole load.
    ReadOutcome ReadAll();
    // The same from a file's content already in memory.
    ReadOutcome ReadAll(const QByteArray &content);
    // The boxes another results file holds, read as ReadAll reads them; nothing else is read and
    // nothing in memory changes. Tournament::setBoxTexts loads them.
    static StoredBoxes ReadBoxes(const QString &path);
    // Writes the whole file atomically. Changes nothing in memory but the clean state.
    SaveResult SaveAll();
    // Writes the whole file to `path` instead, replacing what is there (the current file's
    // sections that the program does not own go with it), and makes `path` the current file.
    SaveResult SaveAs(const QString &path);
    // Kept for the start-up sequence; everything is computed as the boxes are written.
    void CalculateAll() {}

    // Whether the boxes or the preferences differ from the last load or save. True after a first
    // run until the first save, since nothing is stored yet.
    bool isDirty() const;

    // The bytes SaveAll would write over a file that holds `existing`.
    QByteArray fileContent(const QByteArray &existing = QByteArray()) const;

    // The scoring scheme of a results file's section "SCORING": each key read as the preferences
    // are, the default where it is missing, unreadable or outside 0..MaxSchemePoints.
    static ScoringScheme readScoringScheme(const IniDocument &ini);

    // What the file holds as far as the program knows: the four stored preferences and every box,
    // as last loaded or saved (invalid: nothing stored yet).
    struct Snapshot
    {
        bool valid = false;
        int language = 0;
        int favorite = 0;
        double timeZone = 0.0;
        QString gmt;
        ScoringScheme scoring;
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
    };
    Document document() const { return {m_path, m_createFolder, m_saved}; }
    void setDocument(const Document &document);
    // The preferences and boxes as they stand are what the file holds (once another file's boxes
    // are loaded, which leaves the user's own preferences in place).
    void markSaved() { m_saved = snapshot(); }

private:
    Snapshot snapshot() const;
    ReadOutcome firstRun();
    void writeSections(IniDocument &ini) const;
    // Writes the file at `path` from the state in memory, with the sections the program does not
    // own taken from `existing`.
    SaveResult saveTo(const QString &path, bool createFolder, const QByteArray &existing);

    lang::Translator &m_translator;
    QString m_path;
    bool m_createFolder = false;
    QLocale m_locale;
    std::function<void()> m_preferencesDialog;
    std::function<void(const QString &)> m_errorReporter;
    Snapshot m_saved;
};

} // namespace pronosto
