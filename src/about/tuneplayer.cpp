// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/tuneplayer.h"

#include "about/aboutconfig.h"

#include <QByteArray>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>

#include <fluidsynth.h>

using namespace Qt::StringLiterals;

namespace pronosto {

namespace {

TunePlayer::Output &outputSetting()
{
    static TunePlayer::Output output;
    return output;
}

// FluidSynth reports its failures through its log; while a tune is being opened the last error
// is kept, so the user sees why rather than a bare "failed".
QString &lastFluidError()
{
    static QString text;
    return text;
}

void keepFluidError(int, const char *message, void *)
{
    lastFluidError() = QString::fromUtf8(message);
}

class ErrorCapture
{
public:
    ErrorCapture()
    {
        lastFluidError().clear();
        fluid_set_log_function(FLUID_PANIC, keepFluidError, nullptr);
        fluid_set_log_function(FLUID_ERR, keepFluidError, nullptr);
    }
    ~ErrorCapture()
    {
        fluid_set_log_function(FLUID_PANIC, fluid_default_log_function, nullptr);
        fluid_set_log_function(FLUID_ERR, fluid_default_log_function, nullptr);
    }
    QString reason(const QString &fallback) const
    {
        return lastFluidError().isEmpty() ? fallback : fallback + u" ("_s + lastFluidError() + u')';
    }
};

} // namespace

void TunePlayer::setOutput(const Output &output)
{
    outputSetting() = output;
}

TunePlayer::Output TunePlayer::output()
{
    return outputSetting();
}

namespace {

QStringList &soundFontOverride()
{
    static QStringList candidates;
    return candidates;
}

} // namespace

QStringList TunePlayer::soundFontCandidates()
{
    if (!soundFontOverride().isEmpty())
        return soundFontOverride();
    QStringList candidates{QString::fromUtf8(PRONOSTO_DEFAULT_SOUNDFONT), QString::fromUtf8(PRONOSTO_SOUNDFONT)};
    candidates.removeDuplicates();
    return candidates;
}

void TunePlayer::setSoundFontCandidates(const QStringList &candidates)
{
    soundFontOverride() = candidates;
}

QString TunePlayer::soundFont()
{
    const QStringList candidates = soundFontCandidates();
    for (const QString &candidate : candidates)
        if (QFileInfo(candidate).isFile())
            return candidate;
    return candidates.value(0);
}

TunePlayer::~TunePlayer()
{
    close();
}

bool TunePlayer::open(const QString &midiFile, QString *error)
{
    close();
    ErrorCapture capture;
    auto fail = [&](const QString &text) {
        if (error)
            *error = capture.reason(text);
        close();
        return false;
    };

    const QByteArray midiPath = QFile::encodeName(midiFile);
    if (!QFileInfo(midiFile).isReadable())
        return fail(u"Cannot open the tune \"%1\"."_s.arg(midiFile));
    // The player accepts any file and fails later, silently; only a MIDI file goes in.
    if (!fluid_is_midifile(midiPath.constData()))
        return fail(u"\"%1\" is not a MIDI file."_s.arg(midiFile));

    m_settings = new_fluid_settings();
    if (!m_settings)
        return fail(u"The MIDI synthesizer cannot be started."_s);
    // Locking memory needs privileges a desktop program does not have; asking only warns.
    fluid_settings_setint(m_settings, "synth.lock-memory", 0);
    m_synth = new_fluid_synth(m_settings);
    if (!m_synth)
        return fail(u"The MIDI synthesizer cannot be started."_s);
    const QString font = soundFont();
    // FluidSynth is not asked about a file that is not there: it would only log a warning.
    if (!QFileInfo(font).isFile()
        || fluid_synth_sfload(m_synth, QFile::encodeName(font).constData(), 1) == FLUID_FAILED)
        return fail(u"The soundfont \"%1\" cannot be loaded."_s.arg(font));

    const Output out = outputSetting();
    const bool onDemand = out.driver == OnDemand;
    if (onDemand) {
        // The player keeps time by the samples synthesized, not by the clock.
        fluid_settings_setstr(m_settings, "player.timing-source", "sample");
    } else if (!out.driver.isEmpty()) {
        fluid_settings_setstr(m_settings, "audio.driver", out.driver.toUtf8().constData());
        if (!out.file.isEmpty())
            fluid_settings_setstr(m_settings, "audio.file.name", QFile::encodeName(out.file).constData());
        m_driver = new_fluid_audio_driver(m_settings, m_synth);
    } else {
        // The desktop's sound server first; FluidSynth's own default (ALSA) otherwise.
        char *fallback = nullptr;
        fluid_settings_dupstr(m_settings, "audio.driver", &fallback);
        const QByteArray defaultDriver(fallback ? fallback : "alsa");
        fluid_free(fallback);
        for (const QByteArray &driver : {QByteArray("pulseaudio"), defaultDriver}) {
            if (fluid_settings_setstr(m_settings, "audio.driver", driver.constData()) == FLUID_FAILED)
                continue;
            m_driver = new_fluid_audio_driver(m_settings, m_synth);
            if (m_driver)
                break;
        }
    }
    if (!m_driver && !onDemand)
        return fail(u"No sound device can play the tune."_s);

    m_player = new_fluid_player(m_synth);
    if (!m_player || fluid_player_add(m_player, midiPath.constData()) == FLUID_FAILED)
        return fail(u"The tune \"%1\" cannot be played."_s.arg(midiFile));
    m_restarts = 0;
    return true;
}

void TunePlayer::play()
{
    if (m_player)
        fluid_player_play(m_player);
}

bool TunePlayer::isPlaying() const
{
    return m_player && fluid_player_get_status(m_player) == FLUID_PLAYER_PLAYING;
}

bool TunePlayer::atEnd() const
{
    if (!m_player)
        return false;
    if (fluid_player_get_status(m_player) == FLUID_PLAYER_DONE)
        return true;
    // The player keeps counting for a few seconds after the last note; the tune is over when the
    // position has reached its length.
    const int total = fluid_player_get_total_ticks(m_player);
    return total > 0 && fluid_player_get_current_tick(m_player) >= total;
}

void TunePlayer::restart()
{
    if (!m_player)
        return;
    fluid_player_seek(m_player, 0);
    if (fluid_player_get_status(m_player) != FLUID_PLAYER_PLAYING)
        fluid_player_play(m_player);
    ++m_restarts;
}

void TunePlayer::render(int milliseconds)
{
    if (!m_synth || m_driver)
        return;
    double rate = 44100.0;
    fluid_settings_getnum(m_settings, "synth.sample-rate", &rate);
    std::array<float, 2 * 64> scratch{};
    for (long long frames = std::llround(rate * milliseconds / 1000.0); frames > 0; frames -= 64) {
        const int n = static_cast<int>(std::min<long long>(frames, 64));
        fluid_synth_write_float(m_synth, n, scratch.data(), 0, 2, scratch.data(), 1, 2);
    }
}

void TunePlayer::close()
{
    if (m_player)
        fluid_player_stop(m_player);
    if (m_synth)
        fluid_synth_all_sounds_off(m_synth, -1);
    // The driver's thread calls into the synthesizer, so it goes first.
    if (m_driver)
        delete_fluid_audio_driver(m_driver);
    if (m_player)
        delete_fluid_player(m_player);
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
    m_driver = nullptr;
    m_player = nullptr;
    m_synth = nullptr;
    m_settings = nullptr;
}

} // namespace pronosto
