// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editions/webaddress.h"

#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pronosto::editions {

namespace {

// Longer than any page address a browser keeps.
constexpr qsizetype MaxAddressLength = 2048;

} // namespace

bool isWebAddress(const QString &address)
{
    if (address.isEmpty() || address.size() > MaxAddressLength)
        return false;
    // QUrl's tolerant parsing would quietly mend these; an address with them is not one as given.
    if (std::any_of(address.begin(), address.end(),
                    [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control || c == u'\\'; }))
        return false;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme();
    if (scheme != u"https"_s && scheme != u"http"_s)
        return false;
    // "https:example.org" or "https:///x" have no host; the scheme must be followed by "//".
    if (url.host().isEmpty() || !address.mid(scheme.size()).startsWith(u"://"_s))
        return false;
    return url.userInfo().isEmpty();
}

} // namespace pronosto::editions
