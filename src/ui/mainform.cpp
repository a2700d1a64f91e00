// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainform.h"

#include "about/about.h"
#include "diag/trace.h"
#include "files/outputfile.h"
#include "lang/accessibletexts.h"
#include "lang/edittexts.h"
#include "lang/languagetables.h"
#include "outputs/calendar.h"
#include "outputs/report.h"
#include "outputs/schedule.h"
#include "persistence/editionresults.h"
#include "ui/editionform.h"
#include "ui/edithistory.h"
#include "ui/exports.h"
#include "ui/fixedfont.h"
#include "ui/favourite.h"
#include "ui/optionsform.h"
#include "ui/printing.h"
#include "ui/scheduleform.h"
#include "ui/scoreedit.h"
#include "ui/winnerform.h"
#include "venues/venues.h"
#include "widgets/busycursor.h"
#include "widgets/qttranslations.h"
#include "widgets/windowparts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStyle>
#include <QSysInfo>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

namespace {

enum PanelColour { DefaultColour = 0, FavouriteBlue, PressedRed };

// The design's type size, which the headings scale from.
constexpr double DesignPoints = 8.0;
// The smallest type the window takes to fit its screen; below it text is hard to read, and the
// tournament scrolls instead. The design's 1024 x 768 screen needs less than the design's 8 points
// with most fonts, which are wider than the design's.
constexpr double SmallestPoints = 6.0;

double pointsOf(const QFont &font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
}

// The design's colours, kept exactly on a light palette (readableColour); the favourite's is shared
// with the other editions' windows (ui/favourite.h).
const QColor PressedRedColour(255, 0, 0);
const QColor ChampionRed(255, 0, 0);

// A font like `base`, bold, scaled from the design's 8-point size to `designPoints`, and shrunk
// if need be until the widest of `texts` fits `width`.
QFont headlineFont(const QFont &base, double designPoints, const QStringList &texts, int width)
{
    QFont font(base);
    font.setBold(true);
    const double basePoints = pointsOf(base);
    double points = basePoints * designPoints / DesignPoints;
    for (;;) {
        font.setPointSizeF(points);
        const QFontMetrics fm(font);
        int widest = 0;
        for (const QString &t : texts)
            widest = std::max(widest, fm.horizontalAdvance(t));
        if (widest <= width - 4 || points <= basePoints)
            return font;
        points -= 0.5;
    }
}

// Where reports are saved: the user's documents folder, or the home folder where there is none.
QString reportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

// Where a session that ends without anyone to ask keeps results it may not write over their file:
// "NAME (unsaved).ini" beside it, or "NAME (unsaved 2).ini" and on.
} // namespace

// What the language tables need of the window, applied by object name.
class TMainForm::View : public lang::LanguageView
{
public:
    explicit View(TMainForm &form)
        : m_form(form)
    {
    }

    void setWindowTitle(const QString &text) override
    {
        m_form.m_languageTitle = text;
        m_form.updateTitle();
    }

    void setText(const QString &objectName, const QString &text) override
    {
        QObject *target = m_form.control(objectName);
        if (auto *menu = qobject_cast<QMenu *>(target))
            menu->setTitle(text);
        else if (auto *action = qobject_cast<QAction *>(target))
            action->setText(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(target))
            button->setText(text);
        else if (auto *label = qobject_cast<QLabel *>(target))
            label->setText(text);
        else if (auto *box = qobject_cast<QGroupBox *>(target))
            box->setTitle(text);
    }

    void setHint(const QString &objectName, const QString &text) override
    {
        if (auto *widget = qobject_cast<QWidget *>(m_form.control(objectName))) {
            widget->setToolTip(displayLines(text));
            widget->setToolTipDuration(HintDisplayMilliseconds);
        }
    }

    void HighlightFavoriteTeam() override { m_form.HighlightFavoriteTeam(); }
    // Qt's own texts (standard buttons, file and print dialogs) follow the language at once, and
    // the controls' names for screen readers with them.
    void languageApplied(int language) override
    {
        desktop::useQtTranslations(language);
        m_form.applyAccessibleTexts();
    }

private:
    TMainForm &m_form;
};

TMainForm::TMainForm(const MainFormSettings &settings, QWidget *parent)
    : QMainWindow(parent)
    , m_screenArea(settings.screenArea)
    , m_metrics(QApplication::font())
    , m_view(std::make_unique<View>(*this))
    , m_captions(std::make_unique<lang::RecordingLanguageView>(m_view.get()))
    , m_prompter(settings.prompter ? settings.prompter : std::make_shared<Prompter>())
    , m_clock(settings.clock ? settings.clock : [] { return QDateTime::currentDateTimeUtc(); })
    , m_system(settings.system)
    , m_printerFactory(settings.printerFactory)
{
    setObjectName(u"MainForm"_s);
    m_translator = std::make_unique<lang::Translator>(m_preferences, m_tournament, *m_captions,
                                                      settings.dateTimeForms.value_or(lang::DateTimeForms()));
    m_results = std::make_unique<ResultsFile>(*m_translator);
    if (settings.resultsPath.isEmpty())
        m_results->setPath(ResultsFile::defaultPath(), true);
    else
        m_results->setPath(settings.resultsPath, settings.createResultsFolder);
    m_results->setPreferencesDialog([this] { showOptionsDialog(); });
    m_results->setErrorReporter([this](const QString &message) { m_prompter->showError(this, message); });
    m_ownResultsPath = m_results->path();
    m_holdsFile = settings.holdsFile;
    m_history = std::make_unique<EditHistory>(m_tournament, *m_results);
    connect(m_history.get(), &EditHistory::replayed, this, [this](bool fileSwitched) {
        if (fileSwitched)
            claimFile(true);
        updateTitle();
        updateModified();
    });

    buildMenus(); // first: the menu bar's height counts in the room for the tournament
    buildWindow();
    fitRestoredSize();
    FormCreate();
    if (!settings.openPath.isEmpty())
        openResultsFile(settings.openPath, false);
}

TMainForm::~TMainForm()
{
    trace::setFailureListener({});
    // The controls go before the model they listen to.
    disconnect(&m_tournament.store(), nullptr, this, nullptr);
    disconnect(&m_tournament, nullptr, this, nullptr);
    m_history.reset();
}

void TMainForm::FormCreate()
{
    if (!trace::TraceStart())
        raiseError(trace::lastError());
    // A dump that fails later (a full disk) is reported the same way, once the write has returned.
    trace::setFailureListener([this](const QString &error) { raiseError(error); });
    // Hints are given HintDisplayMilliseconds as they are set (View::setHint).
    connect(&m_tournament, &Tournament::errorRaised, this, &TMainForm::raiseError);
    // The boxes are loaded before the controls are bound: the controls then take the loaded state
    // once instead of following every step of the recomputation.
    m_results->ReadAll();
    claimFile(true);
    bindSlots();
    m_translator->ApplyLanguage();
    m_tableHintsDirty = 0xFFu;
    refreshTableHints();
    // Typing runs on until the focus leaves the box.
    connect(qApp, &QApplication::focusChanged, m_history.get(), &EditHistory::endTyping);
    m_history->clear();
    m_history->setClean();
    updateModified();
}

QWidget &TMainForm::tournamentView() const
{
    return *m_scroll->widget();
}

QObject *TMainForm::control(const QString &name) const
{
    if (QWidget *w = m_controls.byName.value(name))
        return w;
    if (QMenu *menu = m_menus.value(name))
        return menu;
    return m_actions.value(name);
}

// --- Window -------------------------------------------------------------------------------------

void TMainForm::buildWindow()
{
    // The platform's font, or on a screen too small for the tournament a smaller one, down to
    // SmallestPoints; only below that does the tournament scroll. The room is the maximized
    // window's (the program opens maximized): the available area less the title bar and the menu.
    const QMargins frame = frameAllowance();
    const QSize room = availableArea().size() - QSize(0, frame.top() + menuBar()->sizeHint().height());
    QFont font = QApplication::font();
    const auto build = [this, &font](double points) {
        if (points != pointsOf(font))
            font.setPointSizeF(points);
        m_controls = {};
        m_metrics = LayoutMetrics(font);
        return buildContent();
    };
    const auto fits = [&room](const QWidget *content) {
        return content->width() <= room.width() && content->height() <= room.height();
    };
    double points = pointsOf(font);
    QWidget *content = build(points);
    double tooLarge = fits(content) ? points : std::numeric_limits<double>::max();
    while (!fits(content) && points > SmallestPoints) {
        // The layout grows about in step with the font: go straight to the size that should fit,
        // by quarter points, then back up while a quarter point more still fits.
        tooLarge = std::min(tooLarge, points);
        const double scale = std::min(double(room.width()) / content->width(),
                                      double(room.height()) / content->height());
        points = std::max(SmallestPoints, std::min(points - 0.25, std::floor(points * scale * 4) / 4));
        delete content;
        content = build(points);
    }
    while (fits(content) && points + 0.25 < tooLarge) {
        delete content;
        content = build(points + 0.25);
        if (fits(content)) {
            points += 0.25;
        } else {
            delete content;
            content = build(points);
            break;
        }
    }

    // On a screen too small even for that the tournament scrolls instead of being cut.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"MainScroll"_s);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setBackgroundRole(QPalette::Window);
    m_scroll->viewport()->setBackgroundRole(QPalette::Window);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setWidget(content);
    setCentralWidget(m_scroll);
}

QWidget *TMainForm::buildContent()
{
    const LayoutMetrics &m = m_metrics;
    auto *content = new QWidget;
    content->setObjectName(u"MainPanel"_s);
    content->setFont(m.font);
    const int outer = m.spacing;

    // Top row: the eight groups' score panels, with a narrow empty panel between D and E.
    int x = outer;
    const int top = outer;
    int groupHeight = 0;
    for (int g = 0; g < GroupCount; ++g) {
        if (g == 4) {
            auto *gap = new QFrame(content);
            gap->setObjectName(u"Panel21"_s);
            gap->setFrameStyle(QFrame::Panel | QFrame::Raised);
            gap->setGeometry(x, top, std::max(8, m.rowHeight * 25 / 18), 10);
            x += gap->width() + m.spacing;
        }
        auto *panel = new TGroupPanel(g, m, m_controls, content);
        panel->move(x, top);
        x += panel->width() + m.spacing;
        groupHeight = panel->height();
        connect(panel->clearButton(), &QPushButton::clicked, this, [this, g] { GroupDelButtonClick(g); });
    }
    if (auto *gap = content->findChild<QFrame *>(u"Panel21"_s))
        gap->resize(gap->width(), groupHeight);
    const int topRowRight = x - m.spacing;

    // Below: the tables in two columns, then the knockout tree.
    const int bottomTop = top + groupHeight + m.spacing;
    int tableWidth = 0;
    int tablesBottom = 0;
    for (int g = 0; g < GroupCount; ++g) {
        auto *panel = new TStandingsPanel(g, m, m_controls, content);
        tableWidth = panel->width();
        const int column = g / 4;
        const int row = g % 4;
        panel->move(outer + column * (tableWidth + m.spacing), bottomTop + row * (panel->height() + m.spacing));
        tablesBottom = std::max(tablesBottom, panel->y() + panel->height());
    }

    // The three buttons sit under the 1/8 finals, which widen to hold them.
    const int buttonsWidth = 3 * m.buttonWidth + 2 * m.spacing;
    const int x8 = outer + 2 * (tableWidth + m.spacing);
    auto *final8 = new TKnockoutPanel(Stage::Final8, m, m_controls, buttonsWidth, content);
    final8->move(x8, bottomTop);
    const int x4 = x8 + final8->width() + m.spacing;
    auto *final4 = new TKnockoutPanel(Stage::Final4, m, m_controls, 0, content);
    final4->move(x4, bottomTop);
    const int x2 = x4 + final4->width() + m.spacing;
    auto *final2 = new TKnockoutPanel(Stage::Final2, m, m_controls, 0, content);
    final2->move(x2, bottomTop);
    auto *third = new TKnockoutPanel(Stage::Third, m, m_controls, 0, content);
    third->move(x2, bottomTop + final2->height() + m.spacing);
    const int finalWidth = x2 + final2->width() - x4;
    auto *final = new TFinalPanel(m, m_controls, finalWidth, content);
    final->move(x4, std::max(final4->y() + final4->height(), third->y() + third->height()) + m.spacing);
    for (TKnockoutPanel *panel : {final8, final4, final2, third}) {
        const Stage stage = panel->stage();
        connect(panel->clearButton(), &QPushButton::clicked, this, [this, stage] { StageDelButtonClick(stage); });
    }
    connect(final->clearButton(), &QPushButton::clicked, this, [this] { StageDelButtonClick(Stage::Final); });

    // The champion, under the final, in large type that still fits the longest name.
    QStringList championWords;
    for (const lang::Trilingual &word : {lang::HeadingTable[static_cast<size_t>(lang::Heading::ChampionWord)]})
        championWords << word.en.toString() << word.es.toString() << word.fr.toString();
    m_championLabel = m_controls.add(new QLabel(u"Champion:"_s, content), lang::ChampionLabelName, false);
    m_championLabel->setFont(headlineFont(m.font, 18, championWords, finalWidth));
    m_championLabel->setAlignment(Qt::AlignCenter);
    const int championLabelTop = final->y() + final->height() + m.spacing;
    m_championLabel->setGeometry(x4, championLabelTop, finalWidth, QFontMetrics(m_championLabel->font()).height() + 2);
    m_champion = m_controls.add(new TeamNameLabel(content), slot::name(slot::champion()), false);
    m_controls.teamLabels.append(m_champion);
    m_champion->setFont(headlineFont(m.font, 24, LayoutMetrics::allNames(), finalWidth));
    m_champion->setAlignment(Qt::AlignCenter);
    m_champion->setMouseTracking(true);
    colourChampion();
    m_champion->setGeometry(x4, m_championLabel->y() + m_championLabel->height(), finalWidth,
                            QFontMetrics(m_champion->font()).height() + 4);
    connect(m_champion, &TeamNameLabel::hovered, this, &TMainForm::ChampionMouseMove);
    connect(m_champion, &TeamNameLabel::clicked, this, [this] {
        // The click belongs to a named champion only (ChampionMouseMove's rule).
        if (m_champion->text() != Placeholder)
            ChampionClick();
    });

    // Clear All, Save, Exit.
    const int buttonsTop = final8->y() + final8->height() + m.spacing;
    const struct
    {
        const char16_t *name;
        const char16_t *caption;
        void (TMainForm::*handler)();
    } buttons[] = {{u"ClearAllButton", u"&Clear All", &TMainForm::ClearAllButtonClick},
                   {u"SaveButton", u"&Save", &TMainForm::SaveButtonClick},
                   {u"OKButton", u"&Exit", &TMainForm::OKButtonClick}};
    int bx = x8;
    QList<QWidget *> buttonOrder;
    for (const auto &b : buttons) {
        auto *button = m_controls.add(new QPushButton(QString::fromUtf16(b.caption), content),
                                      QString::fromUtf16(b.name), false);
        button->setGeometry(bx, buttonsTop, m.buttonWidth, m.buttonHeight);
        button->setAutoDefault(false);
        bx += m.buttonWidth + m.spacing;
        connect(button, &QPushButton::clicked, this, b.handler);
        buttonOrder.append(button);
    }

    // The printer font of the report rides on an invisible label, as the report expects.
    auto *printFont = m_controls.add(new QLabel(u"For Setting the Printer Font"_s, content), u"PrintFontLbl"_s, false);
    printFont->setFont(reportFont());
    printFont->hide();

    const int contentWidth = std::max(topRowRight, x2 + final2->width()) + outer;
    const int contentHeight = std::max({tablesBottom, buttonsTop + m.buttonHeight,
                                        m_champion->y() + m_champion->height()}) + outer;
    content->setFixedSize(contentWidth, contentHeight);

    // Tab visits the score boxes in screen order, then the buttons.
    QList<QWidget *> order = m_controls.tabOrder;
    order << buttonOrder;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    for (TeamNameLabel *label : std::as_const(m_controls.teamLabels)) {
        connect(label, &TeamNameLabel::pressed, this, [this, label] { GAName1MouseDown(label); });
        connect(label, &TeamNameLabel::released, this, [this, label] { GAName1MouseUp(label); });
        label->setToolTipDuration(HintDisplayMilliseconds);
        const SlotId id = slot::find(label->objectName());
        if (id >= 0 && slot::address(id).kind == slot::Kind::GroupName) {
            label->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(label, &QWidget::customContextMenuRequested, this, [this, label](const QPoint &at) {
                QMenu *menu = teamNameMenu(label);
                menu->exec(label->mapToGlobal(at));
                menu->deleteLater();
            });
        }
    }
    return content;
}

QRect TMainForm::availableArea() const
{
    if (m_screenArea)
        return *m_screenArea;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins TMainForm::frameAllowance() const
{
    // The window manager's frame is known once the window is shown; before that, a usual one.
    if (const QWindow *window = windowHandle(); window && !window->frameMargins().isNull())
        return window->frameMargins();
    return {4, 32, 4, 4};
}

void TMainForm::fitRestoredSize()
{
    // Restored, the window is centred and as large as the tournament, its frame within the screen.
    // Where the tournament has to scroll one way, the other way keeps room for that scroll bar.
    const QWidget *content = m_scroll->widget();
    const QRect area = availableArea();
    const QMargins frame = frameAllowance();
    const QSize most = area.size().shrunkBy(frame);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize inner(content->width(), content->height() + menuBar()->sizeHint().height());
    if (inner.height() > most.height())
        inner.rwidth() += bar;
    if (inner.width() > most.width())
        inner.rheight() += bar;
    inner = inner.boundedTo(most);
    resize(inner);
    const QSize outer = inner.grownBy(frame);
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void TMainForm::keepRestoredOnScreen()
{
    // Now that the frame is known, make sure it too lies within the available area.
    const QRect area = availableArea();
    const QMargins frame = frameAllowance();
    if (area.contains(frameGeometry()))
        return;
    resize(size().boundedTo(area.size().shrunkBy(frame)));
    QRect outer = frameGeometry();
    outer.moveLeft(std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() - outer.width() + 1)));
    outer.moveTop(std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() - outer.height() + 1)));
    move(outer.topLeft());
}

void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A new desktop theme: the fixed colours are worked out again against its backgrounds, once
    // every panel has taken the new palette (the window hears of it before its children).
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        && m_champion && !m_recolourPending) {
        m_recolourPending = true;
        QMetaObject::invokeMethod(this, &TMainForm::recolour, Qt::QueuedConnection);
    }
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto *change = static_cast<QWindowStateChangeEvent *>(event);
    // Restored from maximized: the window manager puts back the size from before, which was
    // chosen before the frame was known.
    const Qt::WindowStates notRestored = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    if ((change->oldState() & Qt::WindowMaximized) && !(windowState() & notRestored))
        QTimer::singleShot(0, this, &TMainForm::keepRestoredOnScreen);
}

// --- Binding ------------------------------------------------------------------------------------

void TMainForm::bindSlots()
{
    SlotStore &store = m_tournament.store();
    m_bindings.assign(static_cast<size_t>(slot::Count), Binding());
    for (SlotId id = 0; id < slot::Count; ++id) {
        const QString name = slot::name(id);
        auto *widget = qobject_cast<QWidget *>(m_controls.byName.value(name));
        if (!widget)
            qFatal("The main window has no control for slot %s", qUtf8Printable(name));
        Binding &b = m_bindings[static_cast<size_t>(id)];
        b.widget = widget;
        b.edit = qobject_cast<ScoreEdit *>(widget);
        b.label = qobject_cast<QLabel *>(widget);
        b.boldFromModel = slot::address(id).kind == slot::Kind::KnockoutName;
        if (b.edit) {
            connect(b.edit, &QLineEdit::textChanged, this, [this, id](const QString &text) { userEdited(id, text); });
            b.edit->setHistoryActions(m_actions.value(u"Undo1"_s), m_actions.value(u"Redo1"_s));
            connect(b.edit, &ScoreEdit::pasteRefused, this, [this, edit = b.edit] {
                // Said at the box, briefly, without a box to dismiss: nothing was changed.
                const QString why = lang::PasteNoDigitText.text(lang::languageColumn(m_preferences.Language));
                QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), why, edit, QRect(),
                                   HintDisplayMilliseconds / 2);
            });
        }
        applySlotText(id, store.text(id));
        applySlotFlags(id);
    }
    connect(&store, &SlotStore::textChanged, this, &TMainForm::applySlotText);
    connect(&store, &SlotStore::flagsChanged, this, &TMainForm::applySlotFlags);
    connect(&store, &SlotStore::writeFinished, this, &TMainForm::writeFinished);
    connect(&m_tournament, &Tournament::highlightFavoriteTeam, this, [this] {
        // Handlers nest; colour once, when the outermost write has returned.
        if (m_tournament.store().isWriting())
            m_highlightPending = true;
        else
            HighlightFavoriteTeam();
    });
    // Every label and box inside a panel takes part in the favourite's colouring.
    m_colourables.clear();
    m_colourables.reserve(static_cast<size_t>(m_controls.panelTexts.size()));
    m_colourableOfSlot.assign(static_cast<size_t>(slot::Count), -1);
    for (QWidget *widget : std::as_const(m_controls.panelTexts)) {
        if (const SlotId id = slot::find(widget->objectName()); id >= 0)
            m_colourableOfSlot[static_cast<size_t>(id)] = static_cast<int>(m_colourables.size());
        m_colourables.push_back({widget, qobject_cast<QLabel *>(widget), qobject_cast<QLineEdit *>(widget),
                                 DefaultColour, QColor(), QColor()});
    }
}

void TMainForm::applySlotText(SlotId id, const QString &text)
{
    // A group's table changed: its names' hints follow once the write is done.
    if (id < slot::KnockoutBase && id % slot::PerGroup >= slot::groupName(0, 1))
        m_tableHintsDirty |= 1u << (id / slot::PerGroup);
    const Binding &b = m_bindings[static_cast<size_t>(id)];
    if (b.edit) {
        if (b.edit->text() != text) {
            const QSignalBlocker blocker(b.edit);
            b.edit->setText(text);
        }
    } else if (b.label) {
        b.label->setText(text);
        if (b.label == m_champion) {
            ChampionMouseMove();
            nameChampion();
        }
    }
    // A knockout side's boxes are named after the team that reached it.
    if (m_accessibleColumn >= 0 && slot::address(id).kind == slot::Kind::KnockoutName) {
        const slot::Address a = slot::address(id);
        nameSlotControl(slot::knockoutScore(a.stage, a.match, a.side));
        nameSlotControl(slot::knockoutPenalty(a.stage, a.match, a.side));
    }
}

// --- Screen readers ------------------------------------------------------------------------------

void TMainForm::nameSlotControl(SlotId id)
{
    const SlotStore &store = m_tournament.store();
    const QString name = lang::accessibleSlotName(id, m_accessibleColumn, [&store](SlotId s) { return store.text(s); });
    m_bindings[static_cast<size_t>(id)].widget->setAccessibleName(name);
}

void TMainForm::nameChampion()
{
    if (m_accessibleColumn < 0)
        return;
    m_champion->setAccessibleName(lang::accessibleChampionName(m_champion->text(), m_accessibleColumn));
    if (QAction *celebrate = m_actions.value(lang::CelebrateMenuName))
        celebrate->setEnabled(m_champion->text() != Placeholder);
}

void TMainForm::applyAccessibleTexts()
{
    if (m_bindings.empty())
        return; // a first run's preferences dialog, before the controls are bound: FormCreate comes back
    const int column = lang::languageColumn(m_preferences.Language);
    m_accessibleColumn = column;
    for (SlotId id = 0; id < slot::Count; ++id) {
        const slot::Kind kind = slot::address(id).kind;
        if (kind == slot::Kind::GroupScore || kind == slot::Kind::KnockoutScore
            || kind == slot::Kind::KnockoutPenalty || kind == slot::Kind::Standing)
            nameSlotControl(id);
    }
    // The clear buttons and their menu, the champion and its menu command.
    for (int group = 0; group < GroupCount; ++group) {
        const QString text = lang::clearGroupText(group, column);
        m_controls.byName.value(lang::groupClearButtonName(group))->setAccessibleName(text);
        m_actions.value(lang::groupClearItemName(group))->setText(text);
    }
    for (const Stage stage : AllStages) {
        const QString text = lang::clearStageText(stage, column);
        m_controls.byName.value(lang::stageClearButtonName(stage))->setAccessibleName(text);
        m_actions.value(lang::stageClearItemName(stage))->setText(text);
    }
    m_menus.value(lang::ClearPanelMenuName)->setTitle(lang::ClearPanelMenuText.text(column));
    m_actions.value(lang::CelebrateMenuName)->setText(lang::CelebrateMenuText.text(column));
    m_champion->setAccessibleDescription(lang::ChampionDescriptionText.text(column));
    nameChampion();
    // The scrolling area that holds the whole tournament.
    m_scroll->setAccessibleName(windowTitle());
}

void TMainForm::applySlotFlags(SlotId id)
{
    const SlotStore &store = m_tournament.store();
    const Binding &b = m_bindings[static_cast<size_t>(id)];
    b.widget->setEnabled(store.isEnabled(id));
    b.widget->setVisible(store.isShown(id));
    if (b.boldFromModel && b.widget->font().bold() != store.isBold(id)) {
        QFont font = b.widget->font();
        font.setBold(store.isBold(id));
        b.widget->setFont(font);
    }
}

void TMainForm::userEdited(SlotId id, const QString &text)
{
    SlotStore &store = m_tournament.store();
    if (store.text(id) != text)
        m_history->typed(id, [&store, id, &text] { store.write(id, text); });
}

void TMainForm::writeFinished()
{
    if (m_highlightPending)
        HighlightFavoriteTeam();
    refreshTableHints();
    if (m_comparing)
        refreshComparison();
    updateModified();
}

void TMainForm::updateTitle()
{
    QString title = m_languageTitle;
    if (QFileInfo(m_results->path()) != QFileInfo(m_ownResultsPath))
        title += u" - "_s + QFileInfo(m_results->path()).fileName();
    if (m_readOnly)
        title += u' ' + lang::ReadOnlyTitleText.text(lang::languageColumn(m_preferences.Language));
    QMainWindow::setWindowTitle(title + u"[*]"_s);
}

void TMainForm::updateModified()
{
    setWindowModified(m_results->isDirty());
}

// --- Errors -------------------------------------------------------------------------------------

void TMainForm::raiseError(const QString &message)
{
    // The model reports from inside a slot write; the box waits until the write has returned.
    m_pendingErrors.append(message);
    if (!m_errorsScheduled) {
        m_errorsScheduled = true;
        QMetaObject::invokeMethod(this, &TMainForm::showPendingErrors, Qt::QueuedConnection);
    }
}

void TMainForm::showPendingErrors()
{
    m_errorsScheduled = false;
    const QStringList errors = std::exchange(m_pendingErrors, QStringList());
    for (const QString &error : errors)
        m_prompter->showError(this, displayLines(error));
}

// --- Colouring ----------------------------------------------------------------------------------

QString TMainForm::Colourable::text() const
{
    return label ? label->text() : edit->text();
}

void TMainForm::colourChampion()
{
    // The champion's red, readable on the window's own background.
    const QColor red = readableColour(ChampionRed, m_champion->parentWidget()->palette());
    QPalette p = m_champion->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, red);
    p.setColor(QPalette::Inactive, QPalette::WindowText, red);
    m_champion->setPalette(p);
}

void TMainForm::recolour()
{
    colourChampion();
    for (Colourable &c : m_colourables)
        if (c.colour != DefaultColour)
            applyPalette(c);
    m_recolourPending = false;
}

void TMainForm::setPanelColour(Colourable &c, int colour)
{
    if (c.colour == colour)
        return;
    c.colour = colour;
    applyPalette(c);
}

void TMainForm::applyPalette(Colourable &c)
{
    if (c.colour == DefaultColour && !c.background.isValid()) {
        c.widget->setPalette(QPalette());
        return;
    }
    QPalette p;
    // Labels sit on the panel's background, boxes on their own base colour (the comparison's, when
    // it gives one): the design's colour made readable on it.
    QPalette under = c.widget->parentWidget()->palette();
    if (c.background.isValid())
        under.setColor(QPalette::Base, c.background);
    const QColor rgb = readableColour(c.colour == FavouriteBlue ? FavouriteBlueColour : PressedRedColour, under,
                                      c.edit ? QPalette::Base : QPalette::Window);
    // Disabled controls keep their greyed text.
    const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive};
    for (QPalette::ColorGroup group : groups) {
        if (c.background.isValid()) {
            p.setColor(group, QPalette::Base, c.background);
            p.setColor(group, QPalette::Text, c.backgroundText);
        }
        if (c.colour != DefaultColour)
            p.setColor(group, c.widget->foregroundRole(), rgb);
    }
    c.widget->setPalette(p);
}

void TMainForm::HighlightFavoriteTeam()
{
    m_highlightPending = false;
    const QString &favorite = m_translator->texts().FavoriteTeamName;
    for (Colourable &c : m_colourables)
        setPanelColour(c, c.text() == favorite ? FavouriteBlue : DefaultColour);
}

void TMainForm::HighlightTeamName(const QString &name)
{
    const QString &favorite = m_translator->texts().FavoriteTeamName;
    for (Colourable &c : m_colourables) {
        const QString &text = c.text();
        if (text == name)
            setPanelColour(c, PressedRed);
        else if (text != favorite)
            setPanelColour(c, DefaultColour);
    }
}

void TMainForm::GAName1MouseDown(TeamNameLabel *label)
{
    if (label->text() != m_translator->texts().FavoriteTeamName)
        HighlightTeamName(label->text());
}

void TMainForm::GAName1MouseUp(TeamNameLabel *label)
{
    if (label->text() != m_translator->texts().FavoriteTeamName)
        HighlightFavoriteTeam();
}

void TMainForm::ChampionMouseMove()
{
    const bool named = m_champion->text() != Placeholder;
    m_champion->setCursor(named ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// --- Commands -----------------------------------------------------------------------------------

void TMainForm::SaveButtonClick()
{
    saveResults();
}

QString TMainForm::dialogFolder() const
{
    return QFileInfo(m_results->path()).absolutePath();
}

void TMainForm::claimFile(bool tell)
{
    if (!m_holdsFile)
        return;
    const QString path = m_results->path();
    // A file another window holds is read here, never written: both saving would lose one's work.
    m_readOnly = m_lock.acquire(path) == FileLock::Outcome::HeldElsewhere;
    if (m_readOnly && tell) {
        const int column = lang::languageColumn(m_preferences.Language);
        const FileLock::Holder &holder = m_lock.holder();
        const bool here = holder.host.isEmpty() || holder.host == QSysInfo::machineHostName();
        const QString who = here ? lang::LockHolderText.text(column).arg(holder.pid)
                                 : lang::LockHolderElsewhereText.text(column).arg(holder.pid).arg(holder.host);
        m_prompter->showInformation(
            this, lang::LockedText.text(column).arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), who));
    }
    updateTitle();
}

bool TMainForm::saveResults()
{
    const int column = lang::languageColumn(m_preferences.Language);
    const QString shown = QDir::toNativeSeparators(QFileInfo(m_results->path()).absoluteFilePath());
    if (m_readOnly) {
        // The other window may have let the file go since.
        claimFile(false);
        if (m_readOnly) {
            if (m_prompter->choose(this, lang::ReadOnlySaveText.text(column).arg(shown),
                                   {lang::SaveAsButtonText.text(column)}, 0)
                != 0)
                return false;
            return saveResultsAs();
        }
    }
    SaveResult result = m_results->SaveAll();
    if (result.changedOnDisk) {
        switch (m_prompter->choose(this, lang::ChangedOnDiskText.text(column).arg(shown),
                                   {lang::OverwriteButtonText.text(column), lang::SaveAsButtonText.text(column)}, 1)) {
        case 0: result = m_results->SaveAll(true); break;
        case 1: return saveResultsAs();
        default: return false;
        }
    }
    if (!result) {
        m_prompter->showError(this, result.detailedMessage());
        updateModified();
        return false;
    }
    saved(result);
    return true;
}

bool TMainForm::saveResultsAs()
{
    const int column = lang::languageColumn(m_preferences.Language);
    const QString path = m_prompter->chooseFile(
        this, {FileDialogKind::Save, lang::SaveResultsDialog.title.text(column),
               lang::SaveResultsDialog.filter.text(column), m_results->path()});
    if (path.isEmpty())
        return false;
    if (!files::isSameFile(path, m_lock.file()) && FileLock::heldElsewhere(path)) {
        m_prompter->showError(this, lang::SaveAsLockedText.text(column).arg(
                                        QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
        return false;
    }
    const SaveResult result = m_results->SaveAs(path);
    if (!result) {
        m_prompter->showError(this, result.detailedMessage());
        return false;
    }
    saved(result);
    return true;
}

void TMainForm::saved(const SaveResult &result)
{
    if (!result.backupPath.isEmpty()) {
        m_prompter->showInformation(this, savedWithBackupMessage(m_results->path(), result,
                                                                 lang::languageColumn(m_preferences.Language)));
    }
    m_history->setClean();
    // The first save may have made the file's folder, where the lock can now be taken.
    claimFile(false);
    updateTitle();
    updateModified();
}

void TMainForm::SaveAs1Click()
{
    saveResultsAs();
}

void TMainForm::New1Click()
{
    const EditionForm::NewFile made = EditionForm::newFile(this, *m_prompter, m_preferences.Language);
    if (made.edition == 0)
        return;
    if (made.edition != results::FirstEdition) {
        EditionForm::openFile(made.path, m_prompter, this, m_preferences.Language);
        return;
    }
    // A new 2002 prediction takes this window's place, as Open does (the new file is made already).
    if (mayReplaceResults())
        openResultsFile(made.path, true);
}

bool TMainForm::mayReplaceResults()
{
    if (!m_results->isDirty())
        return true;
    const Answer answer =
        m_prompter->askYesNoCancel(this, lang::OpenSaveQuestion.text(lang::languageColumn(m_preferences.Language)));
    if (answer != Answer::Yes && answer != Answer::No)
        return false;
    return answer == Answer::No || saveResults();
}

void TMainForm::OpenFile1Click()
{
    const int column = lang::languageColumn(m_preferences.Language);
    if (!mayReplaceResults())
        return;
    const QString path = m_prompter->chooseFile(
        this, {FileDialogKind::Open, lang::OpenResultsDialog.title.text(column),
               lang::OpenResultsDialog.filter.text(column), dialogFolder()});
    if (!path.isEmpty())
        openResultsFile(path);
}

bool TMainForm::openResultsFile(const QString &path, bool undoStep)
{
    const StoredBoxes stored = ResultsFile::ReadBoxes(path);
    if (stored.outcome == StoredBoxes::OtherEdition) {
        // Another edition's predictions open in a window of their own; this one stays as it is.
        EditionForm::openFile(path, m_prompter, this, m_preferences.Language);
        return false;
    }
    if (stored.outcome != StoredBoxes::Read) {
        const int column = lang::languageColumn(m_preferences.Language);
        const lang::Trilingual &why = stored.outcome == StoredBoxes::Missing      ? lang::OpenMissingText
                                      : stored.outcome == StoredBoxes::NoResults ? lang::OpenNoResultsText
                                      : stored.outcome == StoredBoxes::OtherEdition ? lang::OpenOtherEditionText
                                                                                 : lang::OpenUnreadableText;
        // At start-up the box waits for the window.
        raiseError(why.text(column).arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
        return false;
    }
    const auto load = [&] {
        m_tournament.setBoxTexts(stored.boxes);
        m_results->opened(QFileInfo(path).absoluteFilePath(), stored);
    };
    if (undoStep) {
        const BusyCursor busy;
        m_history->runAsOneStep(load, true);
    } else {
        load();
        m_history->clear();
    }
    m_history->setClean();
    claimFile(true);
    updateTitle();
    updateModified();
    return true;
}

void TMainForm::exportFile(const lang::FileDialogTexts &dialog, const lang::Trilingual &defaultName,
                           const std::function<QByteArray(QString *error)> &content)
{
    const int column = lang::languageColumn(m_preferences.Language);
    const QString path = m_prompter->chooseFile(
        this, {FileDialogKind::Save, dialog.title.text(column), dialog.filter.text(column),
               QDir(dialogFolder()).filePath(defaultName.text(column))});
    if (path.isEmpty())
        return;
    writeOutput(path, content, [column](const QString &file) {
        return lang::ExportOverResultsText.text(column).arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
    });
}

bool TMainForm::writeOutput(const QString &path, const std::function<QByteArray(QString *error)> &content,
                            const std::function<QString(const QString &file)> &overResultsMessage, QWidget *parent)
{
    QWidget *const over = parent ? parent : this;
    // Never the results file the output comes from; never a pipe or a device, which would hold the
    // window until a reader comes.
    const files::OutputRules rules{m_results->path(), false};
    const auto refuse = [&](files::Refusal refusal) {
        const int column = lang::languageColumn(m_preferences.Language);
        const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        m_prompter->showError(over, refusal == files::Refusal::ResultsFile ? overResultsMessage(path)
                                                                           : lang::OutputSpecialFileText.text(column).arg(shown));
        return false;
    };
    if (const files::Refusal refusal = files::checkOutput(path, rules); refusal != files::Refusal::None)
        return refuse(refusal);
    const BusyCursor busy;
    QString error;
    const QByteArray bytes = content(&error);
    if (bytes.isEmpty()) {
        m_prompter->showError(over, files::unableToWriteMessage(path) % u": "_s % error);
        return false;
    }
    const files::WriteResult written = files::writeOutput(path, bytes, rules);
    if (written.refusal != files::Refusal::None)
        return refuse(written.refusal);
    if (!written) {
        m_prompter->showError(over, written.detailedMessage());
        return false;
    }
    return true;
}

void TMainForm::ExportCalendar1Click()
{
    exportFile(lang::CalendarDialog, lang::CalendarFileName, [this](QString *) {
        return outputs::CalendarBytes(m_tournament, m_preferences, m_translator->texts(), *m_captions, m_clock());
    });
}

void TMainForm::ExportPdf1Click()
{
    exportFile(lang::PdfDialog, lang::PdfFileName, [this](QString *error) {
        const QWidget *fontCarrier = m_controls.byName.value(u"PrintFontLbl"_s);
        return ReportPdf(outputs::ReportLines(m_tournament, m_preferences, *m_captions), fontCarrier->font(),
                         outputs::ReportTitle(m_preferences.Language), error);
    });
}

void TMainForm::ExportPicture1Click()
{
    exportFile(lang::PictureDialog, lang::PictureFileName, [this](QString *error) {
        const QByteArray bytes = PngBytes(TournamentPicture(tournamentView(), DefaultPictureScale));
        if (bytes.isEmpty())
            *error = u"the picture cannot be made"_s;
        return bytes;
    });
}

bool TMainForm::confirmExit()
{
    // A close request that comes while the question is open (another termination signal) is
    // the same request: it must not ask again on top of it.
    const QScopedValueRollback<bool> asking(m_exitQuestionOpen, true);
    const Answer answer = m_prompter->askYesNoCancel(
        this, displayLines(m_translator->texts().message(lang::msg::ExitQuestion)));
    if (answer != Answer::Yes && answer != Answer::No)
        return false;
    // Leaving after a save that did not happen would lose what the user asked to keep.
    if (answer == Answer::Yes && !saveResults())
        return false;
    if (!trace::TraceEnd())
        m_prompter->showError(this, trace::lastError());
    return true;
}

bool TMainForm::closeEditionWindows()
{
    for (EditionForm *form : findChildren<EditionForm *>(Qt::FindDirectChildrenOnly)) {
        if (form->isVisible() && !form->close())
            return false;
    }
    return true;
}

void TMainForm::OKButtonClick()
{
    if (!closeEditionWindows())
        return;
    if (!confirmExit())
        return;
    m_exitApproved = true;
    Q_EMIT exitConfirmed();
    close();
}

bool TMainForm::commitSession(const std::function<bool()> &mayAskOnce)
{
    // Asked once for all the windows: the session lets us ask, or not.
    std::optional<bool> asked;
    const auto mayAsk = [&] {
        if (!asked)
            asked = mayAskOnce();
        return *asked;
    };
    for (EditionForm *form : findChildren<EditionForm *>(Qt::FindDirectChildrenOnly)) {
        if (form->isVisible() && !form->commitSession(mayAsk))
            return false;
    }
    if (m_exitApproved || !m_results->isDirty())
        return true;
    // With the exit question already open the user is being asked: no second question on top.
    if (!m_exitQuestionOpen && mayAsk()) {
        if (!confirmExit())
            return false;
        m_exitApproved = true; // the windows close with the session: no second question
        return true;
    }
    // Nobody to ask: keep the results, as Exit with Yes would, but never over a file that another
    // window holds or that has changed since it was read: then beside it.
    SaveResult result;
    if (!m_readOnly)
        result = m_results->SaveAll();
    if (m_readOnly || result.changedOnDisk)
        result = m_results->SaveAs(files::unsavedCopyPath(m_results->path()));
    if (!result)
        qWarning("%s", qUtf8Printable(result.detailedMessage()));
    return true;
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (m_exitQuestionOpen) {
        event->ignore();
        return;
    }
    if (!m_exitApproved && !closeEditionWindows()) {
        event->ignore();
        return;
    }
    // Closing by the frame asks like Exit when there is something unsaved; otherwise it just closes.
    if (!m_exitApproved && m_results->isDirty()) {
        if (!confirmExit()) {
            event->ignore();
            return;
        }
        m_exitApproved = true;
        Q_EMIT exitConfirmed();
    }
    event->accept();
}

void TMainForm::ClearAllButtonClick()
{
    const Answer answer = m_prompter->warnYesNo(
        this, displayLines(m_translator->texts().message(lang::msg::ClearAllQuestion)));
    if (answer != Answer::Yes)
        return;
    const BusyCursor busy;
    m_history->runAsOneStep([this] { m_tournament.ClearAll(); });
}

void TMainForm::GroupDelButtonClick(int group)
{
    m_history->runAsOneStep([this, group] { m_tournament.ClearGroup(group); });
}

void TMainForm::StageDelButtonClick(Stage stage)
{
    m_history->runAsOneStep([this, stage] { m_tournament.ClearStage(stage); });
}

void TMainForm::showOptionsDialog()
{
    TOptionsForm form(*m_translator, *m_prompter, this, m_system.value_or(lang::SystemSettings()));
    m_prompter->execDialog(form);
}

void TMainForm::Options1Click()
{
    showOptionsDialog();
    m_tournament.SetFirstTimeGroups();
    // The language may have changed while the tables did not.
    m_tableHintsDirty = 0xFFu;
    refreshTableHints();
    if (m_comparing)
        refreshComparison();
    updateModified();
}

void TMainForm::Schedule1Click()
{
    const lang::LanguageTexts &texts = m_translator->texts();
    TScheduleForm form(outputs::ScheduleTitle(texts), outputs::ScheduleCloseText(texts), this);
    form.setLines(outputs::ScheduleLines(m_tournament, m_preferences, m_translator->dateTimeForms()));
    m_prompter->execDialog(form);
}

void TMainForm::Report1Click()
{
    // The printer keeps the user's settings (printer, copies, paper) for the run, as the dialogs do.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The page the report's PDF export has; the dialog's paper and margins may change it.
        m_printer->setPageLayout(reportPageLayout());
    }
    PrintChoice last = m_lastPrint.value_or(PrintChoice());
    last.language = lang::languageColumn(m_preferences.Language);
    const std::optional<PrintChoice> choice = m_prompter->choosePrinter(this, *m_printer, last);
    if (!choice)
        return;
    m_lastPrint = choice;
    QString path;
    // The save dialog starts beside the results file, under the last name chosen in this run.
    if (choice->toFile) {
        // The save dialog starts in the user's documents folder (the program's own folder is
        // read-only once installed), under the last name chosen in this run.
        const QString folder = reportFolder();
        const QString name = m_lastReportName.isEmpty() ? outputs::ReportFileName : m_lastReportName;
        path = m_prompter->saveFileName(this, QDir(folder).filePath(name));
        if (path.isEmpty())
            return;
        m_lastReportName = QFileInfo(path).fileName();
    }
    const QStringList lines = outputs::ReportLines(m_tournament, m_preferences, *m_captions);
    QString error;
    if (choice->toFile) {
        writeOutput(path, [&lines](QString *) { return outputs::ReportBytes(lines); },
                    [this](const QString &) { return outputs::ReportOverResultsMessage(m_results->path()); });
        return;
    }
    std::unique_ptr<QPrinter> made = m_printerFactory ? m_printerFactory(*choice) : nullptr;
    QPrinter &printer = made ? *made : *m_printer;
    // A PDF made by printing carries the report's title as its export does.
    printer.setDocName(outputs::ReportTitle(m_preferences.Language));
    const QWidget *fontCarrier = m_controls.byName.value(u"PrintFontLbl"_s);
    const BusyCursor busy;
    if (!printLines(printer, lines, fontCarrier->font(), &error))
        m_prompter->showError(this, error);
}

void TMainForm::About1Click()
{
    pronosto::About1Click(this, m_translator->texts());
}

void TMainForm::VenueFormSetup(int venueTag)
{
    pronosto::VenueFormSetup(this, venueTag, m_translator->texts());
}

void TMainForm::CountryWebLink(int tag)
{
    pronosto::CountryWebLink(this, tag);
}

void TMainForm::ChampionClick()
{
    pronosto::showCelebration(this, m_champion->text(), m_translator->texts());
}

} // namespace pronosto::ui
