/*
 * Hangs a horizontal strip of troop buttons, with an arrow, above a point that the caller gives.
 * The layout has to be loaded first, because placing the row and filling it both look widgets up
 * in it. A tap goes back to the caller as an index into the list it passed in.
 */
#include "ui/battle/LanderTroopItem.h"

#include "core/PlayerFactory.h"
#include "data/record/TroopRecords.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "util/FontName.h"

using engine::Vec2;

namespace {

constexpr int kCountFontSize = 30;
constexpr float kArrowOverlap = 10;

}  // namespace

void LanderTroopItem::initData() {
    engine::TouchGroup* group = engine::TouchGroup::create();
    addChild(group);
    layout_ = readLayout("wbk/ui/ui_landerTroopsItem.json");
    group->addChild(layout_);
}

void LanderTroopItem::setTroopPanel(Vec2 point) {
    const engine::Size background = layout_.widget("landerBg")->getContentSize();
    float arrowHeight = 0;
    // Without the picture the height stays 0 and the row moves down by the arrow's height. With a
    // background 100 high and an arrow of 20, the arrow starts 90 above the point and the row 110.
    if (engine::Sprite* arrow = engine::Sprite::create("wbk/ui/common/ui_icon_jiantu.png")) {
        arrow->setAnchorPoint({0.5f, 0});
        arrow->setPosition(point.x, point.y + background.height - kArrowOverlap);
        arrowHeight = arrow->getContentSize().height;
        addChild(arrow);
    }
    // Centres the row on the point but stops at 0 on the left: for a width of 400, x 150 gives 0
    // and x 500 gives 300.
    const float x = point.x < background.width / 2 ? 0 : point.x - background.width / 2;
    layout_->setPosition(x, point.y + background.height + arrowHeight - kArrowOverlap);
}

void LanderTroopItem::setScrollView(TroopHandler handler, const std::vector<localTroopData>& troops) {
    const ScrollHandle scroll = layout_.scroll("ScrollView_25");
    scroll->setDirection(engine::ScrollView::Direction::Horizontal);
    float buttonWidth = 0;
    for (size_t index = 0; index < troops.size(); ++index) {
        const std::string icon = PlayerFactory::getSoldierFightPath(troops[index].troopType, false, true);
        auto* button = engine::Button::create();
        button->loadTextures(icon, icon);
        button->setName("LanderTroop");
        button->setTag(static_cast<int>(index));
        button->setAnchorPoint({0, 0});
        buttonWidth = button->getContentSize().width;
        button->setPosition({static_cast<float>(index) * buttonWidth, 0});
        const ButtonHandle bound(button);
        // Handler and index are captured by value, so taps still work after this call has
        // returned.
        bound.onTap([handler, index] {
            if (handler) handler(static_cast<int>(index));
        });

        auto* count =
            engine::Label::create(std::to_string(troops[index].count), FontName::getNumberFont(), kCountFontSize);
        count->setAnchorPoint({1, 0});
        count->setPosition({buttonWidth - 15, 12});
        count->setOutline(engine::colors::black, 2);
        button->addChild(count);
        scroll->addChild(button);
    }
    scroll->setInnerSize({buttonWidth * static_cast<float>(troops.size()), scroll->getContentSize().height});
}
