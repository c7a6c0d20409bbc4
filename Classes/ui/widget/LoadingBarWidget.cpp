/*
 * Draws progress bars out of pictures and labels, in the place of a named placeholder widget of a
 * layout. Each public setter first measures the placeholder, then adds its pieces from back to
 * front: the background, the fills, the end caps and the numbers. The pieces become children of
 * the placeholder's parent and are remembered until clear removes them. The setters do not clear
 * by themselves, so a bar that is drawn again needs clear first, or the new pieces lie over the
 * old.
 */
#include "ui/widget/LoadingBarWidget.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

using engine::Vec2;
using std::string_view;

namespace {

constexpr string_view kValueFill = "ui_pic_loading_01.png";
constexpr string_view kGainFill = "ui_pic_loading_02.png";
// Raised pieces are placed this far below the centre line of the placeholder.
constexpr int kRaisedDrop = 14;
/// A raised fill that would be narrower than this shrinks to its cap.
constexpr int kNarrowestRaisedFill = 19;

// Guards the divisions by the maximum: for 0 the assertion reports, and the caller leaves its
// piece out while the background and the numbers stay.
bool isUsable(int maximum) {
    return engine::softAssert(maximum != 0, "maxnum is not equal 0");
}

}  // namespace

void LoadingBarWidget::clear() {
    // The list is emptied before the loop, so it holds nothing old even while pieces are being
    // removed. A piece that is already gone is skipped.
    for (const auto& piece : std::exchange(pieces_, {})) {
        if (piece) piece->removeFromParent();
    }
}

void LoadingBarWidget::setRedLoadingBar(string_view name, int value, int withBonus, int maximum) {
    paintBonusBar(name, {"ui_pic_red_big_01.png", "ui_pic_red_big_03.png", "ui_pic_red_big_02.png"}, value, withBonus,
                  maximum);
}

void LoadingBarWidget::setBlueLoadingBar(string_view name, int value, int withBonus, int maximum) {
    paintBonusBar(name, {"ui_pic_blue_big_01.png", "ui_pic_blue_big_03.png", "ui_pic_blue_big_02.png"}, value,
                  withBonus, maximum);
}

void LoadingBarWidget::setGreenLoadingBar(string_view name, int value, int withBonus, int maximum) {
    paintBonusBar(name, {"ui_pic_green_big_01.png", "ui_pic_green_big_03.png", "ui_pic_green_big_02.png"}, value,
                  withBonus, maximum);
}

void LoadingBarWidget::setBrownLoadingBar(string_view name, int value, int maximum, int gain, int loss) {
    paintBar(name, "ui_pic_brown_small_01.png", "ui_pic_brown_small_02.png", value, maximum, true);
    // The four labels read as one text: a gain of 5 and a loss of 3 show "+5/-3", so the loss is
    // passed without its sign.
    addLabel(Slot::Middle, "+");
    addNumber(Slot::Right, gain);
    addLabel(Slot::Sign, "/-");
    addNumber(Slot::Last, loss);
}

void LoadingBarWidget::setSmallBlueLoadingBar(string_view name, int value, int maximum) {
    // The cap is left out at 0, because addRightCap never places it further left than capWidth_
    // and it would stand alone on an empty bar.
    paintBar(name, "ui_pic_blue_small_01.png", "ui_pic_blue_small_02.png", value, maximum, value > 0);
    addNumber(Slot::Right, value);
}

void LoadingBarWidget::setSmallGreenLoadingBar(string_view name, int value, int maximum) {
    paintBar(name, "ui_pic_green_small_01.png", "ui_pic_green_small_02.png", value, maximum, value > 0);
    addNumber(Slot::Right, value);
}

void LoadingBarWidget::setShopBrownLoadingBar(string_view name, int number) {
    measure(name);
    addBackground("ui_pic_brown_small_01.png");
    addNumber(Slot::Right, number);
}

void LoadingBarWidget::addNumbers(string_view name, int number) {
    measure(name);
    addNumber(Slot::Right, number);
}

void LoadingBarWidget::setRedMainLoadingBar(string_view name, int value, int maximum) {
    paintBar(name, "ui_pic_red_main_01.png", "ui_pic_red_main_02.png", value, maximum, true);
    addNumber(Slot::Right, value);
}

void LoadingBarWidget::setBlueMainLoadingBar(string_view name, int value, int maximum) {
    paintBar(name, "ui_pic_blue_main_01.png", "ui_pic_blue_main_02.png", value, maximum, true);
    addNumber(Slot::Right, value);
}

void LoadingBarWidget::setGreenMainLoadingBar(string_view name, int value, int maximum) {
    paintBar(name, "ui_pic_green_main_01.png", "ui_pic_green_main_02.png", value, maximum, true);
    addNumber(Slot::Right, value);
}

void LoadingBarWidget::setRadLongLoadingBar(string_view name, int value, int maximum) {
    paintBar(name, "ui_pic_red_main_03.png", "ui_pic_red_main_04.png", value, maximum, true);
    addNumber(Slot::Left, value);
    addLabel(Slot::Middle, "/");
    addNumber(Slot::Right, maximum);
}

void LoadingBarWidget::setBlueTimeLoadingBar(string_view name, int value, int maximum) {
    measure(name);
    addBackground("ui_pic_blood.png");
    addMiddleFill("ui_pic_blood01.png", value, maximum);
}

void LoadingBarWidget::setTimerLoadingBar(string_view name, int value, int maximum) {
    paintBar(name, "ui_pic_loading_s_01.png", "ui_pic_loading_s_green_01.png", value, maximum, false);
}

void LoadingBarWidget::setItemTimerLoadingBar(string_view name, int value, int maximum) {
    paintBar(name, "ui_pic_blood_green.png", "ui_pic_blood_green_01.png", value, maximum, false);
}

void LoadingBarWidget::setHPLoadingBar(string_view name, int value, int maximum) {
    paintBar(name, "ui_pic_loading_s_01.png", "ui_pic_loading_s_red_01.png", value, maximum, false);
}

void LoadingBarWidget::setLoadingBar(string_view name, int value, int maximum) {
    measure(name);
    addBackground("ui_pic_loading.png");
    // A raised fill is at least one cap wide, so without this return a value of 0 would still show
    // a stub.
    if (value <= 0) return;
    addTopFill(Form::Raised, kValueFill, value, maximum);
    addRightCap(Form::Raised, kValueFill, value, maximum);
}

void LoadingBarWidget::setInfoLoadingBar(string_view name, int value, int maximum) {
    // A full bar gets no cap either, since a plain cap starts where the fill ends and would stick
    // out past the bar.
    paintBar(name, "ui_pic_loading_03.png", kValueFill, value, maximum, value > 0 && value < maximum);
}

void LoadingBarWidget::setSearchLoadingBar(string_view name, int value, int maximum) {
    paintBar(name, "ui_pic_loading__l_02 .png", "ui_pic_loading_l_01 .png", value, maximum, value > 0);
}

void LoadingBarWidget::setviewLoadingBar(string_view name, int value, int maximum) {
    paintBar(name, "ui_pic_blood_green.png", "ui_pic_blood_green_01.png", value, maximum, value > 0);
}

void LoadingBarWidget::setCommanderLoadingBar(string_view name, int value, int maximum) {
    paintBar(name, "ui_pic_blood_green_03.png", "ui_pic_blood_green_02.png", value, maximum, value > 0);
}

void LoadingBarWidget::setHeadLoadingBar(string_view name, int /*value*/, int /*maximum*/) {
    measure(name);
}

void LoadingBarWidget::setPalyerLoadingBar(string_view name, int value, int maximum) {
    measure(name);
    if (!isUsable(maximum)) return;

    const float share = static_cast<float>(value) / static_cast<float>(maximum);
    const Vec2 position = centre_ - Vec2(barWidth_ / 2, 0);
    auto* fill = addPicture("ui_pic_class_loading.png", {0, share < 0.5f ? share + 1.45f : 1.45f - share}, position);
    // This fill grows in height, not in width: 30 of 120 shows a quarter of barHeight_ at full
    // width. The strip is cut from row 0 of the texture and flipped.
    fill->setTextureRect({0, 0, barWidth_, int64_t{value} * barHeight_ / maximum});
    fill->setFlipY(true);
    addPicture("ui_pic_blue02.png", {0.5f, 1}, position + Vec2(10, -10));
    addPicture("ui_pic_blue01.png", {0.5f, 1}, position + Vec2(30, -5));
}

void LoadingBarWidget::setMainLoadingBar(string_view name, int value, int maximum) {
    constexpr string_view kFill = "ui_pic_loading_main01.png";
    measure(name);
    addBackground("ui_pic_loading_main.png");
    addMiddleFill(kFill, value, maximum);
    if (value > 0 && value < maximum) addRightCap(Form::Plain, kFill, value, maximum);
}

void LoadingBarWidget::setLoadingBar(string_view name, int current, int next, int maximum) {
    // The gain goes on top of the finished bar. With a current value of 0 this call adds the
    // background alone, and addGain can still show the whole step to the next value.
    setLoadingBar(name, current, maximum);
    addGain(Form::Raised, current, next, maximum);
}

void LoadingBarWidget::setUpgradeLoadingBar(string_view name, int current, int next, int maximum) {
    paintBar(name, "ui_pic_loading_03.png", kValueFill, current, maximum, true);
    addGain(Form::Plain, current, next, maximum);
}

// Must run before any piece is added, because the other helpers place everything by these three
// values. The name has to belong to a widget of layerUI_. The position is in the parent's space,
// which is why the pieces are added to that parent.
void LoadingBarWidget::measure(string_view name) {
    const engine::Widget* placeholder = layerUI_.widget(name);
    totalWidth_ = static_cast<int>(placeholder->getContentSize().width);
    centre_ = placeholder->getPosition();
    canvas_ = placeholder->getParent();
}

void LoadingBarWidget::paintBonusBar(string_view name, const BonusPictures& pictures, int value, int withBonus,
                                     int maximum) {
    measure(name);
    addBackground(pictures.back);
    // The longer fill goes first and the value's fill covers its start, so only the bonus stays
    // visible beyond it. For 60, 80 and 100 the fills take 80 and 60 percent, and the text reads
    // "60+20".
    addMiddleFill(pictures.bonusFill, withBonus, maximum);
    addTopFill(Form::Plain, pictures.valueFill, value, maximum);
    addNumber(Slot::Left, value);
    addLabel(Slot::Middle, "+");
    addNumber(Slot::Right, withBonus - value);
}

void LoadingBarWidget::paintBar(string_view name, string_view back, string_view fill, int value, int maximum,
                                bool capped) {
    measure(name);
    addBackground(back);
    addTopFill(Form::Plain, fill, value, maximum);
    if (capped) addRightCap(Form::Plain, fill, value, maximum);
}

void LoadingBarWidget::addBackground(string_view picture) {
    addPicture(picture, {0.5f, 0.5f}, centre_);
}

void LoadingBarWidget::addMiddleFill(string_view picture, int value, int maximum) {
    // The start centres a full bar in the placeholder: with a total width of 300 and a bar of 260
    // it is 150 - 130 = 20.
    if (isUsable(maximum)) addSlice(Form::Plain, picture, 0, widthOf(value, maximum), totalWidth_ / 2 - barWidth_ / 2);
}

void LoadingBarWidget::addTopFill(Form form, string_view picture, int value, int maximum) {
    if (!isUsable(maximum)) return;
    int width = widthOf(value, maximum);
    // A raised fill leaves room for its cap, which addRightCap puts at the same x by the same
    // rule. Change both together. If capWidth_ were 10, a width of 40 would give a fill of 30 and
    // a cap from 30 to 40, and a width of 25 a fill of 10 and a cap at 10.
    if (form == Form::Raised) width = width - capWidth_ >= kNarrowestRaisedFill ? width - capWidth_ : capWidth_;
    addSlice(form, picture, 0, width, 0);
}

void LoadingBarWidget::addRightCap(Form form, string_view picture, int value, int maximum) {
    if (!isUsable(maximum)) return;
    const int width = widthOf(value, maximum);
    const int raisedX = width - capWidth_ >= kNarrowestRaisedFill ? width - capWidth_ : capWidth_;
    addSlice(form, picture, capOffset_, capWidth_, form == Form::Raised ? raisedX : std::max(width, capWidth_));
}

void LoadingBarWidget::addGain(Form form, int current, int next, int maximum) {
    if (next <= current || !isUsable(maximum)) return;
    // Even a tiny gain is drawn one cap wide so that it can be seen.
    const int width = std::max(widthOf(next - current, maximum), capWidth_);
    addSlice(form, kGainFill, 0, width, gainFillX(form, widthOf(current, maximum)));
    addSlice(form, kGainFill, capOffset_, capWidth_, gainCapX(form, current, next, maximum));
}

// The nudges in the next two functions close the seams between the slanted ends of the pictures.
int LoadingBarWidget::gainFillX(Form form, int currentWidth) const {
    // Works in pixels, and the order of the tests matters, as each relies on the ones before it
    // having failed. If capWidth_ were 18, a raised bar would turn 60 into 43, 40 into 24, 10 into
    // 19 and 7 into 20, while 0 stays 0.
    const int from = currentWidth;
    if (form == Form::Plain) return std::max(from - capWidth_, 0);
    if (from > capWidth_) return from <= 20 ? from : from - capWidth_ + (from <= 50 ? 2 : 1);
    if (from > capWidth_ / 2) return from + capWidth_ / 2 - (from <= 12 ? 0 : 2);
    if (from == capWidth_ / 3 - 1 || from == capWidth_ / 3 || from == 7) return from + 13;
    return from == 1 || from == 2 ? from + 16 : 0;
}

int LoadingBarWidget::gainCapX(Form form, int current, int next, int maximum) const {
    const bool raised = form == Form::Raised;
    // The gain, like current and next, is a value, while from and to are pixel widths; the tests
    // below use both kinds.
    const int gain = next - current;
    const int from = widthOf(current, maximum);
    const int to = widthOf(next, maximum);

    // A gain narrower than the cap has its own nudges. The special widths come first and the last
    // return takes the rest: on a raised bar with from 60 and to 68 it gives 55.
    if (widthOf(gain, maximum) < capWidth_) {
        if (from < capWidth_) return raised && current != 0 ? 2 * capWidth_ - 1 : capWidth_;
        if (!raised || gain == 7) return to - 5;
        if (from <= 20) return to + 10;
        if (from == 51) return to - 7;
        if (from == 23 || from == 24) return to - 18;
        if (from >= 33 && from <= 41) return to - 4;
        return to - (from <= 45 ? 6 : 13);
    }
    if (current == 0) return to;
    // If capWidth_ were 18, a plain bar 200 wide going from 50 to 80 of 100 would have its gain
    // fill at 82 to 142 and its cap at 160 - 18 - 2 = 140, an overlap of 2.
    if (current >= gain) return raised && to - 2 * capWidth_ == 5 ? to - 1 : to - capWidth_ - 2;
    if (raised && ((from >= 21 && from <= 50) || from == 68 || from == 137)) return to - capWidth_;
    if (raised && from == 19) return to - 1;
    if (raised && from == 10) return to + capWidth_ / 2 - 1;
    return to - capWidth_ + 5;
}

int LoadingBarWidget::widthOf(int value, int maximum) const {
    // The product is taken in 64 bits, since 20000000 times 200 no longer fits an int. The result
    // is cut to whole pixels, so 1 of 3 on 200 gives 66, and it is not limited to the bar's width.
    // The maximum must not be 0, which callers check with isUsable.
    return static_cast<int>(int64_t{value} * barWidth_ / maximum);
}

void LoadingBarWidget::addLabel(Slot slot, string_view text) {
    struct Place {
        float anchorX;
        /// From the centre, in label heights.
        float offset;
    };
    // Looked up by the number of the slot, so the order must follow Slot. An anchor of 1 lets a
    // text grow to the left and 0 to the right: at a label height of 24 the first entry ends 8
    // left of the centre, whatever its length, and the last starts 48 right of it.
    constexpr std::array<Place, 5> kPlaces{{{1, -1 / 3.0f}, {0.5f, 0}, {1, 1}, {0, 1.5f}, {0, 2}}};

    const Place& place = kPlaces[static_cast<size_t>(slot)];
    auto* label = engine::Label::create(text, "Arial", 20);
    label->setAnchorPoint({place.anchorX, 0.5f});
    label->setPosition(centre_ + Vec2(place.offset * label->getContentSize().height, 0));
    addPiece(label);
}

void LoadingBarWidget::addNumber(Slot slot, int number) {
    addLabel(slot, std::to_string(number));
}

void LoadingBarWidget::addSlice(Form form, string_view picture, int sourceX, int width, int x) {
    // Here x counts from the placeholder's left edge, while pieces are placed from its centre:
    // with a total width of 300, an x of 20 lies 130 left of the centre.
    const Vec2 offset(x - totalWidth_ / 2, form == Form::Raised ? -kRaisedDrop : 0);
    addPicture(picture, {0, 0.5f}, centre_ + offset)->setTextureRect({sourceX, 0, width, barHeight_});
}

engine::ImageView* LoadingBarWidget::addPicture(string_view picture, Vec2 anchor, Vec2 position) {
    auto* image = engine::ImageView::create(fmt::format("wbk/ui/common/{}", picture));
    image->setAnchorPoint(anchor);
    image->setPosition(position);
    addPiece(image);
    return image;
}

void LoadingBarWidget::addPiece(engine::Widget* piece) {
    // Without a parent to draw on, the piece is neither shown nor remembered.
    if (!canvas_) return;
    canvas_->addChild(piece);
    pieces_.emplace_back(piece);
}
