// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoring/pool.h"

#include "lang/translator.h"
#include "model/tournament.h"
#include "persistence/inidocument.h"
#include "persistence/resultsfile.h"

#include <QFile>
#include <QFileInfo>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace pronosto::scoring {

namespace {

// Scoring reads boxes and names only: the captions, hints and colours a language gives a window
// are dropped.
class NoLanguageView : public lang::LanguageView
{
public:
    void setWindowTitle(const QString &) override {}
    void setText(const QString &, const QString &) override {}
    void setHint(const QString &, const QString &) override {}
    void HighlightFavoriteTeam() override {}
};

// A name for a line of aligned text: control characters would break the rows apart.
QString printable(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return out;
}

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

struct Columns
{
    QString rank, name, points, exact, goalDifference, outcome, teams;
};

Columns columnsOf(const PoolEntry &e)
{
    return {QString::number(e.rank),
            e.name,
            QString::number(e.card.points),
            QString::number(e.card.exact),
            QString::number(e.card.goalDifference),
            QString::number(e.card.outcome),
            QString::number(e.card.teamsReached)};
}

} // namespace

QString actualResultsPath()
{
    return u":/results/actual-results-2002.ini"_s;
}

namespace {

LoadProblem readInto(const QString &path, Tournament &tournament, Preferences &preferences,
                     const std::function<void(const QString &)> &modelError)
{
    if (!QFileInfo(path).isFile())
        return LoadProblem::Missing;
    NoLanguageView view;
    lang::Translator translator(preferences, tournament, view, lang::DateTimeForms(QLocale::c()));
    if (modelError)
        QObject::connect(&tournament, &Tournament::errorRaised, &tournament, modelError);
    ResultsFile file(translator);
    file.setPath(path);
    return file.ReadAll() == ReadOutcome::Loaded ? LoadProblem::None : LoadProblem::FirstRun;
}

} // namespace

LoadedFile loadResults(const QString &path, const std::function<void(const QString &)> &modelError)
{
    LoadedFile loaded;
    Tournament tournament;
    loaded.problem = readInto(path, tournament, loaded.preferences, modelError);
    if (loaded.problem == LoadProblem::None)
        loaded.facts = factsOf(tournament);
    return loaded;
}

std::vector<ReadFile> loadResultsFiles(const QStringList &paths)
{
    std::vector<ReadFile> read(static_cast<size_t>(paths.size()));
    // Reading a file is nearly all of the time a pool takes, and every file stands alone.
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        for (qsizetype i = next++; i < paths.size(); i = next++) {
            ReadFile &file = read[static_cast<size_t>(i)];
            file.loaded = loadResults(paths[i], [&file](const QString &message) { file.modelErrors << message; });
        }
    };
    const qsizetype helpers = std::min<qsizetype>(QThread::idealThreadCount(), paths.size()) - 1;
    std::vector<std::thread> threads;
    for (qsizetype k = 0; k < helpers; ++k)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();
    return read;
}

const TournamentFacts &actualFacts()
{
    static const TournamentFacts facts = loadResults(actualResultsPath()).facts;
    return facts;
}

const BoxTexts &actualBoxTexts()
{
    static const BoxTexts texts = [] {
        Tournament tournament;
        Preferences preferences;
        readInto(actualResultsPath(), tournament, preferences, {});
        return tournament.boxTexts();
    }();
    return texts;
}

std::optional<ScoringScheme> readScheme(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    IniDocument ini;
    ini.load(file.readAll());
    return ResultsFile::readScoringScheme(ini);
}

QString poolName(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(u".ini"_s, Qt::CaseInsensitive) && name.size() > 4)
        name.chop(4);
    return name;
}

void rankPool(std::vector<PoolEntry> &entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const PoolEntry &a, const PoolEntry &b) {
        if (a.card.points != b.card.points)
            return a.card.points > b.card.points;
        if (a.card.exact != b.card.exact)
            return a.card.exact > b.card.exact;
        return a.name < b.name;
    });
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool shared = i > 0 && entries[i].card.points == entries[i - 1].card.points;
        entries[i].rank = shared ? entries[i - 1].rank : static_cast<int>(i) + 1;
    }
}

QByteArray poolText(const std::vector<PoolEntry> &entries)
{
    std::vector<Columns> rows;
    rows.reserve(entries.size());
    qsizetype widths[7] = {};
    for (const PoolEntry &e : entries) {
        Columns c = columnsOf(e);
        c.name = printable(c.name);
        const QString *cells[7] = {&c.rank, &c.name, &c.points, &c.exact, &c.goalDifference, &c.outcome, &c.teams};
        for (int k = 0; k < 7; ++k)
            widths[k] = std::max(widths[k], cells[k]->size());
        rows.push_back(std::move(c));
    }
    QString text;
    for (const Columns &c : rows) {
        // Names on the left, figures on the right, two blanks between columns.
        const QString line = c.rank.rightJustified(widths[0]) % u"  "_s % c.name.leftJustified(widths[1])
                             % u"  "_s % c.points.rightJustified(widths[2]) % u"  "_s
                             % c.exact.rightJustified(widths[3]) % u"  "_s % c.goalDifference.rightJustified(widths[4])
                             % u"  "_s % c.outcome.rightJustified(widths[5]) % u"  "_s % c.teams.rightJustified(widths[6]);
        text += line % u'\n';
    }
    return text.toUtf8();
}

QByteArray poolCsv(const std::vector<PoolEntry> &entries)
{
    QString text = u"rank,name,points,exact,goal-difference,outcome,teams-reached\r\n"_s;
    for (const PoolEntry &e : entries) {
        const Columns c = columnsOf(e);
        text += c.rank % u',' % csvField(c.name) % u',' % c.points % u',' % c.exact % u',' % c.goalDifference % u','
                % c.outcome % u',' % c.teams % u"\r\n"_s;
    }
    return text.toUtf8();
}

} // namespace pronosto::scoring
