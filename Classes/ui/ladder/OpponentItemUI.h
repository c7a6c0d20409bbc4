#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Widget.h"
#include "ui/Layout.h"

/// The two looks of an opponent card, mirror images of each other.
enum class PlayerItemType : int { Left = 0, Right = 1 };
/// An opponent card at rest, or chosen with its view button out.
enum class PlayerItemState : int { Normal = 0, Selected = 1 };

/// An opponent as a card: the name and picture, and the view button that a chosen card shows.
class OpponentItemUI : public engine::Panel {
public:
    static constexpr engine::Size kSize{480, 320};

    static OpponentItemUI* create(PlayerItemType type) { return engine::make<OpponentItemUI>(type); }
    explicit OpponentItemUI(PlayerItemType type) : type_(type) {}
    bool init() override;

    int64_t getUUID() const { return uuid_; }
    void setUUID(int64_t uuid) { uuid_ = uuid; }
    const std::string& getPlayerName() const { return name_; }
    void setPlayerName(std::string name) { name_ = std::move(name); }
    const std::string& getIconPath() const { return iconPath_; }
    void setIconPath(std::string path) { iconPath_ = std::move(path); }
    PlayerItemState getItemState() const { return state_; }

    /// Writes the name and picture, and names the view button after the player, so that its handler finds them.
    void updateUIDisplay();
    void setItemState(PlayerItemState state);

    ImageHandle getQuanImg() const { return layout_.image("QuanImg"); }
    /// Kept from the layout, since the display renames it.
    ButtonHandle getCheckBtn() const { return checkBtn_; }

private:
    PlayerItemType type_;
    PlayerItemState state_ = PlayerItemState::Normal;
    Layout layout_;
    ButtonHandle checkBtn_;
    int64_t uuid_ = 0;
    std::string name_;
    std::string iconPath_;
};
