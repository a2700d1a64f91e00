// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QSoundEffect;

namespace pronosto::lang {
struct LanguageTexts;
}

namespace pronosto {

// The champion's celebration: a frameless white window that cheers when the champion is the
// user's favourite team and boos otherwise. Clicking anywhere but on the small trophy closes it.
class TWinnerForm : public QDialog
{
    Q_OBJECT

public:
    explicit TWinnerForm(QWidget *parent = nullptr);
    ~TWinnerForm() override;

    // Fills the texts and chooses the layout; returns true for the cheering one. The champion and
    // the favourite's name are compared exactly; an empty favourite never matches.
    bool setup(const QString &champion, const QString &favoriteName, const QString &congratulations);
    bool cheering() const { return m_cheering; }

    // "Cheers.wav" or "Boo.wav", the file the chosen layout plays.
    QString soundFileName() const;

    // Opens the layout's sound file (a path ending in soundFileName()) and starts it once, without
    // waiting: the sound loads and plays in the background, no event loop runs meanwhile. Only
    // called when an audio output exists. A file that cannot be read or is no WAVE sound returns
    // false with the reason.
    bool startSound(const QString &soundFile, QString *error);
    void stopSound();
    bool soundStarted() const { return m_sound != nullptr; }

    void FormClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_yeeha = nullptr;
    QLabel *m_boo = nullptr;
    QLabel *m_favoriteTrophy = nullptr;
    QLabel *m_congratulations = nullptr;
    QLabel *m_winner = nullptr;
    QLabel *m_trophy = nullptr;
    QSoundEffect *m_sound = nullptr;
    bool m_cheering = false;
};

// The winner label's text: letters a..z in capitals (nothing else changed), then "!!!".
QString winnerText(const QString &champion);

// ChampionClick: builds the celebration owned by `owner`, plays its sound when an audio output
// exists and shows it modally; returns once it is closed. A sound file that cannot be opened is
// reported in an error box and the window is not shown. The caller passes the champion's name
// (never the placeholder), the favourite's name in the current language (empty for none) and
// the language's congratulation word.
void showCelebration(QWidget *owner, const QString &champion, const QString &favoriteName,
                     const QString &congratulations);

// The same, taking the congratulation word (message 37) and FavoriteTeamName from the applied
// language's tables (lang::Translator::texts()).
void showCelebration(QWidget *owner, const QString &champion, const lang::LanguageTexts &texts);

} // namespace pronosto
