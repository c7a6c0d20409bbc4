/*
 * Plays the gains in lists_ as a timed reveal, then lays the same lists out again as a scrollable
 * whole. Two scheduled callbacks hand over to each other: revealRow adds a numbered row picture
 * and starts revealReward, which adds one gain a tick and, when the row's list is used up, starts
 * revealRow again. When the rows run out, revealRow connects the close buttons and calls showAll.
 * The lists must be set before the first tick, which already reads them.
 */
#include "ui/item/TenOpenItemUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/EffectFactory.h"
#include "data/game/UserData.h"
#include "data/record/RewardRecords.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Layer.h"
#include "ui/item/GetItemUI.h"
#include "ui/item/ItemLook.h"
#include "ui/widget/MoreMarks.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

// Seconds between two ticks. A row of four gains uses six of them, about 1.5 s: one for the
// picture, four for the gains and one that finds the list used up.
constexpr float kStep = 0.25f;
constexpr float kGap = 7;
constexpr size_t kPerLine = 4;
// A list of this size or more needs a second line; a list of four still fits on one.
constexpr size_t kTwoLines = 5;
constexpr size_t kMostShown = 8;
constexpr float kRewardsX = 180;
constexpr float kRaised = 80;

// Qualities 0, 1 and 3 share the blue glow; a quality outside 0 to 5 gives null, and addReward
// then adds no glow.
engine::Armature* glowOf(int quality) {
    EffectFactory* effects = EffectFactory::shareInstance();
    switch (quality) {
        case 0:
        case 1:
        case 3: return effects->getTenBlueArmature();
        case 2: return effects->getTenGreenArmature();
        case 4: return effects->getTenPurpleArmature();
        case 5: return effects->getTenYellowArmature();
        default: return nullptr;
    }
}

bool english() {
    return UserData::shareInstance()->getLanguageAllType() == 1;
}

}  // namespace

void TenOpenItemUI::initData() {
    layout_ = loadLayout("wbk/ui/ui_tenShotUI.json");
    keepOpenOver("ImageView_22", 0.5f, 0.5f);
    const ImageHandle banner = layout_.image("ImageView_25");
    banner->loadTexture(english() ? "wbk/ui/common/english/ui_pic_sl01.png" : "wbk/ui/common/ui_pic_sl01.png");
    EffectFactory* effects = EffectFactory::shareInstance();
    if (engine::Armature* flash = english() ? effects->getTenEventEnglishArmature() : effects->getTenEventArmatrue()) {
        banner->addChild(flash);
    }
    layout_.widget("Panel_20")->setTouchEnabled(true);
    schedule(&TenOpenItemUI::revealRow, kStep);
}

void TenOpenItemUI::onEnter() {
    ItemPopup::onEnter();
    // The layout stands 80 above the window's centre; its panel is drawn 80 lower, at the centre.
    layout_->setPositionY(layout_->getPositionY() + kRaised);
}

void TenOpenItemUI::setCloseButton() {
    for (const char* name : {"Button_23", "closeButton"}) {
        layout_.button(name).onTap(Sound::Close, [this] { removeCallback(); });
    }
}

engine::ImageView* TenOpenItemUI::addRowPicture(int number, Vec2 at) {
    const ScrollHandle rows = layout_.scroll("ScrollView_26");
    engine::ImageView* row = ItemLook::addImage(*rows->getInnerContainer(), "wbk/ui/common/ui_pic_jk.png", {0, 0}, at);
    row->setTag(number);
    ItemLook::addImage(*row, english() ? "wbk/ui/common/english/ui_pic_jl.png" : "wbk/ui/common/ui_pic_jl.png", {0, 0},
                       {55, 5});
    ItemLook::addLabel(*row, std::to_string(number + 1), true, 25, {0, 0}, {150, 20})
        ->setOutline(engine::colors::black, 1);
    return row;
}

void TenOpenItemUI::revealRow() {
    if (nextRow_ == lists_.size()) {
        unschedule(&TenOpenItemUI::revealRow);
        setCloseButton();
        layout_.widget("Panel_20")->setTouchEnabled(false);
        return showAll();
    }
    const ScrollHandle rows = layout_.scroll("ScrollView_26");
    rows->setDirection(engine::ScrollView::Direction::Vertical);
    const float inner = rows->getInnerSize().height;
    const float height = engine::ImageView::create("wbk/ui/common/ui_pic_jk.png")->getContentSize().height;
    const bool twoLines = lists_[nextRow_].size() >= kTwoLines;
    // d is the height of one row's entry, base the bottom edge of the first row's upper picture,
    // counted from the bottom of the inner container. With pictures 100 high and inner 600, one
    // line gives d 100 and base 500, two lines give d 207 and base 496.5.
    const float d = twoLines ? 2 * height + kGap : height;
    const float base = twoLines ? inner - d / 2 : inner - d;
    const size_t inView = twoLines ? 2 : 3;
    // Rows from index inView on start at one fixed place. With single lines, rows 3, 4 and 5 all
    // start at place 3, and the lift below moves them up together with the earlier rows.
    const size_t place = std::min(nextRow_, inView);
    row_ = addRowPicture(static_cast<int>(nextRow_), {0, base - static_cast<float>(place) * (d + kGap)});

    if (nextRow_ >= inView) {
        const float lift = twoLines ? d / 2 + kGap : d + kGap;
        for (const auto& child : rows->getInnerContainer()->getChildren()) {
            child->runAction(act::sequence({act::delay(0.05f), act::moveBy(1.0f, {0, lift})}));
        }
    }
    // Stopping this tick first keeps another row from arriving while the gains of the present one
    // come in.
    unschedule(&TenOpenItemUI::revealRow);
    schedule(&TenOpenItemUI::revealReward, kStep);
    // Raised here already, so revealReward finds the present row's list at nextRow_ - 1.
    ++nextRow_;
}

void TenOpenItemUI::addReward(engine::Node& row, const GetItemData& line, Vec2 at) {
    engine::ImageView* frame = ItemLook::addImage(row, line.frame, {0, 0}, at);
    const engine::Size size = frame->getContentSize();
    if (engine::Armature* glow = glowOf(line.quality)) {
        glow->setPosition(size.centre());
        frame->addChild(glow);
    }
    engine::ImageView* icon = ItemLook::addImage(*frame, line.icon, {0.5f, 0.5f}, size.centre(), 1);
    icon->setScale(rewardIconScale(line));
    engine::Label* count =
        ItemLook::addLabel(*frame, std::to_string(line.count), true, 20, {1, 0}, {size.width - 5, 5});
    count->setZOrder(2);
    // The count stands on the picture's corner, on a dark tab that runs to the picture's edge over the frame's bevel,
    // so that no line of the frame stands against its last digit, however many digits it has.
    count->setOutline(engine::colors::black, 1);
    constexpr engine::Color kTab{8, 12, 20, 225};
    constexpr float kPad = 4;
    const engine::Size figure = count->getContentSize();
    // On a frame 80 wide, a figure 30 wide gets a tab 38 wide at x 41, ending at 79: 4 on each
    // side of the figure, which ends at 75. The minimum keeps a long number's tab inside the
    // frame.
    engine::ColorLayer* tab = engine::ColorLayer::create(
        kTab, {std::min(figure.width + 2 * kPad, size.width - 2), std::min(figure.height + 2, size.height - 2)});
    tab->setName("CountTab");
    tab->setPosition({size.width - 1 - tab->getContentSize().width, 3});
    frame->addChild(tab, 1);
}

void TenOpenItemUI::revealReward() {
    const std::vector<GetItemData>& list = lists_[nextRow_ - 1];
    engine::ImageView* row = row_.get();
    // The end of the list, or a row picture that no longer exists, hands back to revealRow;
    // nextReward_ is reset for the next list.
    if (nextReward_ >= list.size() || !row) {
        unschedule(&TenOpenItemUI::revealReward);
        schedule(&TenOpenItemUI::revealRow, kStep);
        nextReward_ = 0;
        return;
    }
    const GetItemData& line = list[nextReward_];
    const engine::Size cell = engine::ImageView::create(line.frame)->getContentSize();
    // Everything after the first line goes on the second, one column further each.
    const auto k = static_cast<float>(nextReward_ < kPerLine ? nextReward_ : nextReward_ - kPerLine);
    // With cells 80 high the second line lies at 10 - 100 = -90, below the row picture's own
    // bottom edge; gain 5, counted from 0, stands there in column 1.
    const float y = nextReward_ < kPerLine ? 10 : 10 - (cell.height + 20);
    if (nextReward_ == kPerLine) {
        ItemLook::addImage(*row, "wbk/ui/common/ui_pic_jk.png", {0, 0}, {0, -row->getContentSize().height - 10}, -1);
    }
    addReward(*row, line, {kRewardsX + k * (cell.width + 10), y});
    ++nextReward_;
    nameRewards(*row, list, nextReward_);
}

// A row of a few gains names them in the room after them; a longer row has no room left, and its gains stay bare.
void TenOpenItemUI::nameRewards(engine::Node& row, const std::vector<GetItemData>& list, size_t shown) {
    constexpr float kAfter = 12;
    constexpr float kEnd = 14;
    if (shown == 0 || list.size() >= kPerLine) return;
    std::string names;
    for (size_t n = 0; n < shown; ++n) {
        const std::string name = rewardName(list[n]);
        if (name.empty()) continue;
        names += names.empty() ? name : ", " + name;
    }
    // revealReward calls again after each gain, so the label is kept under its name and its text
    // is replaced, not added to.
    auto* label = static_cast<engine::Label*>(row.getChildByName("Names"));
    if (!label) {
        label = ItemLook::addLabel(row, "", false, 18, {0, 0.5f}, {});
        label->setName("Names");
        label->setOutline(engine::colors::black, 1);
    }
    const engine::Size cell = engine::ImageView::create(list.front().frame)->getContentSize();
    // With cells 80 wide and two gains shown, the names start at 180 + 2 * 90 - 10 + 12 = 362; the
    // gap after the last gain is taken off again.
    const float x = kRewardsX + static_cast<float>(shown) * (cell.width + 10) - 10 + kAfter;
    label->setText(names);
    label->setPosition({x, 10 + cell.height / 2});
    label->setMaxWidth(std::max(row.getContentSize().width - x - kEnd, 1.0f));
    label->setVisible(!names.empty());
}

void TenOpenItemUI::showAll() {
    listedWhole_ = true;
    const ScrollHandle rows = layout_.scroll("ScrollView_26");
    rows->getInnerContainer()->removeAllChildren();
    rows->setTouchEnabled(true);
    rows->setDirection(engine::ScrollView::Direction::Vertical);
    const float height = engine::ImageView::create("wbk/ui/common/ui_pic_jk.png")->getContentSize().height;
    const auto count = static_cast<float>(lists_.size());
    float c = height;
    for (size_t i = 0; i < lists_.size(); ++i) {
        const std::vector<GetItemData>& list = lists_[i];
        const bool twoLines = list.size() >= kTwoLines;
        c = twoLines ? 2 * height + kGap : height;
        // The inner height is set before the row is placed because places count down from its top.
        // With pictures 100 high and two lists of two lines, c is 207, the inner height 2 * 214 =
        // 428, and the upper pictures stand at 324.5 and 110.5.
        rows->setInnerSize({rows->getInnerSize().width, (c + kGap) * count});
        const float inner = rows->getInnerSize().height;
        const float top = twoLines ? inner - c / 2 : inner - c;
        engine::ImageView* row = addRowPicture(static_cast<int>(i), {0, top - static_cast<float>(i) * (c + kGap)});
        if (twoLines) ItemLook::addImage(*row, "wbk/ui/common/ui_pic_jk.png", {0, 0}, {0, -c / 2}, -1);
        for (size_t n = 0; n < std::min(list.size(), kMostShown); ++n) {
            const engine::Size cell = engine::ImageView::create(list[n].frame)->getContentSize();
            const auto column = static_cast<float>(n % kPerLine);
            const auto line = static_cast<float>(n / kPerLine);
            addReward(*row, list[n], {kRewardsX + column * (cell.width + 10), 10 - line * (cell.height + 20)});
        }
        nameRewards(*row, list, std::min(list.size(), kMostShown));
    }
    rows->setInnerSize({rows->getInnerSize().width, count * (c + kGap)});
    markMore(*rows, {.scale = kColumnMarkScale});
}
