/*
 * Builds loose widgets for a chat text or for the card of a player and keeps no state between
 * calls. A text is first brought into its shown form and split into segments; each segment then
 * yields either one picture or a label for each character.
 */
#include "ui/chat/ChatContent.h"

#include "data/game/ChatData.h"
#include "engine/core/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "ui/Layout.h"
#include "ui/chat/ChatText.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace {

constexpr float kFontSize = 20;
constexpr float kEmoticonScale = 0.6f;
constexpr int kGoldMode = 1;
constexpr const char* kCardButton = "wbk/ui/common/ui_btn_blue_normal (2).png";

// These values become the buttons' tags, so a change here must be matched wherever a tap is told
// apart by its tag.
enum CardEntry { kCommanderInformation = 0, kAddFriend = 4, kSendMail = 5 };

engine::Widget* cardButton(CardEntry tag, std::string_view textId) {
    auto* button = engine::Button::create(kCardButton, kCardButton);
    button->setTag(tag);
    ButtonHandle(button).show(textId);
    button->setTitleFontSize(kFontSize);
    button->setTouchEnabled(true);
    return button;
}

}  // namespace

std::vector<engine::Widget*> ChatContent::getWidgetVector(std::string_view text, int modeType) {
    // Mode types other than gold share the blue. The colour goes to the characters only, not to
    // the pictures.
    const engine::Color colour = modeType == kGoldMode ? engine::Color{248, 203, 13} : engine::Color{15, 222, 248};
    std::vector<engine::Widget*> pieces;
    engine::log("getWidgetVector text:%s modeType:%d", std::string(text), modeType);
    for (const chattext::Segment& segment : chattext::segments(chattext::shown(text))) {
        engine::log("getWidgetVector %s:%s", segment.emoticon ? "emoticon" : "text", segment.text);
        if (segment.emoticon) {
            auto* picture = engine::ImageView::create(ChatData::getNormalImagePath(segment.text));
            picture->setScale(kEmoticonScale);
            pieces.push_back(picture);
            continue;
        }
        // Splitting by UTF-8 character keeps a character of several bytes whole. A segment "a&b"
        // gives two labels, "a" and "b".
        for (const std::string& character : GlobalUtils::GetUtf8Vector(segment.text)) {
            if (character == "&") continue;  // the mark of the emoticon codes is never shown on its own
            auto* label = engine::Label::create(character, FontName::getTextFont(), kFontSize);
            label->setColor(colour);
            pieces.push_back(label);
        }
    }
    engine::log("getWidgetVector size:%d", static_cast<int>(pieces.size()));
    return pieces;
}

// A stranger's card gets four widgets and a friend's three; the picture comes last in both.
std::vector<engine::Widget*> ChatContent::getUserViewVector(bool /*isLegion*/, bool isFriend) {
    std::vector<engine::Widget*> entries{cardButton(kCommanderInformation, "STR_BUTTON_COMMANDER_INFORMATION")};
    if (!isFriend) entries.push_back(cardButton(kAddFriend, "STR_BUTTON_ADD_FRIEND"));
    entries.push_back(cardButton(kSendMail, "STR_BUTTON_SEND_EMAIL"));
    entries.push_back(engine::ImageView::create("wbk/ui/common/ui_window_details01.png"));
    return entries;
}
