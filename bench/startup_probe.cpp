// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up probe, preloaded (LD_PRELOAD) into a windowed program unchanged: once its first window
// has been exposed and painted, print the moment (steady clock, nanoseconds) on standard output and
// end the program. The driver takes the difference to the moment it started the process, so the
// teardown is not counted; every program it compares is started the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace {

class QuitWhenShown : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The widgets paint within the expose; the zero timer runs once that is done.
        if (event->type() == QEvent::Expose && !m_seen && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed()) {
            m_seen = true;
            QTimer::singleShot(0, qApp, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

// Runs when the program creates its application object, wherever it does so.
void watchTheFirstWindow()
{
    qApp->installEventFilter(new QuitWhenShown(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheFirstWindow)
