// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Probe preloaded (LD_PRELOAD) into the installed program, which runs unchanged: once the main
// window is up it checks the window's icon, clicks the champion and looks at the celebration's
// sound, opens the tribute from the about box and looks for its window, then closes everything.
// What it finds goes to standard output one fact a line; any error box is reported and answered.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QWidget *visibleWindow(const char *objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(objectName))
            return w;
    return nullptr;
}

void click(QWidget *widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

// Later, from the event loop: the click may open a modal window, whose loop keeps the probe going.
void clickLater(QWidget *widget)
{
    QTimer::singleShot(0, widget, [widget] { click(widget); });
}

class Probe : public QObject
{
public:
    Probe()
        : QObject(qApp)
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &Probe::step);
        timer->start(50);
        // Whatever happens, the run ends.
        QTimer::singleShot(60000, qApp, [] {
            say(QStringLiteral("timeout"));
            QCoreApplication::exit(3);
        });
    }

private:
    enum class Stage { WaitForMain, WaitForCelebration, WaitForShout, WaitForTribute, Done };

    void step()
    {
        // An error box at any point is the finding; answer it so the program goes on.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            if (box->icon() == QMessageBox::Critical || box->icon() == QMessageBox::Warning) {
                say(QStringLiteral("error box: ") + box->text().replace(u'\n', u' '));
                box->done(QMessageBox::Ok);
                return;
            }
            if (m_stage == Stage::WaitForShout) {
                say(QStringLiteral("shout: ") + box->text());
                m_stage = Stage::WaitForTribute;
                box->done(QMessageBox::Ok);
                return;
            }
        }

        switch (m_stage) {
        case Stage::WaitForMain:
            if (QWidget *main = visibleWindow("MainForm")) {
                say(QStringLiteral("desktop file name: ") + QGuiApplication::desktopFileName());
                const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
                say(QStringLiteral("window icon sizes: %1").arg(sizes.size()));
                m_main = main;
                m_stage = Stage::WaitForCelebration;
                clickLater(main->findChild<QWidget *>(QStringLiteral("Champion")));
            }
            break;
        case Stage::WaitForCelebration:
            if (QWidget *winner = visibleWindow("WinnerForm")) {
                QObject *player = winner->findChild<QObject *>(QStringLiteral("FavMediaPlayer"));
                if (!player)
                    player = winner->findChild<QObject *>(QStringLiteral("NonFavMediaPlayer"));
                if (player) {
                    say(QStringLiteral("celebration sound: ") + player->property("source").toUrl().toLocalFile());
                    // A sound effect says "playing" (a media player would give its playback state).
                    say(QStringLiteral("celebration playing: %1").arg(player->property("playing").toBool()));
                } else {
                    say(QStringLiteral("celebration sound: none"));
                }
                static_cast<QDialog *>(winner)->accept();
                m_stage = Stage::WaitForShout;
                // The about box, then its tribute button.
                QTimer::singleShot(0, m_main, [this] {
                    if (auto *about = m_main->findChild<QAction *>(QStringLiteral("About1")))
                        about->trigger();
                });
            }
            break;
        case Stage::WaitForShout:
            if (QWidget *about = visibleWindow("AboutForm")) {
                if (!m_tributeAsked) {
                    m_tributeAsked = true;
                    clickLater(about->findChild<QWidget *>(QStringLiteral("AmuntSB")));
                }
            }
            break;
        case Stage::WaitForTribute:
            if (QWidget *tribute = visibleWindow("ValenciaForm")) {
                QObject *timer = tribute->findChild<QObject *>(QStringLiteral("AmuntTimer"));
                say(QStringLiteral("tribute playing: %1").arg(timer && timer->property("active").toBool()));
                static_cast<QDialog *>(tribute)->reject();
                m_stage = Stage::Done;
            } else if (!visibleWindow("AboutForm")) {
                say(QStringLiteral("tribute: not shown"));
                m_stage = Stage::Done;
            }
            break;
        case Stage::Done:
            if (QWidget *about = visibleWindow("AboutForm")) {
                static_cast<QDialog *>(about)->reject();
                break;
            }
            say(QStringLiteral("done"));
            m_stage = Stage::WaitForMain;
            QCoreApplication::quit();
            break;
        }
    }

    Stage m_stage = Stage::WaitForMain;
    QWidget *m_main = nullptr;
    bool m_tributeAsked = false;
};

void startProbe()
{
    // The program's own QCoreApplication (headless commands) gets no probe.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        new Probe;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
