// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/translator.h"
#include "model/tournament.h"
#include "ui/winnerform.h"
#include "widgets/desktop.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace pronosto;

namespace {

// The tables a language and a favourite give, through the program's own application of them.
struct Texts
{
    QString favorite;
    QString congratulations;
};
Texts textsFor(int language, int favorite)
{
    Preferences preferences;
    preferences.Language = language;
    preferences.Favorite = favorite;
    Tournament tournament;
    lang::RecordingLanguageView view;
    lang::Translator translator(preferences, tournament, view);
    translator.ApplyLanguage();
    return {translator.texts().FavoriteTeamName, translator.texts().message(lang::msg::Congratulations)};
}

QLabel *part(const QWidget &form, const QString &name)
{
    return form.findChild<QLabel *>(name);
}

// Runs `act` on the celebration once it is shown modally (the sound is opened before that, in an
// event loop of its own, so a zero timer could fire too early).
class WhenShown
{
public:
    template<typename F>
    explicit WhenShown(F act)
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, act] {
            if (auto *form = qobject_cast<TWinnerForm *>(QApplication::activeModalWidget())) {
                m_timer.stop();
                act(form);
            }
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

// A tenth of a second of silence, 8 kHz mono.
QByteArray silentWave()
{
    const quint32 samples = 800;
    QByteArray w;
    auto u32 = [&w](quint32 v) {
        for (int i = 0; i < 4; ++i)
            w += char((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&w](quint16 v) {
        w += char(v & 0xff);
        w += char(v >> 8);
    };
    w += "RIFF";
    u32(36 + samples);
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    w += "data";
    u32(samples);
    w += QByteArray(int(samples), char(0x80));
    return w;
}

} // namespace

class TestWinner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        desktop::setAudioOutputProbe({});
        desktop::setMessageHook({});
        desktop::setProgramFolder({});
    }

    void layout_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("favorite");
        QTest::addColumn<QString>("champion");
        QTest::addColumn<bool>("cheering");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<QString>("congratulations");
        QTest::newRow("English, favourite") << 0 << 3 << u"Brazil"_s << true << u"BRAZIL!!!"_s
                                            << u"CONGRATULATIONS"_s;
        QTest::newRow("English, another team") << 0 << 12 << u"Brazil"_s << false << u"BRAZIL!!!"_s
                                               << u"CONGRATULATIONS"_s;
        QTest::newRow("English, no favourite") << 0 << 0 << u"USA"_s << false << u"USA!!!"_s << u"CONGRATULATIONS"_s;
        QTest::newRow("Spanish, favourite") << 1 << 2 << u"Bélgica"_s << true << u"BéLGICA!!!"_s << u"ENHORABUENA"_s;
        QTest::newRow("Spanish, the English name") << 1 << 2 << u"Belgium"_s << false << u"BELGIUM!!!"_s
                                                   << u"ENHORABUENA"_s;
        QTest::newRow("Spanish, no favourite") << 1 << 0 << u"Túnez"_s << false << u"TúNEZ!!!"_s << u"ENHORABUENA"_s;
        QTest::newRow("French, favourite") << 2 << 32 << u"États-Unis"_s << true << u"ÉTATS-UNIS!!!"_s
                                           << u"FÉLICITATIONS"_s;
        QTest::newRow("letter case counts") << 0 << 3 << u"brazil"_s << false << u"BRAZIL!!!"_s
                                            << u"CONGRATULATIONS"_s;
    }
    void layout()
    {
        QFETCH(int, language);
        QFETCH(int, favorite);
        QFETCH(QString, champion);
        QFETCH(bool, cheering);
        QFETCH(QString, winner);
        QFETCH(QString, congratulations);

        const Texts texts = textsFor(language, favorite);
        TWinnerForm form;
        QCOMPARE(form.setup(champion, texts.favorite, texts.congratulations), cheering);
        QCOMPARE(part(form, u"WinnerLbl"_s)->text(), winner);
        QCOMPARE(part(form, u"CongratulationsLbl"_s)->text(), congratulations);
        QCOMPARE(part(form, u"WinnerLbl"_s)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        const bool booing = !cheering;
        QCOMPARE(part(form, u"BooLbl"_s)->isHidden(), !booing);
        QCOMPARE(part(form, u"YeehaLbl"_s)->isHidden(), booing);
        QCOMPARE(part(form, u"FavoriteTrophyImage"_s)->isHidden(), booing);
        QCOMPARE(part(form, u"TrophyImage"_s)->isHidden(), !booing);
        QCOMPARE(part(form, u"BooLbl"_s)->text(), u"BOOOOOOOO!!!"_s);
        QCOMPARE(part(form, u"YeehaLbl"_s)->text(), u"YYYEEEAAAHH!!!"_s);
        if (cheering) {
            QCOMPARE(form.size(), QSize(462, 540));
            QCOMPARE(part(form, u"CongratulationsLbl"_s)->pos(), QPoint(232, 244));
            QCOMPARE(part(form, u"WinnerLbl"_s)->pos(), QPoint(234, 284));
            QCOMPARE(form.soundFileName(), u"Cheers.wav"_s);
        } else {
            QCOMPARE(form.size(), QSize(240, 320));
            QCOMPARE(part(form, u"CongratulationsLbl"_s)->pos(), QPoint(16, 224));
            QCOMPARE(part(form, u"WinnerLbl"_s)->pos(), QPoint(18, 264));
            QCOMPARE(form.soundFileName(), u"Boo.wav"_s);
        }
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void onlyLettersAToZBecomeCapitals()
    {
        QCOMPARE(winnerText(u"Arabia Saudí"_s), u"ARABIA SAUDí!!!"_s);
        QCOMPARE(winnerText(u"Corée du Sud"_s), u"CORéE DU SUD!!!"_s);
        QCOMPARE(winnerText(u"Équateur"_s), u"ÉQUATEUR!!!"_s);
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("closes");
        QTest::newRow("small trophy") << u"TrophyImage"_s << false;
        QTest::newRow("winner") << u"WinnerLbl"_s << true;
        QTest::newRow("congratulations") << u"CongratulationsLbl"_s << true;
        QTest::newRow("shout") << u"BooLbl"_s << true;
        QTest::newRow("background") << QString() << true;
    }
    void clicks()
    {
        QFETCH(QString, target);
        QFETCH(bool, closes);
        TWinnerForm form;
        form.setup(u"Brazil"_s, QString(), u"CONGRATULATIONS"_s);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget *w = target.isEmpty() ? static_cast<QWidget *>(&form) : part(form, target);
        const QPoint at = target.isEmpty() ? QPoint(200, 300) : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        QCOMPARE(form.isVisible(), !closes);
    }

    void tallTrophyClickCloses()
    {
        TWinnerForm form;
        form.setup(u"Brazil"_s, u"Brazil"_s, u"CONGRATULATIONS"_s);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(part(form, u"FavoriteTrophyImage"_s), Qt::LeftButton);
        QVERIFY(!form.isVisible());
    }

    void noSoundWithoutAnAudioOutput()
    {
        desktop::setAudioOutputProbe([] { return false; });
        // Even with no sound file anywhere, the window opens silently.
        QTemporaryDir empty;
        desktop::setProgramFolder(empty.path());
        int messages = 0;
        desktop::setMessageHook([&](QWidget *, desktop::MessageKind, const QString &) { ++messages; });
        bool shown = false;
        bool silent = false;
        QWidget owner;
        WhenShown closer([&](TWinnerForm *form) {
            QCOMPARE(form->parentWidget(), &owner);
            shown = true;
            silent = !form->soundStarted() && !form->findChild<QSoundEffect *>();
            form->FormClick();
        });
        showCelebration(&owner, u"Brazil"_s, u"Brazil"_s, u"CONGRATULATIONS"_s);
        QVERIFY(shown);
        QVERIFY(silent);
        QCOMPARE(messages, 0);
    }

    void missingSoundIsReportedAndNothingShown()
    {
        desktop::setAudioOutputProbe([] { return true; });
        QTemporaryDir empty;
        desktop::setProgramFolder(empty.path());
        QStringList errors;
        desktop::setMessageHook([&](QWidget *, desktop::MessageKind kind, const QString &text) {
            QCOMPARE(kind, desktop::MessageKind::Error);
            errors.append(text);
        });
        bool shown = false;
        WhenShown guard([&](TWinnerForm *form) {
            shown = true;
            form->FormClick();
        });
        showCelebration(nullptr, u"Brazil"_s, QString(), u"CONGRATULATIONS"_s);
        QVERIFY(!shown);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(u"Boo.wav"_s), qPrintable(errors[0]));
    }

    void soundPlaysWhileOpenAndStopsOnClose()
    {
        desktop::setAudioOutputProbe([] { return true; });
        QTemporaryDir folder;
        {
            QFile wave(folder.filePath(u"Cheers.wav"_s));
            QVERIFY(wave.open(QIODevice::WriteOnly));
            wave.write(silentWave());
        }
        desktop::setProgramFolder(folder.path());
        int messages = 0;
        desktop::setMessageHook([&](QWidget *, desktop::MessageKind, const QString &) { ++messages; });
        QString player;
        WhenShown closer([&](TWinnerForm *form) {
            if (auto *p = form->findChild<QSoundEffect *>())
                player = p->objectName() + u' ' + p->source().fileName();
            form->FormClick();
        });
        showCelebration(nullptr, u"Brazil"_s, u"Brazil"_s, u"CONGRATULATIONS"_s);
        QCOMPARE(messages, 0);
        QCOMPARE(player, u"FavMediaPlayer Cheers.wav"_s);
    }

    void stopSoundReleasesThePlayer()
    {
        QTemporaryDir folder;
        {
            QFile wave(folder.filePath(u"Boo.wav"_s));
            QVERIFY(wave.open(QIODevice::WriteOnly));
            wave.write(silentWave());
        }
        TWinnerForm form;
        form.setup(u"Brazil"_s, QString(), u"CONGRATULATIONS"_s);
        QString error;
        QVERIFY2(form.startSound(folder.filePath(u"Boo.wav"_s), &error), qPrintable(error));
        QVERIFY(form.soundStarted());
        QCOMPARE(form.findChild<QSoundEffect *>()->objectName(), u"NonFavMediaPlayer"_s);
        form.stopSound();
        QVERIFY(!form.soundStarted());
        QVERIFY(!form.findChild<QSoundEffect *>());
    }

    // The sound starts without an event loop of its own (which would run other events, timers and
    // deferred deletions in the middle of the click that opens the window): nothing queued before
    // it has run when it returns. A file that is no WAVE sound is refused there and then.
    void soundStartsWithoutAnEventLoop()
    {
        QTemporaryDir folder;
        const QString wave = folder.filePath(u"Boo.wav"_s);
        const QString text = folder.filePath(u"Cheers.wav"_s);
        for (const auto &[path, bytes] : {std::pair{wave, silentWave()}, std::pair{text, QByteArray("not a sound")}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        TWinnerForm form;
        form.setup(u"Brazil"_s, QString(), u"CONGRATULATIONS"_s);
        bool queuedRan = false;
        QMetaObject::invokeMethod(&form, [&queuedRan] { queuedRan = true; }, Qt::QueuedConnection);
        QString error;
        QVERIFY2(form.startSound(wave, &error), qPrintable(error));
        QVERIFY(!queuedRan);
        QCOMPARE(form.findChild<QSoundEffect *>()->source().fileName(), u"Boo.wav"_s);
        QVERIFY(!form.startSound(text, &error));
        QVERIFY(!queuedRan);
        QVERIFY2(error.startsWith(text + u":\n"_s), qPrintable(error));
        QVERIFY(!form.soundStarted());
        QTRY_VERIFY(queuedRan);
    }
};

QTEST_MAIN(TestWinner)
#include "test_winner.moc"
