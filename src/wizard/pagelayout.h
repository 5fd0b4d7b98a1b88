#pragma once

#include <QHBoxLayout>
#include <QSizePolicy>
#include <QWidget>
#include <initializer_list>

// Small helpers for the dense layouts of the wizard pages.

// A row of controls packed to the left.
inline QHBoxLayout* Row(std::initializer_list<QWidget*> widgets, int spacing = 4) {
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    for (QWidget* widget : widgets) {
        row->addWidget(widget);
    }
    row->addStretch();
    return row;
}

// Narrow margins and spacing inside a group box.
template <typename Layout>
Layout* Compact(Layout* layout) {
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(2);
    return layout;
}

// Controls that are shown and hidden keep their place, so the rest of the page does not shift.
template <typename Widgets>
void KeepPlaceWhenHidden(const Widgets& widgets) {
    for (QWidget* widget : widgets) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
}
