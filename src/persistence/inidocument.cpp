// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persistence/inidocument.h"

#include <QByteArrayView>
#include <QVarLengthArray>

namespace pronosto {

namespace {

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

char foldedByte(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A name to look up, folded, in `buffer` when it is short and ASCII (as the program's own names
// are), so that a lookup allocates nothing; the bytes it refers to live as long as `buffer`.
using NameBuffer = QVarLengthArray<char, 64>;

QByteArray lookupName(QStringView name, NameBuffer &buffer)
{
    buffer.resize(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80)
            return IniDocument::folded(name.toUtf8());
        buffer[i] = foldedByte(static_cast<char>(c));
    }
    return QByteArray::fromRawData(buffer.constData(), buffer.size());
}

QByteArray lookupName(QByteArrayView name, NameBuffer &buffer)
{
    buffer.resize(name.size());
    for (qsizetype i = 0; i < name.size(); ++i)
        buffer[i] = foldedByte(name[i]);
    return QByteArray::fromRawData(buffer.constData(), buffer.size());
}

} // namespace

// Names match without regard to ASCII letter case only: other bytes (UTF-8 sequences) as they are.
QByteArray IniDocument::folded(QByteArrayView name)
{
    QByteArray out(name.data(), name.size());
    for (char &c : out)
        c = foldedByte(c);
    return out;
}

IniDocument::Section *IniDocument::find(const QByteArray &name)
{
    NameBuffer buffer;
    const auto it = m_sectionIndex.constFind(lookupName(QByteArrayView(name), buffer));
    return it == m_sectionIndex.cend() ? nullptr : &m_sections[*it];
}

const IniDocument::Section *IniDocument::find(const QByteArray &name) const
{
    NameBuffer buffer;
    const auto it = m_sectionIndex.constFind(lookupName(QByteArrayView(name), buffer));
    return it == m_sectionIndex.cend() ? nullptr : &m_sections[*it];
}

const IniDocument::Section *IniDocument::find(QStringView name) const
{
    NameBuffer buffer;
    const auto it = m_sectionIndex.constFind(lookupName(name, buffer));
    return it == m_sectionIndex.cend() ? nullptr : &m_sections[*it];
}

IniDocument::Section &IniDocument::sectionFor(const QByteArray &name)
{
    if (Section *section = find(name))
        return *section;
    m_sectionIndex.insert(folded(name), m_sections.size());
    Section &section = m_sections.emplace_back();
    section.name = name;
    section.hasHeader = true;
    return section;
}

void IniDocument::addLine(Section &section, Line line)
{
    if (!line.key.isEmpty()) {
        const QByteArray key = folded(line.key);
        if (!section.firstOfKey.contains(key))
            section.firstOfKey.insert(key, section.lines.size());
    }
    section.lines.push_back(std::move(line));
}

void IniDocument::reindex()
{
    m_sectionIndex.clear();
    for (size_t i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].hasHeader)
            m_sectionIndex.insert(folded(m_sections[i].name), i);
    }
}

void IniDocument::load(const QByteArray &bytes)
{
    m_sections.clear();
    m_sectionIndex.clear();
    m_strays.clear();
    m_sections.emplace_back(); // the lines before the first section
    size_t current = 0;

    const QByteArrayView all(bytes);
    qsizetype pos = all.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    int number = 0;
    while (pos < all.size()) {
        ++number;
        qsizetype end = pos;
        while (end < all.size() && all[end] != '\n' && all[end] != '\r')
            ++end;
        const QByteArrayView line = all.sliced(pos, end - pos);
        pos = end + ((end + 1 < all.size() && all[end] == '\r' && all[end + 1] == '\n') ? 2 : 1);

        const QByteArrayView text = trimmed(line);
        if (text.isEmpty())
            continue;
        if (text.front() == '[') {
            const qsizetype close = text.indexOf(']');
            const QByteArrayView name = close > 0 ? trimmed(text.sliced(1, close - 1)) : QByteArrayView();
            if (!name.isEmpty()) {
                sectionFor(name.toByteArray());
                current = m_sectionIndex.value(folded(name));
                continue;
            }
        } else if (text.front() != ';' && text.front() != '#') {
            const qsizetype equals = text.indexOf('=');
            if (equals > 0) {
                Section &section = m_sections[current];
                Line entry{trimmed(text.first(equals)).toByteArray(), trimmed(text.sliced(equals + 1)).toByteArray(),
                           number};
                NameBuffer buffer;
                if (section.firstOfKey.contains(lookupName(QByteArrayView(entry.key), buffer)))
                    m_strays.push_back({number, section.name, line.toByteArray(), true});
                addLine(section, std::move(entry));
                continue;
            }
        }
        // A comment, or a line not understood: kept as it is, in the section it stands in.
        if (text.front() != ';' && text.front() != '#')
            m_strays.push_back({number, m_sections[current].name, line.toByteArray(), false});
        addLine(m_sections[current], Line{QByteArray(), line.toByteArray(), number});
    }
}

std::vector<IniDocument::Entry> IniDocument::entries(const QString &section) const
{
    std::vector<Entry> out;
    if (const Section *s = find(QStringView(section))) {
        for (const Line &line : s->lines) {
            if (!line.key.isEmpty())
                out.push_back({line.key, line.text, line.number});
        }
    }
    return out;
}

bool IniDocument::hasSection(const QString &section) const
{
    return find(QStringView(section)) != nullptr;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    const Section *s = find(QStringView(section));
    if (!s)
        return std::nullopt;
    NameBuffer buffer;
    const auto it = s->firstOfKey.constFind(lookupName(QStringView(key), buffer));
    if (it == s->firstOfKey.cend())
        return std::nullopt;
    return QString::fromUtf8(s->lines[*it].text);
}

QString IniDocument::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

void IniDocument::eraseSection(const QString &section)
{
    const auto it = m_sectionIndex.constFind(folded(section.toUtf8()));
    if (it == m_sectionIndex.cend())
        return;
    m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(*it));
    reindex();
}

void IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    if (m_sections.empty())
        m_sections.emplace_back();
    addLine(sectionFor(section.toUtf8()), Line{key.toUtf8(), value.toUtf8()});
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    for (const Section &section : m_sections) {
        if (section.hasHeader)
            out += '[' + section.name + "]\n";
        for (const Line &line : section.lines) {
            if (line.key.isEmpty())
                out += line.text + '\n';
            else
                out += line.key + '=' + line.text + '\n';
        }
    }
    // A kept line that starts with a byte-order mark would lose it to the next reading, which
    // skips one at the start of the file: give that reading a mark of its own to skip.
    if (out.startsWith(ByteOrderMark))
        out.prepend(ByteOrderMark);
    return out;
}

} // namespace pronosto
