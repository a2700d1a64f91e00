// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

// The exports that draw: the report as a PDF document and a picture of the tournament.
namespace pronosto::ui {

// The report as a PDF document: its lines and pages as printing lays them out (printLines), on the
// paper of the user's locale (Letter where it is the custom, A4 elsewhere), in `font`, which the
// document embeds. Empty, with a message, when it cannot be drawn. A `runningTitle` heads every page
// after the first, as on paper (printLines).
QByteArray ReportPdf(const QStringList &lines, const QFont &font, const QString &title, QString *error,
                     const QString &runningTitle = QString());

// The picture's usual scale: sharp on a screen of high density and in print.
inline constexpr qreal DefaultPictureScale = 2;

// `view` (the main window's tournament) drawn at `scale` times its size, as the window shows it
// but for its buttons: the picture is the tournament alone.
QImage TournamentPicture(QWidget &view, qreal scale);

// The PNG file of a picture; empty if it cannot be encoded.
QByteArray PngBytes(const QImage &image);

} // namespace pronosto::ui
