// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editions/edition.h"
#include "editions/packed.h"

#include <QFileInfo>
#include <QResource>

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pronosto::editions {

namespace {

QStringList editionFiles(const QString &folder)
{
    const QDir dir(folder);
    QStringList files;
    for (const QString &name : dir.entryList({u"*.json"_s}, QDir::Files | QDir::Readable, QDir::Name))
        files << dir.filePath(name);
    return files;
}

// A built-in edition: its packed form when there is a good one, else its JSON file.
ReadResult readBuiltIn(const QString &path)
{
    // Read where the resource lies, without a copy: the packed files are built in uncompressed
    // (CMakeLists.txt), and would a compressed one ever be there, it is uncompressed first.
    const QResource packed(u":/editions/packed/"_s + QFileInfo(path).completeBaseName() + u".bin"_s);
    if (packed.isValid()) {
        const QByteArray bytes = packed.compressionAlgorithm() == QResource::NoCompression
                                     ? QByteArray::fromRawData(reinterpret_cast<const char *>(packed.data()),
                                                               packed.size())
                                     : packed.uncompressedData();
        if (std::optional<Edition> edition = unpackEdition(bytes))
            return {std::move(edition), {}};
    }
    return readEditionFile(path);
}

} // namespace

QString userEditionsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/editions"_s;
}

Catalogue loadCatalogue()
{
    return loadCatalogue(userEditionsFolder());
}

Catalogue loadCatalogue(const QString &userFolder)
{
    Catalogue catalogue;
    // The built-in files are checked by the tests; were one ever bad, it is reported all the same.
    for (const QString &path : editionFiles(u":/editions"_s)) {
        ReadResult read = readBuiltIn(path);
        if (read.edition)
            catalogue.editions.append(std::move(*read.edition));
        else
            catalogue.errors << read.error;
    }
    const qsizetype builtIn = catalogue.editions.size();
    if (!userFolder.isEmpty()) {
        for (const QString &path : editionFiles(userFolder)) {
            ReadResult read = readEditionFile(path);
            if (!read.edition) {
                catalogue.errors << read.error;
                continue;
            }
            const int id = read.edition->id;
            const auto same = std::find_if(catalogue.editions.begin(), catalogue.editions.end(),
                                           [id](const Edition &e) { return e.id == id; });
            if (same != catalogue.editions.end()) {
                catalogue.errors << path + u": edition %1 is already %2; this file is left out"_s.arg(id).arg(
                                               same - catalogue.editions.begin() < builtIn
                                                   ? u"built in"_s
                                                   : u"given by another file of the folder"_s);
                continue;
            }
            catalogue.editions.append(std::move(*read.edition));
        }
    }
    std::stable_sort(catalogue.editions.begin(), catalogue.editions.end(),
                     [](const Edition &a, const Edition &b) { return a.id < b.id; });
    return catalogue;
}

Catalogue loadCatalogue(int id)
{
    if (id > 0) {
        // A built-in edition is in the file named after its year; a user file cannot stand in for
        // it, so no other file needs reading.
        ReadResult read = QFileInfo::exists(u":/editions/%1.json"_s.arg(id))
                              ? readBuiltIn(u":/editions/%1.json"_s.arg(id))
                              : ReadResult();
        if (read.edition && read.edition->id == id)
            return {{std::move(*read.edition)}, {}};
    }
    return loadCatalogue();
}

} // namespace pronosto::editions
