// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editionlinks.h"

#include "editions/webaddress.h"
#include "lang/editionvenuetexts.h"
#include "model/editiontournament.h"
#include "outputs/printable.h"
#include "ui/editionvenues.h"
#include "ui/prompter.h"
#include "widgets/desktop.h"
#include "widgets/windowparts.h"

#include <QCollator>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

namespace {

// The most of an address an error box shows.
constexpr qsizetype ShownAddressLength = 200;

// A flag name from an edition's file names a menu picture of the program, nothing else.
QString flagPath(const QString &name)
{
    // A name such as "br" becomes ":/pictures/menu/br.png"; one with a slash, a dot or a capital
    // letter gives an empty string, which fillLinksMenu turns into an item without a picture.
    static const QRegularExpression plain(u"^[a-z0-9_]{1,64}$"_s);
    return plain.match(name).hasMatch() ? u":/pictures/menu/"_s + name + u".png"_s : QString();
}

void openFederation(QWidget *window, const editions::Team &team, int language, Prompter &prompter)
{
    // The address is judged at the click and not when the menu is filled: fillLinksMenu lists each
    // team with a non-empty address, so an unusable one still has its item and is explained here.
    if (!editions::isWebAddress(team.federation)) {
        // Cut first, then made printable, so a very long address costs no more than its first 200
        // characters. An address of exactly 200 gets no ellipsis; one of 201 does.
        QString shown = outputs::printableText(team.federation.left(ShownAddressLength));
        if (team.federation.size() > ShownAddressLength)
            shown += QChar(0x2026);
        // Both values go into a single arg() call, which replaces in one pass: a "%2" inside a
        // team's name stays plain text.
        prompter.showError(window, lang::EditionLinkRefusedText.text(lang::languageColumn(language))
                                       .arg(outputs::printableText(team.name.in(language)), shown));
        return;
    }
    desktop::OpenInBrowser(team.federation, window, desktop::Pointer::Busy);
}

void fillLinksMenu(QMenu *menu, QWidget *window, const EditionTournament &tournament, int language,
                   const std::function<int()> &languageNow, const std::shared_ptr<Prompter> &prompter, bool icons)
{
    // Clearing deletes the menu's own items and their connections with them, so filling again and
    // again never leaves two handlers for one team.
    menu->clear();
    const editions::Edition &edition = tournament.edition();
    QList<int> teams;
    for (int t = 0; t < int(edition.teams.size()); ++t) {
        if (!edition.teams[t].federation.isEmpty())
            teams << t;
    }
    if (teams.isEmpty()) {
        QAction *none = menu->addAction(lang::EditionNoLinksText.text(lang::languageColumn(language)));
        none->setObjectName(u"EditionNoLinks"_s);
        none->setEnabled(false);
        return;
    }
    const int column = lang::languageColumn(language);
    QCollator collator(QLocale(column == lang::Spanish ? QLocale::Spanish
                               : column == lang::French ? QLocale::French
                                                        : QLocale::English));
    // Sorting moves only the indexes, so each still points into edition.teams. Names that compare
    // equal keep the file's order.
    std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) {
        return collator.compare(edition.teams[a].name.in(language), edition.teams[b].name.in(language)) < 0;
    });
    QSet<QChar> taken;
    for (const int t : std::as_const(teams)) {
        const editions::Team &team = edition.teams[t];
        const QString path = icons ? flagPath(team.flag) : QString();
        QAction *item = menu->addAction(path.isEmpty() ? QIcon() : pictureIcon(path),
                                        captionWithAccessKey(outputs::printableText(team.name.in(language)), taken));
        item->setObjectName(u"EditionLink_"_s + team.id);
        item->setData(t);
        item->setToolTip(outputs::printableText(team.federation.left(ShownAddressLength)));
        // The tournament is held by reference and must outlive the items; the prompter is shared
        // and so kept alive. The language is asked for at the click, for the error text.
        QObject::connect(item, &QAction::triggered, window, [window, &tournament, t, languageNow, prompter] {
            openFederation(window, tournament.edition().teams[t], languageNow(), *prompter);
        });
    }
    menu->setToolTipsVisible(true);
}

} // namespace

QMenu *addEditionLinksMenu(QMenu *parent, QWidget *window, const EditionTournament &tournament,
                           std::function<int()> language, std::shared_ptr<Prompter> prompter)
{
    QMenu *menu = parent->addMenu(QString());
    menu->setObjectName(u"EditionLinksMenu"_s);
    menu->menuAction()->setObjectName(u"EditionLinksMenu"_s);
    // Made again each time the menu opens, in the window's language then.
    fillLinksMenu(menu, window, tournament, language(), language, prompter, false);
    // The signal comes before the menu is displayed, so the user sees the new items. Only this
    // filling loads pictures; the first one, above, goes without.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, window, &tournament, language, prompter] {
        fillLinksMenu(menu, window, tournament, language(), language, prompter, true);
    });
    return menu;
}

} // namespace pronosto::ui
