/*
 * Builds a popup row of troop buttons with an arrow under it. initData loads the row's layout into
 * a touch group, setTroopPanel places the arrow and that group from one point, and setScrollView
 * fills the row. initData must come first, since the other two use the layout it loads.
 */
#include "ui/army/LanderTroopItem.h"

#include <fmt/format.h>

#include "core/PlayerFactory.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "util/FontName.h"

void LanderTroopItem::initData() {
    layout_ = readLayout("wbk/ui/ui_landerTroopsItem.json");
    group_ = engine::TouchGroup::create();
    group_->addChild(layout_);
    addChild(group_);
}

void LanderTroopItem::setTroopPanel(engine::Vec2 point) {
    const engine::Size background = layout_.image("landerBg")->getContentSize();
    engine::Sprite* arrow = engine::Sprite::create("wbk/ui/common/ui_icon_jiantu.png");
    float arrowHeight = 0;
    if (arrow) {
        arrow->setAnchorPoint({0.5f, 0});
        arrow->setPosition({point.x, point.y + background.height - 10});
        addChild(arrow);
        arrowHeight = arrow->getContentSize().height;
    }
    // Centres the row on the point unless that would put its left edge below 0: with a background
    // 300 wide, a point at 100 gives 0 and one at 400 gives 250.
    const float x = point.x < background.width / 2 ? 0 : point.x - background.width / 2;
    group_->setPosition({x, point.y + background.height + arrowHeight - 10});
}

void LanderTroopItem::setScrollView(TapHandler tapped, const std::vector<localTroopData>& troops) {
    const ScrollHandle list = layout_.scroll("ScrollView_25");
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    float width = 0;
    for (size_t i = 0; i < troops.size(); ++i) {
        const std::string picture = PlayerFactory::getSoldierFightPath(troops[i].troopType, false, true);
        engine::Button* button = engine::Button::create(picture, picture);
        const engine::Size size = button->getContentSize();
        button->setName(fmt::format("LanderTroop{}", i));
        button->setTag(static_cast<int>(i));
        button->setAnchorPoint({0, 0});
        // Each place is the index times the button's own width, so an even row relies on pictures
        // of one width.
        button->setPosition({static_cast<float>(i) * size.width, 0});
        // A button's children count from its anchor, the lower left corner here.
        engine::Label* count = engine::Label::create(std::to_string(troops[i].count), FontName::getNumberFont(), 30);
        count->setAnchorPoint({1, 0});
        count->setPosition({size.width - 15, 12});
        count->setOutline({0, 0, 0}, 2);
        button->addChild(count);
        const int index = static_cast<int>(i);
        // The handler is copied into each button's closure, because the parameter is gone by the
        // time of a tap.
        ButtonHandle(button).onTap(Sound::Selected, [tapped, index] {
            if (tapped) tapped(index);
        });
        list->addChild(button);
        width = size.width * static_cast<float>(troops.size());
    }
    list->setInnerSize({width, list->getInnerSize().height});
}
