/*
 * Moves a titled notice from right to left over a dark strip, in two ways. `ScrollNoticeText` runs
 * one timed action for a single text and then clears the roll-notice flag in the game data.
 * `ScrollText` steps its line in `update`, and whenever the line has left the strip it clears the
 * same flag and takes the next of its texts. In both, the notice is a child of the title, so only
 * the title is moved.
 */
#include "ui/widget/ScrollNoticeText.h"

#include "data/game/GameData.h"
#include "data/table/TextReader.h"
#include "engine/scene/Actions.h"
#include "util/FontName.h"

namespace act = engine::act;
using engine::Label;

namespace {

constexpr engine::Size kBannerSize{600, 25};
constexpr engine::Size kCyclingBannerSize{350, 25};
constexpr engine::Color kStripColor{0, 0, 0, 125};
constexpr engine::Color kTitleColor{230, 138, 2};
constexpr engine::Color kNoticeColor{212, 209, 4};
constexpr float kPixelsPerSecond = 45;
// Extra pixels between the strip's right edge and the line's start, so that the line begins fully
// out of sight.
constexpr float kRunUp = 2;

Label* makeLabel(std::string_view text, engine::Color color) {
    Label* label = Label::create();
    label->setFontName(FontName::getTextFont());
    label->setFontSize(20);
    label->setText(text);
    label->setColor(color);
    // The strip lets the base show through, so the letters carry their own edge.
    label->setOutline(engine::colors::black, 1);
    label->setAnchorPoint({0, 0.5f});
    return label;
}

Label* makeTitle() {
    return makeLabel(text("STR_SYSTEM_NOTICE"), kTitleColor);
}

/// The notice follows the title wherever that moves.
Label* appendNotice(Label* title, std::string_view text) {
    Label* notice = makeLabel(text, kNoticeColor);
    // In the title's own space, so the notice begins where the title ends.
    notice->setPositionX(title->getContentSize().width);
    title->addChild(notice);
    return notice;
}

float lineWidth(const Label* title, const Label* notice) {
    return title->getContentSize().width + notice->getContentSize().width;
}

}  // namespace

ScrollNoticeText::ScrollNoticeText(std::string_view text) {
    setContentSize(kBannerSize);
    auto* strip = engine::Panel::create(kBannerSize);
    strip->setFill(kStripColor);
    strip->setClipping(true);
    addChild(strip);

    Label* title = makeTitle();
    const float way = kBannerSize.width + lineWidth(title, appendNotice(title, text)) + kRunUp;
    title->setPosition(kBannerSize.width + kRunUp, kBannerSize.height / 2);
    strip->addChild(title);
    title->runAction(
        act::sequence({act::moveBy(way / kPixelsPerSecond, {-way, 0}), act::call([this] { changText(); })}));
}

void ScrollNoticeText::changText() {
    GameData::shareInstance()->setIsShowRollNotice(false);
}

bool ScrollText::init() {
    initLabelAndScrollView();
    scheduleUpdate();
    return true;
}

void ScrollText::initLabelAndScrollView() {
    strip_ = engine::ScrollView::create();
    strip_->setFill(kStripColor);
    addChild(strip_);
    setSize(kCyclingBannerSize);

    title_ = makeTitle();
    title_->setPositionY(kCyclingBannerSize.height / 2);
    label_ = appendNotice(title_, {});
    strip_->addChild(title_);
}

void ScrollText::setSize(engine::Size size) {
    strip_->setContentSize(size);
    setContentSize(size);
}

void ScrollText::setAutoScroll(bool scroll, bool autoScroll) {
    autoScroll_ = autoScroll;
    // With both flags set, the line scrolls only if the notice is wider than the strip. This holds
    // until the next `update`, which decides again with the title's width included.
    scrolling_ = scroll && autoScroll ? label_->getContentSize().width > getSize().width : scroll;
}

void ScrollText::update(float /*dt*/) {
    const float width = lineWidth(title_, label_);
    if (autoScroll_) scrolling_ = width > getSize().width;

    if (!scrolling_) {
        title_->setPositionX(0);
    } else if (title_->getPositionX() >= -width) {
        // One pixel per call, whatever time has passed. Without a notice the title jumps just past
        // the left edge: a title 100 wide goes to -101, and the next call, finding it below -100,
        // starts a new pass.
        title_->setPositionX((label_->getText().empty() ? -title_->getContentSize().width : title_->getPositionX()) -
                             1);
    } else {
        startNextPass();
    }
    // Comes last, so a text chosen by `startNextPass` is on the label in the same call, while the
    // line is back at the right edge.
    if (label_->getText() != content_) label_->setText(content_);
}

void ScrollText::startNextPass() {
    title_->setPositionX(getSize().width);
    GameData::shareInstance()->setIsShowRollNotice(false);
    // Without texts, `content_` is kept and the same line passes again.
    if (texts_.empty()) return;
    // Wraps after the last text: with three, index 2 is followed by 0. An index beyond a list that
    // has become shorter also returns to 0.
    index_ = index_ + 1 < texts_.size() ? index_ + 1 : 0;
    content_ = texts_[index_];
}
