// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/about.h"

#include "about/aboutconfig.h"
#include "about/tuneplayer.h"
#include "lang/translator.h"
#include "widgets/desktop.h"
#include "widgets/windowparts.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace pronosto {

namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
// The credits' frame: the colour of a classic desktop background.
const QColor DesktopBackground(58, 110, 165);

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

bool isLeftRelease(QEvent *event, QWidget *over, bool *inside)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    *inside = over->rect().contains(mouse->position().toPoint());
    return true;
}

bool isLeftPress(QEvent *event)
{
    return event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
}

} // namespace

AboutTexts aboutTexts(const lang::LanguageTexts &texts)
{
    return {texts.message(lang::msg::AboutTitle), texts.message(lang::msg::AboutQuestions),
            texts.message(lang::msg::AboutThanks)};
}

QString authorName()
{
    return u"The Pronosto developers"_s;
}

QString authorEmail()
{
    return QString::fromUtf8(PRONOSTO_EMAIL);
}

QString makerWebAddress()
{
    return QString::fromUtf8(PRONOSTO_WEBSITE);
}

QString licenceName()
{
    return u"GPL-3.0-or-later"_s;
}

QString tributeShout()
{
    return u"AMUNT VALENCIA!!!!!!!!!!"_s;
}

// --- About box ---------------------------------------------------------------------------------

TAboutForm::TAboutForm(const AboutTexts &texts, QWidget *parent)
    : QDialog(parent)
    , m_texts(texts)
{
    setObjectName(u"AboutForm"_s);
    makeFixedDialog(this, KeepOnTop::No);
    setFixedSize(377, 264);
    setFont(pixelFont(font(), 11));

    auto *group = new QGroupBox(this);
    group->setObjectName(u"GroupBox1"_s);
    group->setGeometry(16, 16, 345, 193);

    makePicture(group, u"Image1"_s, {10, 14, 145, 137}, u":/pictures/program.png"_s, PictureFit::Stretch);

    // The right-hand column beside the picture.
    constexpr int x = 162;
    constexpr int w = 175;
    QLabel *name = makeLabel(group, u"Label2"_s, u"Pronosto"_s, {x, 8, w, 22});
    name->setFont(pixelFont(font(), 16, true));
    QLabel *version = makeLabel(group, u"Label4"_s, u"(v1.0)"_s, {x, 30, w, 16});
    version->setFont(pixelFont(font(), 13));
    QLabel *by = makeLabel(group, u"Label3"_s, u"by"_s, {x, 46, w, 16});
    by->setFont(pixelFont(font(), 13));
    QLabel *author = makeLabel(group, u"Label1"_s, QString(), {x, 62, w, 18});
    author->setFont(pixelFont(font(), 13, true));
    setFittedText(author, authorName(), 13);

    // Three lines in French.
    auto *questions = makeLabel(group, u"QuestionsLbl"_s, QString(), {x, 81, w, 42});
    questions->setWordWrap(true);

    m_email = makeLabel(group, u"myemail"_s, authorEmail(), {x, 124, w, 16});
    m_email->setFont(pixelFont(font(), 11, true));
    m_email->setCursor(Qt::PointingHandCursor);
    setTextColour(m_email, Blue);

    auto *thanks = makeLabel(group, u"ThanksLbl"_s, QString(), {8, 154, 329, 16});
    thanks->setCursor(Qt::PointingHandCursor);

    m_web = makeLabel(group, u"webVelmoraLbl"_s, makerWebAddress(), {8, 171, 329, 16});
    m_web->setFont(pixelFont(font(), 11, true));
    m_web->setCursor(Qt::PointingHandCursor);
    setTextColour(m_web, Red);

    makePicture(this, u"EscudoImage1"_s, {16, 224, 25, 25}, u":/pictures/crest.png"_s, PictureFit::Stretch);
    auto *amunt = new QPushButton(u"Amunt Valencia!"_s, this);
    amunt->setObjectName(u"AmuntSB"_s);
    amunt->setGeometry(45, 222, 121, 29);
    amunt->setFlat(true);
    amunt->setFont(pixelFont(font(), 11, true));
    amunt->setCursor(Qt::PointingHandCursor);
    amunt->setAutoDefault(false);
    makePicture(this, u"EscudoImage2"_s, {170, 224, 25, 25}, u":/pictures/crest.png"_s, PictureFit::Stretch);

    // The licence, by its SPDX identifier, which reads the same in every language.
    QLabel *licence = makeLabel(this, u"LicenceLbl"_s, QString(), {199, 224, 83, 25});
    setFittedText(licence, licenceName(), 11);
    licence->setToolTip(u"GNU General Public License, version 3 or later"_s);

    auto *ok = new QPushButton(u"&OK"_s, this);
    ok->setObjectName(u"OKButton"_s);
    ok->setGeometry(286, 224, 75, 25);
    ok->setDefault(true);

    for (QLabel *label : {m_email, m_web, thanks})
        label->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, &TAboutForm::OKButtonClick);
    connect(amunt, &QPushButton::clicked, this, &TAboutForm::AmuntSBClick);

    FormShow();
}

void TAboutForm::FormShow()
{
    setWindowTitle(m_texts.title);
    findChild<QLabel *>(u"QuestionsLbl"_s)->setText(m_texts.questions);
    setFittedText(findChild<QLabel *>(u"ThanksLbl"_s), m_texts.thanks, 11);
}

void TAboutForm::OKButtonClick()
{
    accept();
}

void TAboutForm::myemailClick()
{
    desktop::openMail(m_email->text());
}

void TAboutForm::webVelmoraLblClick()
{
    desktop::OpenInBrowser(m_web->text(), this);
}

void TAboutForm::ThanksLblClick()
{
    TThanksForm credits(this);
    centreOnScreen(&credits);
    credits.exec();
}

void TAboutForm::AmuntSBClick()
{
    runTribute(this);
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label)
        return QDialog::eventFilter(watched, event);

    // The e-mail is red and the web address blue exactly while the left button is held on it.
    if (isLeftPress(event)) {
        if (label == m_email)
            setTextColour(m_email, Red);
        else if (label == m_web)
            setTextColour(m_web, Blue);
        return true;
    }
    bool inside = false;
    if (isLeftRelease(event, label, &inside)) {
        if (label == m_email)
            setTextColour(m_email, Blue);
        else if (label == m_web)
            setTextColour(m_web, Red);
        if (inside) {
            if (label == m_email)
                myemailClick();
            else if (label == m_web)
                webVelmoraLblClick();
            else
                ThanksLblClick();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// --- Credits -----------------------------------------------------------------------------------

QStringList TThanksForm::creditLines()
{
    // The free software Pronosto is made with, in alphabetical order.
    return {u"ALSA"_s,        u"CMake"_s,       u"Debian"_s,      u"DejaVu Fonts"_s, u"FluidSynth"_s,
            u"GCC"_s,         u"Git"_s,         u"GLib"_s,        u"GStreamer"_s,    u"ImageMagick"_s,
            u"Linux"_s,       u"LLVM"_s,        u"Ninja"_s,       u"PulseAudio"_s,   u"Qt"_s,
            u"SoX"_s,         u"TimGM6mb"_s,    u"X.Org"_s,
            u"...And my one and only..."_s, u"Football"_s};
}

TThanksForm::TThanksForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ThanksForm"_s);
    makeFramelessWhite(this, false); // names, not a picture
    setFixedSize(177, 361);

    const QStringList lines = creditLines();
    const QFont bold = pixelFont(font(), 11, true);
    for (int i = 0; i < lines.size(); ++i) {
        // Eighteen names 16 pixels apart, a gap, then the last two lines.
        const int top = i < 18 ? 8 + 16 * i : 312 + 16 * (i - 18);
        QLabel *label = makeLabel(this, u"Label%1"_s.arg(i + 1), lines[i], {6, top, 165, 16});
        label->setFont(bold);
        label->installEventFilter(this);
    }
}

void TThanksForm::FormClick()
{
    accept();
}

void TThanksForm::Shape1MouseUp()
{
    accept();
}

bool TThanksForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        bool inside = false;
        if (isLeftRelease(event, label, &inside) && inside)
            FormClick();
        return true; // a name takes its own clicks: other buttons on it do nothing
    }
    return QDialog::eventFilter(watched, event);
}

void TThanksForm::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Shape1: the whole window, a 3-pixel outline.
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(DesktopBackground);
    const QRect r = rect();
    painter.drawRect(0, 0, r.width(), 3);
    painter.drawRect(0, r.height() - 3, r.width(), 3);
    painter.drawRect(0, 0, 3, r.height());
    painter.drawRect(r.width() - 3, 0, 3, r.height());
}

void TThanksForm::mouseReleaseEvent(QMouseEvent *event)
{
    // Any button released over the rectangle, which covers the window.
    if (rect().contains(event->position().toPoint()))
        Shape1MouseUp();
    else
        QDialog::mouseReleaseEvent(event);
}

// --- Tribute -----------------------------------------------------------------------------------

TValenciaForm::TValenciaForm(QWidget *parent)
    : QDialog(parent)
    , m_player(new TunePlayer)
    , m_timer(new QTimer(this))
{
    setObjectName(u"ValenciaForm"_s);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(151, 201);
    QLabel *image = makePicture(this, u"Image1"_s, {0, 0, 151, 201}, u":/pictures/tribute.png"_s, PictureFit::Stretch);
    if (!image->pixmap().isNull())
        image->setScaledContents(true);
    else
        image->setText(u"Amunt Valencia!"_s);

    m_timer->setObjectName(u"AmuntTimer"_s);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TValenciaForm::AmuntTimerTimer);
}

TValenciaForm::~TValenciaForm()
{
    stopTune();
    delete m_player;
}

bool TValenciaForm::startTune(const QString &midiFile, QString *error)
{
    if (!m_player->open(midiFile, error))
        return false;
    m_player->play();
    m_timer->start();
    return true;
}

void TValenciaForm::stopTune()
{
    m_timer->stop();
    m_player->close();
}

void TValenciaForm::Image1Click()
{
    accept();
}

void TValenciaForm::AmuntTimerTimer()
{
    if (m_player->atEnd())
        m_player->restart();
}

void TValenciaForm::mouseReleaseEvent(QMouseEvent *event)
{
    // A click: the left button pressed and released over the window (a press alone, or a
    // release after dragging off the window, leaves it open).
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Image1Click();
    else
        QDialog::mouseReleaseEvent(event);
}

void TValenciaForm::done(int result)
{
    stopTune();
    QDialog::done(result);
}

void runTribute(QWidget *owner)
{
    TValenciaForm tribute(owner);
    desktop::showPlain(owner, tributeShout());

    const bool audio = desktop::hasAudioOutput();
    if (audio) {
        QString error;
        if (!tribute.startTune(desktop::dataFile(u"amunt.mid"_s), &error)) {
            desktop::showError(owner, error);
            return;
        }
    }
    centreOnScreen(&tribute);
    tribute.exec();
    // The music stops the moment the window goes.
    if (audio)
        tribute.stopTune();
}

void About1Click(QWidget *owner, const lang::LanguageTexts &texts)
{
    TAboutForm about(aboutTexts(texts), owner);
    centreOnScreen(&about);
    about.exec();
}

} // namespace pronosto
