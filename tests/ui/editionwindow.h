// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "uitestsupport.h"

#include "persistence/editionresults.h"
#include "ui/comparecolours.h"
#include "ui/editionform.h"
#include "ui/scoreedit.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace pronosto::ui::testing {

// An edition window on a results file of its own, in a folder of its own, answered by a script.
struct EditionWindow
{
    QTemporaryDir dir;
    std::shared_ptr<ScriptedPrompter> prompter = std::make_shared<ScriptedPrompter>();
    QString path;
    std::unique_ptr<EditionForm> form;

    // A new file of these boxes, in a language.
    EditionWindow(const editions::Edition &edition, const EditionBoxes &boxes, int language = 0)
        : path(dir.filePath(QStringLiteral("prediction.ini")))
    {
        QFile file(path);
        const QByteArray content = results::editionFileContent(edition, boxes, {language});
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        file.close();
        open(edition);
    }
    // A file there is.
    EditionWindow(const editions::Edition &edition, const QString &existing)
        : path(existing)
    {
        open(edition);
    }
    template<typename W>
    W *find(const QString &name) const
    {
        W *w = form->findChild<W *>(name);
        if (!w)
            qFatal("no %s", qUtf8Printable(name));
        return w;
    }
    void trigger(const QString &action) const { find<QAction>(action)->trigger(); }
    void type(const QString &box, const QString &keys) const
    {
        auto *edit = find<ScoreEdit>(box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }
    // The comparison's total at the menu bar's end.
    QString status() const { return find<QLabel>(QStringLiteral("CompareStatusLbl"))->text(); }
    // Whether a match's two score boxes show the comparison's colours for `grade` (the palette's
    // own for a match not compared).
    bool coloured(int match, scoring::Grade grade) const
    {
        const CompareColours expected = compareColours(QPalette(), grade);
        const QColor base = expected.background.isValid() ? expected.background : QPalette().color(QPalette::Base);
        for (int side = 1; side <= 2; ++side) {
            const QPalette p =
                find<ScoreEdit>(QStringLiteral("Match%1Score%2").arg(match).arg(side))->palette();
            if (p.color(QPalette::Active, QPalette::Base) != base)
                return false;
            if (expected.text.isValid() && p.color(QPalette::Active, QPalette::Text) != expected.text)
                return false;
        }
        return true;
    }
    QString boxHint(int match) const { return find<ScoreEdit>(QStringLiteral("Match%1Score1").arg(match))->toolTip(); }
    QString matchHint(int match) const { return find<QWidget>(QStringLiteral("Match%1").arg(match))->toolTip(); }

private:
    void open(const editions::Edition &edition)
    {
        form = std::make_unique<EditionForm>(path, results::readEditionResults(path, {edition}), prompter);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
    }
};

} // namespace pronosto::ui::testing
