#pragma once

#include <cstdint>
#include <functional>

#include "ui/BaseUI.h"

/// Offers to buy the crystal and gas that a troop order lacks for star stones at once.
class FastSupplySoldierUI : public BaseUI {
public:
    using Handler = std::function<void()>;

    static FastSupplySoldierUI* create() { return engine::make<FastSupplySoldierUI>(); }
    bool init() override;

    /// The star price and the crystal and gas that it buys.
    void initData(int64_t stars, int64_t crystal, int64_t gas);
    void setButton(Handler ok, Handler close);

private:
    Layout layout_;
};
