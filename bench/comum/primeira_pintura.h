#pragma once
// Ends the process as soon as a window has been painted for the first time:
// the start-up programs measure how long it takes until the user sees the
// window, and nothing after that. Made before the window, it watches the
// whole application, so that no paint can slip past it.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace nuvelta::bench {

class SaidaNaPrimeiraPintura : public QObject {
public:
    SaidaNaPrimeiraPintura() {
        QCoreApplication::instance()->installEventFilter(this);
        // A window that never paints must not hang the measuring script.
        QTimer::singleShot(20000, this, [] { termina(3); });
    }

    bool eventFilter(QObject* objecto, QEvent* e) override {
        if (e->type() == QEvent::Paint && !pintada_ && objecto->isWidgetType() &&
            static_cast<QWidget*>(objecto)->isWindow()) {
            pintada_ = true;
            // The window paints first and its controls in the same pass,
            // which ends by flushing the picture to the screen; a queued
            // call runs once that pass is over.
            QMetaObject::invokeMethod(this, [] { termina(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    [[noreturn]] static void termina(int estado) {
        std::fflush(nullptr);
        std::_Exit(estado);
    }

    bool pintada_ = false;
};

}  // namespace nuvelta::bench
