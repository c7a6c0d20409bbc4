#include "ui/legion/LegionPictures.h"

#include <fmt/format.h>

#include "util/GlobalUtils.h"

namespace legionlook {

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

void placeAfter(Layout picture, const Layout& title) {
    const float end = title->getPositionX() + (1 - title->getAnchorPoint().x) * title->getContentSize().width;
    picture->setPositionX(end + 3 + picture->getAnchorPoint().x * picture->getContentSize().width);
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
                face->loadTexture("wbk/ui/common/ui_btn_dele.png");
                if (close) close();
                break;
            default: break;
        }
    });
}

}  // namespace legionlook
