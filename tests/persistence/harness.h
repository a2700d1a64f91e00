// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/kickoff.h"
#include "lang/preferences.h"
#include "lang/translator.h"
#include "model/tournament.h"
#include "persistence/resultsfile.h"

#include <QFile>
#include <QLocale>
#include <QString>

// One program state without a window: the model, the preferences, the language with a recorded
// view of the captions, and the results file.
struct Harness
{
    pronosto::Tournament tournament;
    pronosto::Preferences preferences;
    pronosto::lang::RecordingLanguageView view;
    pronosto::lang::Translator translator{preferences, tournament, view,
                                          pronosto::lang::DateTimeForms(QLocale::c())};
    pronosto::ResultsFile file{translator};

    explicit Harness(const QString &path = QString())
    {
        file.setPath(path);
        file.setLocale(QLocale::c());
    }
};

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
