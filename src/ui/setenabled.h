#pragma once

#include <QWidget>
#include <initializer_list>

// Enables or disables controls together: SetEnabled({label, edit}, on), or a list the caller keeps.
template <typename Widgets>
void SetEnabled(const Widgets& widgets, bool enabled) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(enabled);
    }
}

inline void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    SetEnabled<std::initializer_list<QWidget*>>(widgets, enabled);
}
