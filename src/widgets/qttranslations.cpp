// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/qttranslations.h"

#include "lang/languagetables.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace pronosto::desktop {

namespace {

struct State
{
    int language = lang::English;
    bool translated = true;
    QString folder;
    std::unique_ptr<QTranslator> translator;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

bool useQtTranslations(int language)
{
    State &s = state();
    language = lang::languageColumn(language);
    if (language == s.language && (s.translator || language == lang::English))
        return s.translated; // ApplyLanguage runs several times with the same language
    if (s.translator) {
        QCoreApplication::removeTranslator(s.translator.get());
        s.translator.reset();
    }
    s.language = language;
    s.translated = language == lang::English;
    if (language == lang::English)
        return true;
    auto translator = std::make_unique<QTranslator>();
    const QString name = language == lang::Spanish ? u"qtbase_es"_s : u"qtbase_fr"_s;
    if (translator->load(name, qtTranslationsFolder()) && QCoreApplication::installTranslator(translator.get())) {
        s.translator = std::move(translator);
        s.translated = true;
    }
    return s.translated;
}

int qtTextsLanguage()
{
    return state().language;
}

bool qtTextsTranslated()
{
    return state().translated;
}

void setQtTranslationsFolder(const QString &folder)
{
    state().folder = folder;
}

QString qtTranslationsFolder()
{
    const QString &folder = state().folder;
    return folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
}

} // namespace pronosto::desktop
