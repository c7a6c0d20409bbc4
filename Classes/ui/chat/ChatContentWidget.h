#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Controls.h"
#include "ui/Layout.h"

/// One line of the chat window: the sender row and the text, cut to 50 characters and wrapped at 550 px. A line may
/// also carry a video row and a help row below its text; the server sends no such line yet.
class ChatContentWidget : public engine::Panel {
public:
    using Selector = std::function<void(engine::Widget* sender)>;

    static constexpr int kShownCharacters = 50;
    static constexpr float kWrapWidth = 550;
    static constexpr float kLineStep = 30;

    static ChatContentWidget* create() { return engine::make<ChatContentWidget>(); }

    const std::string& getChatText() const { return chatText_; }
    void setChatText(const std::string& text);
    int getUserLevel() const { return userLevel_; }
    void setUserLevel(int level) { userLevel_ = level; }
    const std::string& getUserName() const { return userName_; }
    void setUserName(const std::string& name);
    int getModeType() const { return modeType_; }
    void setModeType(int type) { modeType_ = type; }
    const std::string& getUserRoleName() const { return roleName_; }
    void setUserRoleName(const std::string& name);
    const std::string& getUserLegionName() const { return legionName_; }
    void setUserLegionName(const std::string& name);
    const std::string& getLegionIcon() const { return legionIcon_; }
    void setLegionIcon(std::string path) { legionIcon_ = std::move(path); }
    const std::string& getLegionGlyph() const { return legionGlyph_; }
    void setLegionGlyph(std::string path) { legionGlyph_ = std::move(path); }
    int getHelpNumber() const { return helpNumber_; }
    void setHelpNumber(int number) { helpNumber_ = number; }
    int64_t getLastChatTime() const { return lastChatTime_; }
    void setLastChatTime(int64_t seconds) { lastChatTime_ = seconds; }
    bool getIsLegion() const { return isLegion_; }
    void setIsLegion(bool value) { isLegion_ = value; }
    bool getIsSystemContent() const { return isSystemContent_; }
    void setIsSystemContent(bool value) { isSystemContent_ = value; }
    bool getIsShareVideo() const { return isShareVideo_; }
    void setIsShareVideo(bool value) { isShareVideo_ = value; }
    bool getIsRequestHelp() const { return isRequestHelp_; }
    void setIsRequestHelp(bool value) { isRequestHelp_ = value; }
    int getButtonTag() const { return buttonTag_; }
    void setButtonTag(int tag) { buttonTag_ = tag; }
    const Selector& getEnterUserSelector() const { return enterUser_; }
    void setEnterUserSelector(Selector selector) { enterUser_ = std::move(selector); }
    const Selector& getEnterHelpSelector() const { return enterHelp_; }
    void setEnterHelpSelector(Selector selector) { enterHelp_ = std::move(selector); }

    /// Loads the sender row, and the rows that the flags ask for.
    void initItemData();
    /// Cuts and wraps the text and sizes the line.
    void initData();
    /// Fills and places the rows.
    void addchatContent();
    /// Whether the help and video buttons take touches.
    void setbuttonUntouch(bool touchable);

    const std::vector<std::string>& getWrappedLines() const { return lines_; }
    /// "08:00" for time 0: the send time on the UTC+8 clock.
    static std::string clockText(int64_t seconds);

private:
    std::string chatText_;
    int userLevel_ = 0;
    std::string userName_;
    int modeType_ = 0;
    std::string roleName_;
    std::string legionName_;
    std::string legionIcon_;
    std::string legionGlyph_;
    int64_t lastChatTime_ = 0;
    int helpNumber_ = 0;
    bool isLegion_ = false;
    bool isSystemContent_ = false;
    bool isShareVideo_ = false;
    bool isRequestHelp_ = false;
    int buttonTag_ = 0;
    Selector enterUser_;
    Selector enterHelp_;

    void addVideoRow(float height);
    void addHelpRow(float height);

    Layout senderRow_;
    Layout videoRow_;
    Layout helpRow_;
    float senderHeight_ = 0;
    float systemHeight_ = 0;
    float videoHeight_ = 0;
    float helpHeight_ = 0;
    int helpMaximum_ = 0;
    std::vector<std::string> lines_;
};
