#include "persistence/inidocument.h"

// SimpleIni's UTF conversion helpers are not packaged; the texts are UTF-8 bytes either way.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <string>

namespace pronosto {

struct IniDocument::Private
{
    CSimpleIniA ini;

    Private()
    {
        // The first of repeated keys wins, as with the system's own INI reader.
        ini.SetMultiKey(true);
        // Lines without "=" in other sections are kept (read as keys with an empty value).
        ini.SetAllowKeyOnly(true);
        ini.SetSpaces(false);
    }
};

IniDocument::IniDocument()
    : d(std::make_unique<Private>())
{
}

IniDocument::~IniDocument() = default;

bool IniDocument::load(const QByteArray &bytes)
{
    d->ini.Reset();
    if (d->ini.LoadData(bytes.constData(), static_cast<size_t>(bytes.size())) < 0) {
        d->ini.Reset();
        return false;
    }
    return true;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    const QByteArray s = section.toUtf8();
    const QByteArray k = key.toUtf8();
    const char *v = d->ini.GetValue(s.constData(), k.constData(), nullptr);
    if (!v)
        return std::nullopt;
    return QString::fromUtf8(v);
}

QString IniDocument::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

void IniDocument::eraseSection(const QString &section)
{
    d->ini.Delete(section.toUtf8().constData(), nullptr);
}

void IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    d->ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(), value.toUtf8().constData());
}

QByteArray IniDocument::toBytes() const
{
    std::string text;
    // Every entry is written "key=value", an empty value included.
    d->ini.SetAllowKeyOnly(false);
    d->ini.Save(text);
    d->ini.SetAllowKeyOnly(true);
    // SimpleIni separates sections by a blank line; the file keeps one entry a line throughout.
    QByteArray out;
    out.reserve(static_cast<qsizetype>(text.size()));
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            out.append(text.data() + start, static_cast<qsizetype>(end - start)).append('\n');
        start = end + 1;
    }
    return out;
}

} // namespace pronosto
