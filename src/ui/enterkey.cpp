/*
 * An application-wide event filter turns Return or keypad Enter on a focused, enabled push or tool
 * button into a click, and a static pointer keeps it to one filter per run.
 */
#include "ui/enterkey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

class EnterPressesButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            return false;
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        // Check boxes and radio buttons are also QAbstractButton, so only these two kinds qualify.
        const bool pressable = qobject_cast<QPushButton*>(watched) || qobject_cast<QToolButton*>(watched);
        if (!button || !pressable || !button->isEnabled() || !button->hasFocus()) {
            return false;
        }
        // Returning true consumes the key, so the button never also receives it.
        button->click();
        return true;
    }
};

}  // namespace

void InstallEnterPressesButtons() {
    static QObject* installed = nullptr;
    if (installed || !qApp) {
        return;
    }
    installed = new EnterPressesButtons(qApp);
    qApp->installEventFilter(installed);
}
