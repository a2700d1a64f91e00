// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build step: checks a shipped edition file as the program does and writes its packed form.
// A shipped file with an error stops the build with that error.

#include "editions/edition.h"
#include "editions/packed.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: editionpack EDITION.json OUTPUT\n");
        return 2;
    }
    const pronosto::editions::ReadResult read = pronosto::editions::readEditionFile(args[1]);
    if (!read.edition) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(read.error));
        return 2;
    }
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(pronosto::editions::packEdition(*read.edition)) < 0
        || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(args[2]), qUtf8Printable(out.errorString()));
        return 2;
    }
    return 0;
}
