// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/scoringscheme.h"
#include "scoring/pool.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace pronosto::ui {

// The scoring scheme: the points per match and per team reached, with the most points the actual
// results allow under it. OK keeps the values (scheme()), Cancel drops them.
class TScoringForm : public QDialog
{
    Q_OBJECT

public:
    TScoringForm(const ScoringScheme &scheme, const QString &titlePrefix, int language, QWidget *parent = nullptr);

    ScoringScheme scheme() const;
    void setScheme(const ScoringScheme &scheme);

    // The spin box of a key of the section "SCORING" (named after the key, "ExactEdit").
    static QString editName(QStringView key);

private:
    void updateMaximum();

    int m_language;
    std::array<QSpinBox *, 8> m_edits{};
    QLabel *m_maximum = nullptr;
};

// A scored pool: one row per predictions file in the pool's order, sortable by any column, and the
// files left out. The export button hands the pool to `exportCsv`.
class TScoresForm : public QDialog
{
    Q_OBJECT

public:
    TScoresForm(const std::vector<scoring::PoolEntry> &pool, const QStringList &leftOut, const QString &titlePrefix,
                int language, QWidget *parent = nullptr);

    void setExporter(std::function<void()> exportCsv) { m_export = std::move(exportCsv); }
    QTableWidget *table() const { return m_table; }

private:
    QTableWidget *m_table;
    std::function<void()> m_export;
};

} // namespace pronosto::ui
