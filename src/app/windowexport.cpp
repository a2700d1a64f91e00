// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window part's entry point for the commands that draw: the report as a PDF document and the
// picture of the tournament. They show no window and need no display.

#include "app/commandline.h"
#include "app/commands.h"
#include "app/windowentry.h"
#include "outputs/report.h"
#include "outputs/editionreport.h"
#include "ui/editionform.h"
#include "ui/editionprint.h"
#include "ui/exports.h"
#include "ui/fixedfont.h"
#include "ui/mainform.h"

#include <QApplication>
#include <QLayout>

#include <type_traits>

using namespace pronosto;
using namespace Qt::StringLiterals;

namespace {

// A window built only to be drawn asks nothing: its errors go to standard error.
class SilentPrompter : public ui::Prompter
{
public:
    ui::Answer askYesNoCancel(QWidget *, const QString &) override { return ui::Answer::Cancel; }
    ui::Answer warnYesNo(QWidget *, const QString &) override { return ui::Answer::No; }
    void showError(QWidget *, const QString &text) override { app::printError(text); }
    void showInformation(QWidget *, const QString &text) override { app::printError(text); }
    int choose(QWidget *, const QString &, const QStringList &, int) override { return -1; }
    int execDialog(QDialog &) override { return 0; }
    std::optional<ui::PrintChoice> choosePrinter(QWidget *, QPrinter &, const ui::PrintChoice &) override { return {}; }
    QStringList chooseFiles(QWidget *, const ui::FileDialogRequest &) override { return {}; }
};

int drawPdf(const app::CommandLine &command, const app::LoadedState &state)
{
    QString error;
    const QByteArray bytes =
        ui::ReportPdf(outputs::ReportLines(state.tournament, state.preferences, state.captions), ui::reportFont(),
                      outputs::ReportTitle(state.preferences.Language), &error);
    if (bytes.isEmpty()) {
        app::printError(error);
        return app::ExitFailure;
    }
    return app::writeOutputFile(command.output, bytes, app::resultsPathOf(command));
}

int drawPicture(const app::CommandLine &command)
{
    ui::MainFormSettings settings;
    settings.resultsPath = app::resultsPathOf(command);
    settings.prompter = std::make_shared<SilentPrompter>();
    // Drawn while the user's window may have the file open: it only reads it.
    settings.holdsFile = false;
    // Drawn, never shown: in the platform's type, not shrunk to fit whatever screen there is.
    settings.screenArea = QRect(0, 0, 1 << 14, 1 << 14);
    const ui::TMainForm form(settings);
    const qreal scale = command.scale > 0 ? command.scale : ui::DefaultPictureScale;
    const QByteArray bytes = ui::PngBytes(ui::TournamentPicture(form.tournamentView(), scale));
    if (bytes.isEmpty()) {
        app::printError(u"the picture cannot be made."_s);
        return app::ExitFailure;
    }
    return app::writeOutputFile(command.output, bytes, app::resultsPathOf(command));
}

// The same for another edition's file: its report, or its window drawn whole at the size it is
// made for (a 1920 x 1080 screen: the groups beside the tree).
int drawEdition(const app::CommandLine &command, app::EditionState &state)
{
    const int language = state.file.preferences.language;
    QByteArray bytes;
    if (command.action == app::Action::Pdf) {
        QString error;
        bytes = ui::editionReportPdf(outputs::EditionReportTitle(state.file.edition, language),
                                     outputs::EditionReportLines(*state.tournament, language), &error);
        if (bytes.isEmpty()) {
            app::printError(error);
            return app::ExitFailure;
        }
    } else {
        ui::EditionForm form(app::resultsPathOf(command), state.file, std::make_shared<SilentPrompter>(), nullptr,
                             false);
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.resize(1920, 1080);
        // Laid out as it would be shown, without a window on any screen: drawing it once delivers
        // the resize that arranges the groups beside the tree, and again once they are.
        form.layout()->activate();
        for (int pass = 0; pass < 2; ++pass) {
            (void)form.grab();
            QCoreApplication::sendPostedEvents();
        }
        const qreal scale = command.scale > 0 ? command.scale : ui::DefaultPictureScale;
        bytes = ui::PngBytes(ui::TournamentPicture(*form.tournamentView(), scale));
        if (bytes.isEmpty()) {
            app::printError(u"the picture cannot be made."_s);
            return app::ExitFailure;
        }
    }
    return app::writeOutputFile(command.output, bytes, app::resultsPathOf(command));
}

} // namespace

extern "C" Q_DECL_EXPORT int pronosto_window_draw(int argc, char **argv)
{
    // Drawing needs fonts, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const app::CommandLine command = app::parseCommandLine(app::argumentsOf(argc, argv));
    QApplication application(argc, argv);
    // The results are read as the headless commands read them, with the same messages.
    app::EditionState edition;
    const int read = app::loadEditionResults(edition, app::resultsPathOf(command));
    if (read != app::NotAnEdition)
        return read == app::ExitOk ? drawEdition(command, edition) : read;
    app::LoadedState state;
    if (const int status = app::loadResults(state, app::resultsPathOf(command)); status != app::ExitOk)
        return status;
    return command.action == app::Action::Pdf ? drawPdf(command, state) : drawPicture(command);
}

static_assert(std::is_same_v<decltype(&pronosto_window_draw), PronostoWindowEntry>);
