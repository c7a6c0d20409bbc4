#pragma once

#include <string_view>

#include "ui/Layout.h"

/// A plain description that closes when it is tapped.
class IntroduceUI : public engine::TouchGroup {
public:
    static IntroduceUI* create() { return engine::make<IntroduceUI>(); }

    void initData();
    void setData(std::string_view text);

private:
    void removeUICallback() { removeFromParent(); }

    Layout layout_;
};
