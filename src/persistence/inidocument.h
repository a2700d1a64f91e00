#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace pronosto {

// An INI text held in memory: sections in square brackets, one "key=value" a line. Section and
// key names match without regard to ASCII letter case; values are trimmed. Sections the program
// does not know survive a round trip untouched. Texts are UTF-8 on disk.
class IniDocument
{
public:
    IniDocument();
    ~IniDocument();
    IniDocument(const IniDocument &) = delete;
    IniDocument &operator=(const IniDocument &) = delete;

    // Replaces the content; false if the bytes cannot be parsed at all (the document is then empty).
    bool load(const QByteArray &bytes);

    // The first value of the key, or nothing when the section or the key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key, const QString &defaultValue) const;

    // Removes the section with every entry in it, known or not.
    void eraseSection(const QString &section);
    // Adds the entry; a new section goes to the end of the document.
    void setValue(const QString &section, const QString &key, const QString &value);

    // "key=value" lines, sections in document order, LF line ends, no blank lines.
    QByteArray toBytes() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace pronosto
