#pragma once

#include <QString>
#include <array>

#include "order/order.h"

// What the main window keeps beside the order about the current wizard run.
struct TWindowState {
    // Per system: result code of the measurement page, then of the temperature page; 0 = complete.
    std::array<std::array<qint32, 2>, kMaxSystems> page_checks{};
    qint32 proposed_order_number = 0;
    bool from_draft = false;
    bool order_saved = false;
    bool view_any_order = false;
    QString opened_order_file;
    QString last_order_file;
    float screen_scale = 0.0f;
    bool settings_ready = false;
};
