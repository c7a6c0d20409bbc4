/*
 * Turns legion numbers into picture paths and text ids, and holds the layout and button helpers of
 * the legion screens. Badge numbers start at 0 and fall back to the first picture when out of
 * range, while positions and join types start at 1 and give an empty view instead. The placing
 * helpers work on positions, anchors and content sizes, so the widgets they relate must share a
 * parent and be unscaled.
 */
#include "ui/legion/LegionPictures.h"

#include <fmt/format.h>

#include "util/GlobalUtils.h"

namespace legionlook {

// The paths add 1 to this result: index 2 leads to picture 3, and -1 or kBadges itself leads to
// picture 1.
int badgeIndex(int index) {
    return index >= 0 && index < kBadges ? index : 0;
}

std::string regiment(int floor) {
    return fmt::format("wbk/ui/icon/legion/Icon_Regiment_{}.png", badgeIndex(floor) + 1);
}

std::string regimentSmall(int floor) {
    return fmt::format("wbk/ui/icon/legion/Icon_Regiment_S{}.png", badgeIndex(floor) + 1);
}

std::string glyph(int glyph) {
    return fmt::format("wbk/ui/icon/legion/Icon_Glyph_{}.png", badgeIndex(glyph) + 1);
}

std::string glyphSmall(int glyph) {
    return fmt::format("wbk/ui/icon/legion/Icon_Glyph_S{}.png", badgeIndex(glyph) + 1);
}

// Position 1 gives the first text and 5 the last; 0 or 6 gives an empty view, which a caller can
// test for.
std::string_view positionText(int position) {
    static constexpr std::string_view kTexts[] = {"STR_LEGION_POSITION_LEGATUS", "STR_LEGION_POSITION_ADJUTANT",
                                                  "STR_LEGION_POSITION_DIPLOMAT", "STR_LEGION_POSITION_ELITE",
                                                  "STR_LEGION_POSITION_MEMBER"};
    return position >= 1 && position <= 5 ? kTexts[position - 1] : std::string_view();
}

std::string_view joinTypeText(int joinType) {
    static constexpr std::string_view kTexts[] = {"STR_LEGION_RESTRICTIVE_CONDITIONS_1",
                                                  "STR_LEGION_RESTRICTIVE_CONDITIONS_2",
                                                  "STR_LEGION_RESTRICTIVE_CONDITIONS_3"};
    return joinType >= 1 && joinType <= 3 ? kTexts[joinType - 1] : std::string_view();
}

// Sets the picture 3 to the right of the title. A title at x 100, 80 wide with anchor 0.5, ends at
// 140; a picture 20 wide with the same anchor then goes to 140 + 3 + 10 = 153.
void placeAfter(Layout picture, const Layout& title) {
    const float end = title->getPositionX() + (1 - title->getAnchorPoint().x) * title->getContentSize().width;
    picture->setPositionX(end + 3 + picture->getAnchorPoint().x * picture->getContentSize().width);
}

// The mirror of placeAfter: the same title starts at 60, so the same picture goes to 60 - 3 - 10 =
// 47.
void placeBefore(Layout picture, const Layout& title) {
    const float start = title->getPositionX() - title->getAnchorPoint().x * title->getContentSize().width;
    picture->setPositionX(start - 3 - (1 - picture->getAnchorPoint().x) * picture->getContentSize().width);
}

void follow(const Layout& before, Layout after, float gap) {
    const float end = before->getPositionX() + (1 - before->getAnchorPoint().x) * before->getContentSize().width;
    after->setPositionX(end + gap + after->getAnchorPoint().x * after->getContentSize().width);
}

// The button comes back without a parent; the caller has to add it to a widget and give it its
// action.
engine::Button* menuButton(std::string_view name, std::string_view textId, bool red) {
    engine::Button* button = red ? engine::Button::create("wbk/ui/common/ui_btn_pve_red_normal.png",
                                                          "wbk/ui/common/ui_btn_pve_red_selected.png")
                                 : engine::Button::create("wbk/ui/common/ui_btn_pve_blue_normal.png",
                                                          "wbk/ui/common/ui_btn_pve_blue_selected.png");
    button->setName(std::string(name));
    ButtonHandle(button).show(textId);
    button->setTitleFontSize(20);
    button->setTitleOutline(engine::colors::black, 1);
    button->setTouchEnabled(true);
    return button;
}

// Sets heights and y positions only, with y counted from the middle of the menu, so a caller who
// wants the top edge kept must move the background afterwards. A single button keeps its own
// position, four buttons keep the menu's present height, and with none or more than four nothing
// changes.
void placeMenuButtons(engine::Widget& background, const std::vector<engine::Button*>& buttons) {
    static constexpr float kFourPlaces[] = {90, 25, -40, -105};
    const engine::Size size = background.getContentSize();
    switch (buttons.size()) {
        case 1: background.setContentSize({size.width, 100}); break;
        case 2:
            background.setContentSize({size.width, 180});
            buttons[0]->setPositionY(30);
            buttons[1]->setPositionY(-30);
            break;
        case 3:
            // Three buttons, 65 apart as four are, in a menu with the margins of a two-button one.
            background.setContentSize({size.width, 250});
            // Gives 65, 0 and -65 from top to bottom.
            for (size_t index = 0; index < buttons.size(); ++index)
                buttons[index]->setPositionY(65 - 65 * static_cast<float>(index));
            break;
        case 4:
            for (size_t index = 0; index < buttons.size(); ++index) buttons[index]->setPositionY(kFourPlaces[index]);
            break;
        default: break;
    }
}

void bindCloseImage(const ButtonHandle& button, std::function<void()> close) {
    const ImageHandle face = button.image("closeImg");
    button.onTouch([face, close = std::move(close)](engine::Widget*, engine::TouchEvent event) {
        switch (event) {
            case engine::TouchEvent::Pressed:
                GlobalUtils::playEffect(Sound::Close);
                face->loadTexture("wbk/ui/common/ui_btn_dele_selected (2).png");
                break;
            case engine::TouchEvent::Cancelled: face->loadTexture("wbk/ui/common/ui_btn_dele.png"); break;
            case engine::TouchEvent::Released:
                // The picture is restored before closing, because close may remove the widget it
                // belongs to.
                face->loadTexture("wbk/ui/common/ui_btn_dele.png");
                // Calling an empty std::function would throw, so a button without an action only
                // changes its picture.
                if (close) close();
                break;
            default: break;
        }
    });
}

}  // namespace legionlook
