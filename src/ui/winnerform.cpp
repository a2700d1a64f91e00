// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/winnerform.h"

#include "lang/translator.h"
#include "outputs/report.h"
#include "widgets/desktop.h"
#include "widgets/windowparts.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QSoundEffect>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace pronosto {

namespace {

QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &geometry, int pixels, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(pixelFont(label->font(), pixels, bold));
    return label;
}

constexpr int ShoutPixels = 24;
constexpr int CongratulationsPixels = 21;
constexpr int WinnerPixels = 19;

} // namespace

QString winnerText(const QString &champion)
{
    return outputs::AsciiUpper(champion) + u"!!!"_s;
}

TWinnerForm::TWinnerForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"WinnerForm"_s);
    makeFramelessWhite(this);

    m_yeeha = makeLabel(this, u"YeehaLbl"_s, {232, 64, 208, 33}, ShoutPixels, true);
    m_boo = makeLabel(this, u"BooLbl"_s, {16, 16, 208, 33}, ShoutPixels, true);
    setFittedText(m_yeeha, u"YYYEEEAAAHH!!!"_s, ShoutPixels);
    setFittedText(m_boo, u"BOOOOOOOO!!!"_s, ShoutPixels);
    m_yeeha->hide();
    m_boo->hide();

    m_favoriteTrophy = makePicture(this, u"FavoriteTrophyImage"_s, {0, 8, 209, 500}, u":/pictures/trophy_tall.png"_s, PictureFit::KeepAspect);
    m_congratulations = makeLabel(this, u"CongratulationsLbl"_s, {232, 224, 208, 25}, CongratulationsPixels, false);
    m_winner = makeLabel(this, u"WinnerLbl"_s, {232, 264, 209, 25}, WinnerPixels, true);
    setTextColour(m_winner, QColor(255, 0, 0));
    m_trophy = makePicture(this, u"TrophyImage"_s, {88, 64, 60, 143}, u":/pictures/trophy_small.png"_s, PictureFit::KeepAspect);

    // Only the small trophy keeps its clicks from closing the window.
    m_trophy->installEventFilter(this);
}

TWinnerForm::~TWinnerForm()
{
    stopSound();
}

bool TWinnerForm::setup(const QString &champion, const QString &favoriteName, const QString &congratulations)
{
    setFittedText(m_winner, winnerText(champion), WinnerPixels);
    setFittedText(m_congratulations, congratulations, CongratulationsPixels);

    // Exact comparison: case and accents count, and no favourite never matches.
    m_cheering = !favoriteName.isEmpty() && champion == favoriteName;
    if (m_cheering) {
        setFixedSize(462, 540);
        m_congratulations->move(232, 244);
        m_winner->move(234, 284);
    } else {
        setFixedSize(240, 320);
        m_congratulations->move(16, 224);
        m_winner->move(18, 264);
    }
    m_boo->setVisible(!m_cheering);
    m_yeeha->setVisible(m_cheering);
    m_favoriteTrophy->setVisible(m_cheering);
    m_trophy->setVisible(!m_cheering);
    return m_cheering;
}

QString TWinnerForm::soundFileName() const
{
    return m_cheering ? u"Cheers.wav"_s : u"Boo.wav"_s;
}

bool TWinnerForm::startSound(const QString &soundFile, QString *error)
{
    stopSound();
    // What can be known of the file at once is checked here, so that one that cannot be played is
    // reported before the window appears: it opens, and it is a WAVE sound.
    QFile file(soundFile);
    QString reason;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        const QByteArray head = file.read(12);
        if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
            reason = u"The file is not a WAVE sound."_s;
    }
    if (!reason.isEmpty()) {
        if (error)
            *error = soundFile + u":\n"_s + reason;
        return false;
    }
    // A short sound effect: it loads in the background and plays as soon as it is loaded.
    m_sound = new QSoundEffect(this);
    m_sound->setObjectName(m_cheering ? u"FavMediaPlayer"_s : u"NonFavMediaPlayer"_s);
    connect(m_sound, &QSoundEffect::statusChanged, this, [sound = m_sound, soundFile] {
        if (sound->status() == QSoundEffect::Error)
            qWarning("The sound %s cannot be played.", qUtf8Printable(soundFile));
    });
    m_sound->setSource(QUrl::fromLocalFile(soundFile));
    m_sound->play();
    return true;
}

void TWinnerForm::stopSound()
{
    if (!m_sound)
        return;
    m_sound->stop();
    delete m_sound;
    m_sound = nullptr;
}

void TWinnerForm::FormClick()
{
    accept();
}

bool TWinnerForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_trophy
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseButtonDblClick))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TWinnerForm::mouseReleaseEvent(QMouseEvent *event)
{
    // Clicks on the labels and the tall trophy reach the window too: they do not take them.
    if (rect().contains(event->position().toPoint()))
        FormClick();
    else
        QDialog::mouseReleaseEvent(event);
}

void showCelebration(QWidget *owner, const QString &champion, const QString &favoriteName,
                     const QString &congratulations)
{
    TWinnerForm form(owner);
    form.setup(champion, favoriteName, congratulations);

    const bool audio = desktop::hasAudioOutput();
    if (audio) {
        QString error;
        if (!form.startSound(desktop::dataFile(form.soundFileName()), &error)) {
            desktop::showError(owner, error);
            return;
        }
    }

    centreOnScreen(&form);
    form.exec();

    if (audio)
        form.stopSound();
}

void showCelebration(QWidget *owner, const QString &champion, const lang::LanguageTexts &texts)
{
    showCelebration(owner, champion, texts.FavoriteTeamName, texts.message(lang::msg::Congratulations));
}

} // namespace pronosto
