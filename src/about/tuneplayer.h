// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_audio_driver_t;

namespace pronosto {

// Plays a MIDI file through FluidSynth with the General MIDI soundfont. The tribute window
// drives it: open, play, and once a second rewind when the tune has reached its end.
class TunePlayer
{
public:
    // Where the sound goes. An empty driver tries the desktop's sound server, then FluidSynth's
    // own default; the "file" driver renders in real time into `file`. With OnDemand no driver
    // runs at all: the tune advances only as far as render() synthesizes it, so a test decides
    // how much of it has played without waiting for it.
    struct Output
    {
        QString driver;
        QString file;
    };
    static inline const QString OnDemand = QStringLiteral("on demand");
    static void setOutput(const Output &output);
    static Output output();

    // The soundfont: the first that exists of the system's default General MIDI soundfont
    // (Debian's default-GM.sf2 alternative) and the build setting (TimGM6mb by default); the first
    // candidate when none exists, so the failure names it.
    static QString soundFont();
    static QStringList soundFontCandidates();
    // Tests replace the candidates; an empty list restores them.
    static void setSoundFontCandidates(const QStringList &candidates);

    TunePlayer() = default;
    ~TunePlayer();
    TunePlayer(const TunePlayer &) = delete;
    TunePlayer &operator=(const TunePlayer &) = delete;

    // Loads the tune and prepares the synthesizer and the sound output; on failure returns false
    // with the reason and holds nothing.
    bool open(const QString &midiFile, QString *error);
    bool isOpen() const { return m_player != nullptr; }
    void play();
    bool isPlaying() const;
    // True once the whole tune has been played.
    bool atEnd() const;
    // Plays the tune again from its start.
    void restart();
    // With the OnDemand output: synthesizes the next `milliseconds` of sound (and drops it).
    void render(int milliseconds);
    int restarts() const { return m_restarts; }
    // Silences the synthesizer at once and releases everything.
    void close();

private:
    _fluid_hashtable_t *m_settings = nullptr;
    _fluid_synth_t *m_synth = nullptr;
    _fluid_player_t *m_player = nullptr;
    _fluid_audio_driver_t *m_driver = nullptr;
    int m_restarts = 0;
};

} // namespace pronosto
