#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

/// The banner through which one system notice runs, once, at a constant speed.
class ScrollNoticeText : public engine::Node {
public:
    static ScrollNoticeText* createWithText(std::string_view text) { return engine::make<ScrollNoticeText>(text); }
    explicit ScrollNoticeText(std::string_view text);

    /// Clears the roll-notice flag, which tells the banner's owner that the text has run through.
    void changText();
};

/// A banner of the same look that moves a pixel a frame and cycles through its texts by itself.
class ScrollText : public engine::Node {
public:
    static ScrollText* create() { return engine::make<ScrollText>(); }
    bool init() override;

    /// The label picks it up on the next frame.
    void setContent(std::string text) { content_ = std::move(text); }
    const std::string& getContent() const { return content_; }
    void updataScrollText(std::vector<std::string> texts) { texts_ = std::move(texts); }
    /// With `autoScroll` the text moves only while it is wider than the strip.
    void setAutoScroll(bool scroll, bool autoScroll);

    void setSize(engine::Size size);
    engine::Size getSize() const { return getContentSize(); }
    void setTopEffect(engine::Node* layer) { topEffect_ = layer; }
    engine::Label* getTitle() const { return title_; }
    engine::Label* getLabel() const { return label_; }

    void update(float dt) override;

private:
    void initLabelAndScrollView();
    void startNextPass();

    engine::ScrollView* strip_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* label_ = nullptr;
    std::string content_;
    std::vector<std::string> texts_;
    size_t index_ = 0;
    bool scrolling_ = false;
    bool autoScroll_ = false;
    engine::Weak<engine::Node> topEffect_;
};
