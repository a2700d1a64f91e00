// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editions/edition.h"
#include "model/editiontournament.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace pronosto {

class IniDocument;

namespace results {

// The edition whose predictions a results file holds, from its "Edition" entry in PREFERENCES.
// A file without one is a 2002 file, as every file was before there were editions; -1 for a value
// that names no year.
inline constexpr int FirstEdition = 2002;
int editionOf(const IniDocument &ini);
int editionOf(const QByteArray &content);

// The results file of an edition other than 2002 has the same preferences, "Edition=YEAR" after
// them, a section per group ("GROUP A": its matches in the order of play, Game1=2-1) and a section
// per knockout stage named by the stage's id in capitals ("ROUND32": its matches in the order of
// play, Game1=1-1, Game1Apk=4, Game1Bpk=3).
//
// `TimeZone` and `GMT` are 2002's (a shift from Korea/Japan time), kept as read. The zone an edition's
// kick-offs are shown in is `KickoffZone`, written before `Edition` and only when the user chose one:
// an IANA id ("Europe/Madrid"), or "venue" for each venue's local time. Without it the kick-offs are in
// the system's time zone, wherever the program runs. An id this system does not know is kept as read
// (another computer may know it) and shown as the system's zone.
struct EditionPreferences
{
    int language = 0;
    int favorite = 0; // 0: none; else the team's place in the edition's list of teams, 1 first
    double timeZone = 0;
    QString gmt = QStringLiteral("x35");
    QString kickoffZone = QString(); // empty: the system's time zone (lang::kickoffZone reads it)
};

// Over `existing` (the file as it was read), its sections other than the program's kept as they are.
QByteArray editionFileContent(const editions::Edition &edition, const EditionBoxes &boxes,
                              const EditionPreferences &preferences, const QByteArray &existing = {});
// The boxes a file of that edition stores; a missing entry is an empty box.
EditionBoxes editionBoxes(const IniDocument &ini, const editions::Edition &edition);
// The preferences it stores, read as the 2002 file's are (a value not understood keeps the default).
EditionPreferences editionPreferences(const IniDocument &ini);

// A results file of an edition other than 2002, read whole: which edition (among those given), its
// preferences and its boxes; or why not, in one sentence naming the file.
struct EditionFile
{
    QString error; // empty: read
    int editionId = 0; // as the file names it; 2002 for a 2002 file (then nothing else is read)
    editions::Edition edition;
    EditionPreferences preferences;
    EditionBoxes boxes;
    QByteArray content; // as read
};
EditionFile readEditionResults(const QString &path, const QList<editions::Edition> &known);
// Same, with the editions to look among asked for once the file has named its edition (never for a
// 2002 file, nor for one that could not be read): the file is read once.
using EditionsFor = std::function<QList<editions::Edition>(int editionId)>;
EditionFile readEditionResultsWith(const QString &path, const EditionsFor &editionsFor);

} // namespace results
} // namespace pronosto
