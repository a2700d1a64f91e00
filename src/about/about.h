// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QTimer;

namespace pronosto::lang {
struct LanguageTexts;
}

namespace pronosto {

class TunePlayer;

// Language texts of the about box, taken when it opens.
struct AboutTexts
{
    QString title;     // "About Pronosto..."
    QString questions; // "For questions or comments, email me at:"
    QString thanks;    // "Thanks to all who helped in testing this program!"
};
AboutTexts aboutTexts(const lang::LanguageTexts &texts);

// The author line, and the build settings (CMake cache variables PRONOSTO_EMAIL and
// PRONOSTO_WEBSITE) for the e-mail and web labels.
QString authorName();
QString authorEmail();
QString makerWebAddress();
// The program's licence as an SPDX identifier: "GPL-3.0-or-later".
QString licenceName();

// The about box: program, author, e-mail and web labels, credits, the tribute button and the licence.
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutForm(const AboutTexts &texts, QWidget *parent = nullptr);

    void FormShow();
    void OKButtonClick();
    void myemailClick();
    void webVelmoraLblClick();
    void ThanksLblClick();
    void AmuntSBClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AboutTexts m_texts;
    QLabel *m_email = nullptr;
    QLabel *m_web = nullptr;
};

// The credits window: the free software the program is built with, one name a line.
class TThanksForm : public QDialog
{
    Q_OBJECT

public:
    explicit TThanksForm(QWidget *parent = nullptr);
    static QStringList creditLines(); // the twenty lines, in order

    void FormClick();
    void Shape1MouseUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The tribute window: the club's picture; the tune loops while it is open.
class TValenciaForm : public QDialog
{
    Q_OBJECT

public:
    explicit TValenciaForm(QWidget *parent = nullptr);
    ~TValenciaForm() override;

    // Opens "amunt.mid" and starts it with the one-second timer; false (error text set) when the
    // tune cannot be played.
    bool startTune(const QString &midiFile, QString *error);
    void stopTune();
    TunePlayer *player() const { return m_player; }
    QTimer *timer() const { return m_timer; }

    void Image1Click();
    void AmuntTimerTimer();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    // However the window goes (click, Escape, close), the music stops with it.
    void done(int result) override;

private:
    TunePlayer *m_player = nullptr;
    QTimer *m_timer = nullptr;
};

// The message box before the tribute window.
QString tributeShout(); // "AMUNT VALENCIA!!!!!!!!!!"

// The tribute: the shout, then the window with the looping tune (when an audio output exists).
void runTribute(QWidget *owner);

// About: builds the about box owned by `owner`, with the applied language's texts
// (lang::Translator::texts()), and shows it modally.
void About1Click(QWidget *owner, const lang::LanguageTexts &texts);

} // namespace pronosto
