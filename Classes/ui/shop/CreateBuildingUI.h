#pragma once

#include <functional>

#include "engine/scene/Menu.h"

/// The OK and cancel buttons that float over a building while the player places it. The building owns and removes it;
/// its taps go to the handlers that the shop gives the building.
class CreateBuildingUI : public engine::Node {
public:
    using Handler = std::function<void()>;

    static CreateBuildingUI* create() { return engine::make<CreateBuildingUI>(); }
    bool init() override;

    void setConfirmCallback(Handler confirm) { confirm_ = std::move(confirm); }
    void setCancelCallback(Handler cancel) { cancel_ = std::move(cancel); }
    /// Hands the taps of the two buttons to the handlers set before.
    void bindMenuEvent();
    /// Puts OK at (x, y) and cancel at (-x, y).
    void setMenuOffset(engine::Vec2 offset);
    void setConfirmEanble(bool enabled);

    engine::MenuItem* getConfirmItem() const { return confirmItem_; }
    engine::MenuItem* getCancelItem() const { return cancelItem_; }

private:
    Handler confirm_;
    Handler cancel_;
    bool bound_ = false;
    engine::MenuItem* confirmItem_ = nullptr;
    engine::MenuItem* cancelItem_ = nullptr;
};
