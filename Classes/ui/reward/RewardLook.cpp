/*
 * Builds the paths of shared pictures and drives a close button whose looks are a separate
 * picture. The language is read at each call, and callers decide whether a given picture needs its
 * English twin.
 */
#include "ui/reward/RewardLook.h"

#include <fmt/format.h>

#include "data/game/UserData.h"
#include "util/GlobalUtils.h"

namespace RewardLook {

bool english() {
    return UserData::shareInstance()->getLanguageAllType() == 1;
}

std::string common(std::string_view name, bool inEnglish) {
    return fmt::format("wbk/ui/common/{}{}.png", inEnglish ? "english/" : "", name);
}

std::string qualityFrame(int quality) {
    static const char* const kFrames[] = {"ui_pic_wupin_blue2", "ui_pic_wupin_green1", "ui_pic_wupin_blue1",
                                          "ui_pic_wupin_purple1", "ui_pic_wupin_yellow1"};
    return quality >= 1 && quality <= 5 ? common(kFrames[quality - 1]) : std::string();
}

}  // namespace RewardLook

void bindCloseButton(const ButtonHandle& button, const ImageHandle& picture, std::function<void()> close) {
    button.onTouch([picture, close = std::move(close)](engine::Widget*, engine::TouchEvent event) {
        using engine::TouchEvent;
        // Sliding the finger must not restore the normal picture while the button is held.
        if (event == TouchEvent::Moved) return;
        if (event == TouchEvent::Pressed) GlobalUtils::playEffect(Sound::Close);
        picture->loadTexture(
            RewardLook::common(event == TouchEvent::Pressed ? "ui_btn_delete_selected" : "ui_btn_delete_normal"));
        // Other endings of a touch only restore the picture. The callback comes last, as it may
        // take the window down.
        if (event == TouchEvent::Released) close();
    });
}
