#pragma once

#include <string_view>

#include "engine/ui/Controls.h"
#include "tile/ObjectTypes.h"

/// The small hit-point bar over a map object, centred on the node: red for defenders, green for attackers.
class HPUI : public engine::Node {
public:
    static HPUI* create() { return engine::make<HPUI>(); }
    bool init() override;

    /// Shows a full bar with these pictures, or with the default ones when either is blank.
    void setHP(std::string_view background = {}, std::string_view bar = {});
    /// Takes the colour of the parent's camp and shows the value.
    void updateHP(int hp);
    /// Shows the value and keeps the colour.
    void updateAttachHp(int hp);
    int getCurHP() const { return currentHP_; }

    int getTotalHP() const { return totalHP_; }
    void setTotalHP(int hp) { totalHP_ = hp; }
    /// The camp that the pictures were last chosen for.
    ObjectCampType getHpType() const { return hpType_; }
    void setHpType(ObjectCampType camp) { hpType_ = camp; }

private:
    void loadPictures(std::string_view background, std::string_view bar);

    engine::ImageView* background_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    ObjectCampType hpType_{};
    int totalHP_ = 1;
    int currentHP_ = 0;
};
