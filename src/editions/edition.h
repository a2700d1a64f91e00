// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// An edition of the tournament as its file describes it (docs/editions.md): plain data, read and
// checked once, window-free.
namespace pronosto::editions {

// A text in English, Spanish and French (the program's three languages, in that order).
struct Names
{
    QString en;
    QString es;
    QString fr;

    // 0 English, 1 Spanish, 2 French, as the preferences number them; anything else English.
    const QString &in(int language) const { return language == 1 ? es : language == 2 ? fr : en; }
};

struct Team
{
    QString id;          // the file's own key, "south-korea"
    Names name;
    QString federation;  // the federation's web address; empty where the record gave none
    QString flag;        // picture name, "flag_south_korea"; empty for none
    QStringList sources;
};

struct Venue
{
    QString id;
    Names city;
    Names stadium;
    QString timeZone;    // IANA, "Asia/Seoul"
    QString picture;     // picture name, "busan"; empty for none
    QStringList sources;
};

struct Group
{
    QChar letter;
    QStringList teams;   // team ids in draw order
    QStringList sources;
};

struct Stage
{
    QString id;          // "group", "round16", "final" ...
    Names name;
    bool thirdPlace = false; // the match for third place
    bool groupStage = false; // its matches are the groups' round robins
    QStringList sources;
};

// One side of a match: a team of the match's group, or a rule naming who takes the place.
struct Side
{
    enum class Kind { Team, GroupPlace, Third, Winner, Loser };
    Kind kind = Kind::Team;
    QString team;        // Team: the team's id
    QChar group;         // GroupPlace: the group
    int place = 0;       // GroupPlace: 1 winner, 2 runner-up ...
    QString groups;      // Third: the groups whose third may take the place, "ABCDF"
    int match = 0;       // Winner, Loser: the match's number
    QString text;        // as written in the file: "1A", "3ABCDF", "W74", "L101", or the team id
};

// How a played match ended, as the public record gives it.
struct Result
{
    // Goals of sides[0] and sides[1], the score the program's boxes take: after extra time where
    // a knockout match went to extra time.
    int score[2] = {0, 0};
    // The shoot-out, sides[0]'s first: a knockout match left level has one, no other match does.
    std::optional<std::array<int, 2>> penalties;
    QStringList sources;
};

struct Match
{
    int number = 0;
    QString stage;       // a stage id
    QChar group;         // group matches only; null otherwise
    Side sides[2];
    QDateTime kickoff;   // UTC
    QString venue;       // a venue id
    QStringList sources;
    std::optional<Result> result; // played matches whose result the file records
};

// The named criteria of a ranking, in the vocabulary the file uses.
enum class Criterion {
    Points,                   // "points"
    GoalDifference,           // "goalDifference"
    GoalsFor,                 // "goalsFor"
    HeadToHeadPoints,         // "headToHeadPoints": among the teams level so far
    HeadToHeadGoalDifference, // "headToHeadGoalDifference"
    HeadToHeadGoalsFor,       // "headToHeadGoalsFor"
    HeadToHeadAgain,          // "headToHeadAgain": the head-to-head criteria once more, among a smaller block
    FairPlay,                 // "fairPlay"
    WorldRanking,             // "worldRanking"
    Lots,                     // "lots"
};
QString criterionName(Criterion criterion);
std::optional<Criterion> criterionFromName(const QString &name);

// How a group's tie-break order is applied.
enum class Procedure {
    // "inTurn": each criterion ranks the teams still level on those before it; teams level to the
    // end keep their draw order.
    InTurn,
    // "exchanges": the ranking the program has always given 2002, by exchanges after every match
    // and tie blocks by points (docs/editions.md); teams level to the end stay where it leaves them.
    Exchanges,
};

// How many third-placed teams go through, how they are ranked and where they play.
struct Thirds
{
    int qualify = 0;
    QList<Criterion> ranking;
    // The matches whose "3..." side a best third takes, in the order of the rows' letters.
    QList<int> columns;
    // One row per combination of groups the best thirds come from: row[i] is the group whose
    // third plays in match columns[i].
    QStringList rows;
    QStringList sources;
};

struct Edition
{
    int id = 0;          // the year
    Names name;
    Names title;         // what the window's title shows after the program's name
    QMap<QString, QString> sources; // key -> the page or file read, and what was read there
    int winPoints = 3;
    int drawPoints = 1;
    QStringList pointsSources;
    QList<Criterion> tieBreaks;
    Procedure tieBreakProcedure = Procedure::InTurn;
    QStringList tieBreakSources;
    QList<Stage> stages;
    QList<Venue> venues;
    QList<Team> teams;
    QList<Group> groups;
    QList<Match> matches; // in number order, 1 first
    Thirds thirds;

    const Team *team(const QString &id) const;
    const Venue *venue(const QString &id) const;
    const Group *group(QChar letter) const;
    const Stage *stage(const QString &id) const;
    const Match *match(int number) const;
};

// What reading a file gives: the edition, or one error naming the file, the key (or the line and
// column for a file that is no JSON) and what is wrong.
struct ReadResult
{
    std::optional<Edition> edition;
    QString error;
};

// Reads and checks an edition. `fileName` is how errors name the file.
ReadResult parseEdition(const QByteArray &bytes, const QString &fileName);
ReadResult readEditionFile(const QString &path);

// The editions the program knows: the built-in ones (Qt resources under :/editions) and those in
// the user's data folder. A bad user file is reported in `errors` and left out; a user file
// whose id a built-in edition already has is left out too.
struct Catalogue
{
    QList<Edition> editions; // by id, oldest first
    QStringList errors;
};
Catalogue loadCatalogue();
// Same, with the user's folder given (tests).
Catalogue loadCatalogue(const QString &userFolder);
// For a command that needs one edition (`id`, a year): a built-in one alone, read from its own file
// (the start of a command on a results file would otherwise pay for every edition); any other id,
// 0 included, the whole catalogue.
Catalogue loadCatalogue(int id);

// The folder a user drops edition files into: the application data folder's "editions".
QString userEditionsFolder();

} // namespace pronosto::editions
