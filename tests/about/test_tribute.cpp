// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/about.h"
#include "about/tuneplayer.h"
#include "widgets/desktop.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace pronosto;

namespace {

// A Standard MIDI File with one note held for `ticks` (96 ticks a beat, 120 beats a minute:
// 96 ticks last half a second).
QByteArray shortTune(int ticks)
{
    QByteArray track;
    auto delta = [&track](int v) {
        QByteArray b(1, char(v & 0x7f));
        for (v >>= 7; v; v >>= 7)
            b.prepend(char((v & 0x7f) | 0x80));
        track += b;
    };
    delta(0);
    track += QByteArray("\x90\x3c\x64", 3);
    delta(ticks);
    track += QByteArray("\x80\x3c\x40", 3);
    delta(0);
    track += QByteArray("\xff\x2f\x00", 3);
    QByteArray file("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14);
    file += "MTrk";
    const auto n = static_cast<quint32>(track.size());
    for (int shift : {24, 16, 8, 0})
        file += char((n >> shift) & 0xff);
    return file + track;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestTribute : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QFile::remove(m_dir.filePath(u"amunt.mid"_s));
        desktop::setProgramFolder(m_dir.path());
        // FluidSynth's file driver renders in real time, like a sound card nobody hears.
        TunePlayer::setOutput({u"file"_s, m_dir.filePath(u"out.wav"_s)});
        desktop::setAudioOutputProbe([] { return true; });
        m_messages.clear();
        desktop::setMessageHook([this](QWidget *, desktop::MessageKind kind, const QString &text) {
            m_messages.append({kind, text});
        });
    }
    void cleanup()
    {
        desktop::setProgramFolder({});
        desktop::setAudioOutputProbe({});
        desktop::setMessageHook({});
        TunePlayer::setOutput({});
    }

    void tuneRestartsAfterItsEndAndStopsWithTheWindow()
    {
        writeFile(m_dir.filePath(u"amunt.mid"_s), shortTune(96)); // half a second
        TunePlayer::setOutput({TunePlayer::OnDemand, {}});
        TValenciaForm tribute;
        QString error;
        QVERIFY2(tribute.startTune(desktop::dataFile(u"amunt.mid"_s), &error), qPrintable(error));
        TunePlayer &player = *tribute.player();
        QVERIFY(player.isPlaying());
        QVERIFY(tribute.timer()->isActive());
        QCOMPARE(tribute.timer()->interval(), 1000);

        // A tick before the end leaves the tune alone.
        player.render(400);
        QVERIFY(!player.atEnd());
        tick(tribute);
        QCOMPARE(player.restarts(), 0);

        // Once it is over, the next tick plays it again from the start.
        player.render(200);
        QVERIFY(player.atEnd());
        tick(tribute);
        QCOMPARE(player.restarts(), 1);
        QVERIFY(player.isPlaying());
        player.render(100);
        QVERIFY(!player.atEnd());
        player.render(1000);
        tick(tribute);
        QCOMPARE(player.restarts(), 2);
        QVERIFY(player.isPlaying());

        tribute.show();
        QTest::mouseClick(&tribute, Qt::LeftButton);
        QVERIFY(!tribute.isVisible());
        QVERIFY(!player.isOpen());
        QVERIFY(!tribute.timer()->isActive());
    }

    void closesOnAClickNotOnThePress()
    {
        TValenciaForm tribute;
        tribute.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tribute));
        auto *image = tribute.findChild<QLabel *>(u"Image1"_s);
        QVERIFY(image);
        QTest::mousePress(image, Qt::LeftButton);
        QVERIFY(tribute.isVisible());
        // Dragged off the window before the release: no click.
        QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(-10, -10));
        QVERIFY(tribute.isVisible());
        QTest::mouseClick(image, Qt::RightButton);
        QVERIFY(tribute.isVisible());
        QTest::mousePress(image, Qt::LeftButton);
        QTest::mouseRelease(image, Qt::LeftButton);
        QVERIFY(!tribute.isVisible());
        QCOMPARE(tribute.result(), int(QDialog::Accepted));
    }

    void longTuneIsNotRestartedEarly()
    {
        writeFile(m_dir.filePath(u"amunt.mid"_s), shortTune(96 * 8)); // four seconds
        TunePlayer::setOutput({TunePlayer::OnDemand, {}});
        TValenciaForm tribute;
        QString error;
        QVERIFY2(tribute.startTune(desktop::dataFile(u"amunt.mid"_s), &error), qPrintable(error));
        // Three ticks a second apart, all within the tune.
        for (int second = 1; second <= 3; ++second) {
            tribute.player()->render(1000);
            tick(tribute);
        }
        QCOMPARE(tribute.player()->restarts(), 0);
        tribute.player()->render(1100);
        tick(tribute);
        QCOMPARE(tribute.player()->restarts(), 1);
        tribute.reject(); // Escape or the window manager: the music stops all the same
        QVERIFY(!tribute.player()->isOpen());
    }

    void runTributeShoutsThenPlaysWhileOpen()
    {
        writeFile(m_dir.filePath(u"amunt.mid"_s), shortTune(96));
        QWidget owner;
        bool playing = false;
        bool stoppedOnClose = false;
        QTimer::singleShot(0, this, [&] {
            auto *tribute = qobject_cast<TValenciaForm *>(QApplication::activeModalWidget());
            QVERIFY(tribute);
            QCOMPARE(tribute->parentWidget(), &owner);
            playing = tribute->player()->isPlaying() && tribute->timer()->isActive();
            tribute->Image1Click();
            stoppedOnClose = !tribute->player()->isOpen();
        });
        runTribute(&owner);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].first, desktop::MessageKind::Plain);
        QCOMPARE(m_messages[0].second, u"AMUNT VALENCIA!!!!!!!!!!"_s);
        QVERIFY(playing);
        QVERIFY(stoppedOnClose);
    }

    void tuneThatCannotBePlayed_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("soundFont"); // a soundfont to play it with
        QTest::newRow("missing") << QByteArray() << false << true;
        QTest::newRow("not a MIDI file") << QByteArray("RIFF, but not music") << true << true;
        QTest::newRow("no soundfont") << shortTune(96) << true << false;
    }
    void tuneThatCannotBePlayed()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, present);
        QFETCH(bool, soundFont);
        if (present)
            writeFile(m_dir.filePath(u"amunt.mid"_s), contents);
        const QString missingFont = m_dir.filePath(u"none.sf2"_s);
        if (!soundFont)
            TunePlayer::setSoundFontCandidates({missingFont, m_dir.filePath(u"nothing.sf2"_s)});
        const auto restore = qScopeGuard([] { TunePlayer::setSoundFontCandidates({}); });
        bool windowShown = false;
        QTimer guard;
        connect(&guard, &QTimer::timeout, this, [&] {
            if (auto *modal = qobject_cast<TValenciaForm *>(QApplication::activeModalWidget())) {
                windowShown = true;
                modal->reject();
            }
        });
        guard.start(10);
        runTribute(nullptr);
        QVERIFY(!windowShown);
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_messages[0].second, tributeShout());
        QCOMPARE(m_messages[1].first, desktop::MessageKind::Error);
        // The message names what is missing: the tune, or the soundfont.
        QVERIFY2(m_messages[1].second.contains(soundFont ? u"amunt.mid"_s : missingFont),
                 qPrintable(m_messages[1].second));
    }

    void soundFontDefaultFirst()
    {
        // Debian's default General MIDI soundfont comes first, the fixed one after it.
        const QStringList candidates = TunePlayer::soundFontCandidates();
        QCOMPARE(candidates.value(0), u"/usr/share/sounds/sf2/default-GM.sf2"_s);
        QVERIFY(candidates.contains(u"/usr/share/sounds/sf2/TimGM6mb.sf2"_s));
        const QString present = m_dir.filePath(u"second.sf2"_s);
        writeFile(present, "not read here");
        TunePlayer::setSoundFontCandidates({m_dir.filePath(u"first.sf2"_s), present});
        QCOMPARE(TunePlayer::soundFont(), present);
        TunePlayer::setSoundFontCandidates({});
    }

    void silentWithoutAnAudioOutput()
    {
        desktop::setAudioOutputProbe([] { return false; });
        // Not even opened: a missing tune goes unnoticed.
        bool opened = true;
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            auto *tribute = qobject_cast<TValenciaForm *>(QApplication::activeModalWidget());
            QVERIFY(tribute);
            shown = true;
            opened = tribute->player()->isOpen() || tribute->timer()->isActive();
            tribute->Image1Click();
        });
        runTribute(nullptr);
        QVERIFY(shown);
        QVERIFY(!opened);
        QCOMPARE(m_messages.size(), 1);
    }

private:
    // One tick of the tribute window's one-second timer, now.
    static void tick(TValenciaForm &tribute)
    {
        QVERIFY(tribute.timer()->isActive());
        QVERIFY(QMetaObject::invokeMethod(tribute.timer(), "timeout", Qt::DirectConnection));
    }

    QTemporaryDir m_dir;
    QList<QPair<desktop::MessageKind, QString>> m_messages;
};

QTEST_MAIN(TestTribute)
#include "test_tribute.moc"
