/*
 * Builds one chat line in three steps that must run in order after the setters. The first loads
 * the rows that the flags ask for and notes their heights, the second wraps the text and adds
 * those heights up to the size of the line, and the third places the rows from the top down by
 * that size. Names and text are converted to their shown form as they are set, so the later steps
 * work on what the player sees.
 */
#include "ui/chat/ChatContentWidget.h"

#include <fmt/format.h>

#include "data/game/UserData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "ui/chat/ChatText.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace {

constexpr float kFontSize = 20;
constexpr int kFirstBreak = 20;
constexpr int64_t kChinaOffset = 8 * 3600;
constexpr float kRowIndent = 20;
constexpr float kBadgeScale = 0.3f;

/// Logs how long a step of building the line took, in milliseconds.
void logLoadingTime(int64_t startMs) {
    engine::log("loadingchattime is %d", static_cast<int>(engine::nowMs() - startMs));
}

// Measures with a throwaway label in the font and size that the continuation lines use, so a
// change of either must be made in both places.
float widthOf(const std::string& text) {
    auto* probe = engine::Label::create(text, FontName::getTextFont(), kFontSize);
    return probe->getContentSize().width;
}

}  // namespace

void ChatContentWidget::setChatText(const std::string& text) {
    chatText_ = chattext::shown(text);
}

void ChatContentWidget::setUserName(const std::string& name) {
    userName_ = chattext::shown(name);
}

void ChatContentWidget::setUserRoleName(const std::string& name) {
    roleName_ = chattext::shown(name);
}

void ChatContentWidget::setUserLegionName(const std::string& name) {
    legionName_ = chattext::shown(name);
}

// The flags must be set before this call. A row that is not asked for keeps height 0, so the sums
// and positions that follow need no special cases.
void ChatContentWidget::initItemData() {
    const int64_t start = engine::nowMs();
    senderRow_ = readLayout("wbk/ui/ui_chatItemUserInfo.json");
    senderHeight_ = senderRow_->getContentSize().height;
    if (isShareVideo_) {
        videoRow_ = readLayout("wbk/ui/ui_chatItemVideo.json");
        videoHeight_ = videoRow_->getContentSize().height;
    }
    // A system line has no row of its own here; it only reserves the height of one more text line.
    if (isSystemContent_) systemHeight_ = kLineStep;
    if (isRequestHelp_) {
        helpRow_ = readLayout("wbk/ui/ui_chatItemHelp.json");
        helpHeight_ = helpRow_->getContentSize().height;
    }
    logLoadingTime(start);
}

void ChatContentWidget::initData() {
    const int64_t start = engine::nowMs();
    std::string rest = chattext::firstCharacters(chatText_, kShownCharacters);
    lines_.clear();
    // A wrapped line is the shortest beginning of at least 20 characters, later 21, that is too wide.
    int shortest = kFirstBreak;
    // With characters 20 px wide, 27 make 540 and still fit, while 28 make 560 and are cut off as
    // a line. Of 50 characters, 22 remain, which stay below the limit and form the last line. The
    // character that crosses the limit stays on its line, so a wrapped line is slightly wider than
    // `kWrapWidth`.
    for (int length = shortest; length < GlobalUtils::calcCharCount(rest); ++length) {
        const std::string head = chattext::firstCharacters(rest, length);
        if (widthOf(head) > kWrapWidth) {
            lines_.push_back(head);
            rest = rest.substr(head.size());
            shortest = kFirstBreak + 1;
            // The loop adds one before its next test, so the next beginning tried has 21
            // characters.
            length = shortest - 1;
        }
    }
    // Added even when it is empty, so `lines_` has at least one entry, which `addchatContent`
    // relies on when it takes the first.
    lines_.push_back(rest);
    // The height follows the width of the whole text, which leaves room for at least the wrapped lines.
    const float width = widthOf(chattext::firstCharacters(chatText_, kShownCharacters));
    // A width of 560 gives 2 lines and one of 1000 also gives 2. Only the lines after the first
    // add height, since the first one sits in the sender row.
    const int lineCount = width > kWrapWidth ? static_cast<int>(width / kWrapWidth + 1) : 1;
    setContentSize({500, kLineStep * static_cast<float>(lineCount - 1) + senderHeight_ + systemHeight_ + videoHeight_ +
                             helpHeight_});
    logLoadingTime(start);
}

// The inner remainder keeps the sum small, and the added day lifts times before 0 into range.
// 57600 plus the offset is a full day and reads "00:00"; -1 reads "07:59".
std::string ChatContentWidget::clockText(int64_t seconds) {
    const int64_t ofDay = ((seconds % 86400 + kChinaOffset) % 86400 + 86400) % 86400;
    return fmt::format("{:02d}:{:02d}", ofDay / 3600, ofDay / 60 % 60);
}

void ChatContentWidget::addchatContent() {
    const float height = getContentSize().height;
    senderRow_->setPosition({kRowIndent, height - senderHeight_});
    addChild(senderRow_);

    senderRow_.label("Label_Level")->setText("LV");
    senderRow_.label("Label_Level")->setFontName(FontName::getEnglishFont());
    senderRow_.label("Label_User_Level").showNumber(userLevel_);
    const LabelHandle name = senderRow_.label("Label_User_Name");
    name.showText(userName_);
    senderRow_.label("Label_User_MemType").showText(roleName_);

    const ButtonHandle sender = senderRow_.button("Button_Enter_UserInfo");
    const ImageHandle background = senderRow_.image("ImageView_BackGround");
    sender->setTag(buttonTag_);
    background->setTag(buttonTag_);
    // The stored name has already been converted, so the player's own name goes through the same
    // conversion before the two are compared. The player's own line gets no button to open a card.
    if (userName_ == chattext::shown(UserData::shareInstance()->getNickName())) {
        sender.setActive(false);
    } else {
        sender.setActive(true);
        // The button follows the end of the name, so the name must have been filled in before its
        // width is read.
        sender->setPosition({name->getPositionX() + name->getContentSize().width + 30, name->getPositionY()});
        // Both the button and the background carry the line's tag and hand themselves to the
        // selector. The selector is looked up at the tap, so it may be set after the rows are
        // built.
        for (const Layout& touched : {Layout(sender), Layout(background)}) {
            touched.onTap(Sound::Selected, [this, widget = touched.get()] {
                if (enterUser_) enterUser_(widget);
            });
        }
    }

    // A sender in a legion shows its badge, even when the legion's name has not come with the line.
    if (isLegion_) {
        const ImageHandle badge = senderRow_.image("ImageView_1770");
        badge->setScale(kBadgeScale);
        badge->loadTexture(legionIcon_);
        senderRow_.image("ImageView_1773")->loadTexture(legionGlyph_);
        senderRow_.label("Label_1776")->setVisible(true);
        senderRow_.label("Label_1776").showText(legionName_);
    } else {
        senderRow_.label("Label_1776")->setVisible(false);
    }
    senderRow_.label("Label_Time").showText(clockText(lastChatTime_));

    const LabelHandle first = senderRow_.label("contentLabel");
    first.showText(lines_.front());
    first->setZOrder(1);
    for (size_t line = 1; line < lines_.size(); ++line) {
        auto* more = engine::Label::create(lines_[line], FontName::getTextFont(), kFontSize);
        more->setAnchorPoint({0, 1});
        more->setName(fmt::format("contentLine{}", line + 1));
        more->setPosition({0, -first->getContentSize().height - 9 - kLineStep * static_cast<float>(line - 1)});
        first->addChild(more);
    }
    if (isShareVideo_) addVideoRow(height);
    if (isRequestHelp_) addHelpRow(height);
}

void ChatContentWidget::addVideoRow(float height) {
    const float wrapped = kLineStep * static_cast<float>(lines_.size());
    videoRow_->setPosition({0, height - senderHeight_ - wrapped - videoHeight_});
    addChild(videoRow_);
}

/// The bar shows how many of the asked troops have come; its end is marked while it is neither empty nor full.
void ChatContentWidget::addHelpRow(float height) {
    const float wrapped = kLineStep * static_cast<float>(lines_.size());
    // The help row goes below the video row; without one, `videoHeight_` is 0 and it moves up.
    helpRow_->setPosition({0, height - senderHeight_ - wrapped - videoHeight_ - helpHeight_});
    addChild(helpRow_);
    helpRow_.label("Label_Help_Num").showNumber(fmt::format("{}/{}", helpNumber_, helpMaximum_));
    const ImageHandle bar = helpRow_.image("HelpNumber");
    const engine::Size full = bar->getContentSize();
    // A maximum of 0 counts as 1, so the division is always defined, and the clamp below keeps the
    // bar within its full width.
    const float share = static_cast<float>(helpNumber_) / static_cast<float>(std::max(helpMaximum_, 1));
    bar->setContentSize({full.width * std::clamp(share, 0.0f, 1.0f), full.height});
    if (helpNumber_ > 0 && helpNumber_ < helpMaximum_) {
        auto* end = engine::ImageView::create("wbk/ui/common/ui_pic_blood_green_01.png");
        end->setName("HelpBarEnd");
        end->setTextureRect({130, 0, 9, full.height});
        end->setAnchorPoint({0, 0.5f});
        // The bar has been resized by now, so its width is the filled part and the mark sits right
        // at its end.
        end->setPosition({bar->getContentSize().width, full.height / 2});
        bar->addChild(end);
    }
    const ButtonHandle help = helpRow_.button("Button_Help");
    help->setTag(buttonTag_);
    help.onTap(Sound::Selected, [this, button = help.get()] {
        if (enterHelp_) enterHelp_(button);
    });
}

// True turns touches on. Only rows loaded by `initItemData` are reached, so a call before it has
// no effect.
void ChatContentWidget::setbuttonUntouch(bool touchable) {
    if (helpRow_.exists()) helpRow_.button("Button_Help")->setTouchEnabled(touchable);
    if (videoRow_.exists()) videoRow_.button("Button_Show_Video")->setTouchEnabled(touchable);
}
