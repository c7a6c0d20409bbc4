#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

/// A short red message, centred on the node. Screens only need `BaseUI::showToast`.
class ToastWidget : public engine::Node {
public:
    static ToastWidget* create() { return engine::make<ToastWidget>(); }

    /// Shows a finished text for two seconds and fades out; then the toast removes itself and calls `done`.
    void initToast(std::string_view text, std::function<void()> done = {});
};
