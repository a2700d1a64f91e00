// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace pronosto {

// An INI text held in memory: sections in square brackets, one "key=value" a line.
//
// Reading, line by line (LF, CR LF or CR alone end a line; a NUL is an ordinary character):
// - a blank line means nothing;
// - a line starting with ";" or "#" is a comment;
// - "[name]" starts a section (blanks around the name are dropped, text after "]" is ignored);
// - "key=value" is an entry; blanks around the key and the value are dropped;
// - any other line (such as "[NOTES" without its bracket) is not understood: it is skipped and the
//   lines after it stay in the section they were in.
// Section and key names match without regard to ASCII letter case; the first of repeated keys
// wins, and a repeated section continues the first one. Sections the program does not know keep
// their entries, comments and lines not understood, in order, so saving twice writes the same
// bytes. Texts are UTF-8 on disk; a leading byte-order mark is skipped.
class IniDocument
{
public:
    // A line that reading does not take in: one that is not understood, or an entry whose key its
    // section has given already (the first one wins).
    struct Stray
    {
        int line = 0;       // counting from 1
        QByteArray section; // the section it stands in, as first written; empty before the first
        QByteArray text;    // the line as it stands
        bool repeatedKey = false;
    };
    // An entry as read, with where it stands.
    struct Entry
    {
        QByteArray key;
        QByteArray value;
        int line = 0;
    };

    // Replaces the content.
    void load(const QByteArray &bytes);

    // A section or key name as names are matched: ASCII letters in lower case, other bytes as they are.
    static QByteArray folded(QByteArrayView name);

    // What the last load could not take in, in the order of the file.
    const std::vector<Stray> &strays() const { return m_strays; }
    // The entries of a section in the order of the file (a repeated key each time it stands).
    std::vector<Entry> entries(const QString &section) const;
    bool hasSection(const QString &section) const;

    // The first value of the key, or nothing when the section or the key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key, const QString &defaultValue) const;

    // Removes the section with every line in it, known or not.
    void eraseSection(const QString &section);
    // Adds the entry at the end of its section; a new section goes to the end of the document.
    void setValue(const QString &section, const QString &key, const QString &value);

    // Lines before the first section as they were, then each section: "[name]", its entries as
    // "key=value" and its other lines as they were. LF line ends, no blank lines.
    QByteArray toBytes() const;

private:
    struct Line
    {
        QByteArray key; // empty: a comment or a line not understood, kept in `text`
        QByteArray text;
        int number = 0; // the line's number in the file read; 0 for one set since
    };
    struct Section
    {
        QByteArray name;        // as first written
        bool hasHeader = false; // false only for the lines before the first section
        std::vector<Line> lines;
        QHash<QByteArray, size_t> firstOfKey; // folded key -> its first line
    };

    Section *find(const QByteArray &name);
    const Section *find(const QByteArray &name) const;
    const Section *find(QStringView name) const;
    Section &sectionFor(const QByteArray &name);
    static void addLine(Section &section, Line line);
    void reindex();

    std::vector<Section> m_sections;
    QHash<QByteArray, size_t> m_sectionIndex; // folded name -> index in m_sections
    std::vector<Stray> m_strays;
};

} // namespace pronosto
