// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/editiontournament.h"
#include "persistence/editionresults.h"
#include "persistence/filelock.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QPrinter;
class QScrollArea;

namespace pronosto::ui {

class EditionReportPrinter;
class EditionScoringPart;
class Prompter;
class ScoreEdit;
struct PrintChoice;

// The window of an edition other than 2002, built from the edition's file: a panel per group with
// its matches and table, the third-placed teams where some go through, and the knockout tree read
// left to right up to the champion. Every keystroke recomputes the tournament; the window shows it
// and holds no tournament logic.
class EditionForm : public QMainWindow
{
    Q_OBJECT

public:
    // holdsFile false: built only to be drawn, the window takes no lock on the file (it only reads it).
    EditionForm(const QString &path, const results::EditionFile &file, std::shared_ptr<Prompter> prompter,
                QWidget *parent = nullptr, bool holdsFile = true);
    ~EditionForm() override;

    EditionTournament &tournament() { return *m_tournament; }
    // The groups, the tree and the thirds as the window shows them, whole (for a picture).
    QWidget *tournamentView() const;
    const QString &path() const { return m_path; }
    bool isModified() const;
    bool isReadOnly() const { return m_readOnly; }
    int language() const { return m_preferences.language; }
    void setLanguage(int language);
    // Makes the printer for the print dialog's choice (tests print to a file); empty: the dialog's.
    void setPrinterFactory(std::function<std::unique_ptr<QPrinter>(const PrintChoice &)> factory);
    // The file's preferences; setting them shows the window in them (Options, in ui/editionoptionsform).
    const results::EditionPreferences &preferences() const { return m_preferences; }
    void setPreferences(const results::EditionPreferences &preferences);

    // Save, as the menu does: asks where the file is held elsewhere or changed on disk.
    bool save();
    bool saveAs();
    void undo();
    void redo();
    // The desktop session ends: with someone to ask (`mayAsk`), as closing does; with nobody, unsaved
    // predictions are kept beside the file, never over it. False: the user cancelled.
    bool commitSession(const std::function<bool()> &mayAsk);
    // What a team needs, in its dialog (a team index of the edition).
    void showNeeds(int team);
    // The menu of a team name in a group table, for the team there now (the caller deletes it).
    QMenu *teamNameMenu(QLabel *label);

    // Opens a results file of any edition in a window of its own: 2002's in a main window is the
    // caller's; another edition's here. Returns the new window (shown, deleted on close), or nullptr
    // after telling why.
    static EditionForm *openFile(const QString &path, std::shared_ptr<Prompter> prompter, QWidget *parent,
                                 int language);
    // File > New: asks for the edition and the new file's name, writes it empty and returns the path
    // and the edition (0 when cancelled or refused, after telling why).
    struct NewFile
    {
        QString path;
        int edition = 0;
    };
    static NewFile newFile(QWidget *parent, Prompter &prompter, int language);

Q_SIGNALS:
    // The window shows the tournament as it now stands (after typing, undo, a language or a preference).
    void refreshed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class EditionScoringPart; // the comparison colours and explains the match widgets

    struct MatchWidgets
    {
        QWidget *frame = nullptr;
        QLabel *name[2] = {};
        ScoreEdit *score[2] = {};
        ScoreEdit *penalty[2] = {};
    };
    struct GroupWidgets
    {
        QWidget *box = nullptr;
        QLabel *title = nullptr;
        std::vector<std::array<QLabel *, 9>> rows; // team, then the eight figures
        std::array<QLabel *, 8> headings = {};
    };

    void buildMenus();
    void buildTournament();
    QWidget *buildGroup(int group);
    QWidget *buildKnockoutMatch(int number);
    QWidget *buildThirds();
    void arrange();
    void edited(int number, int side, bool penalty, const QString &text);
    void refresh();
    void retranslate();
    void updateTitle();
    bool writeTo(const QString &path);
    void pushUndo();
    // An export: asks where, then writes the content whole, never over the results file.
    void exportTo(const QString &title, const QString &filter, const QString &suffix,
                  const std::function<QByteArray()> &content);

    QString m_path;
    std::unique_ptr<EditionTournament> m_tournament;
    std::shared_ptr<Prompter> m_prompter;
    results::EditionPreferences m_preferences;
    results::EditionPreferences m_savedPreferences;
    EditionBoxes m_savedBoxes;
    QByteArray m_diskContent; // the file as read or last written here
    FileLock m_lock;
    bool m_readOnly = false;

    std::vector<MatchWidgets> m_matches; // [number - 1]
    std::vector<GroupWidgets> m_groups;
    std::vector<std::array<QLabel *, 6>> m_thirdRows; // rank, group, team, points, difference, goals
    QLabel *m_thirdsTitle = nullptr;
    std::array<QLabel *, 3> m_thirdsHeadings{}; // over points, difference, goals
    QLabel *m_championTitle = nullptr;
    QLabel *m_champion = nullptr;
    std::vector<QLabel *> m_stageTitles;
    std::vector<QString> m_stageIds;
    QScrollArea *m_scroll = nullptr;
    QBoxLayout *m_mainLayout = nullptr;
    QGridLayout *m_groupGrid = nullptr;
    std::vector<QWidget *> m_groupBoxes;
    QWidget *m_groupsPanel = nullptr;
    QWidget *m_knockoutPanel = nullptr;
    int m_groupColumns = 0;

    std::vector<EditionBoxes> m_undo;
    std::vector<EditionBoxes> m_redo;
    int m_typingBox = -1; // the box whose typing the last undo step holds
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    std::vector<std::pair<QAction *, const void *>> m_textActions; // action, its Trilingual
    std::vector<std::pair<QMenu *, const void *>> m_textMenus;
    std::unique_ptr<EditionReportPrinter> m_printing;
    // The comparison with the real results, the scoring scheme and pools (editionscoringpart.h).
    EditionScoringPart *m_scoring = nullptr;
};

} // namespace pronosto::ui
