#include "ui/item/GetItemUI.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "data/record/RewardRecords.h"
#include "data/table/TextReader.h"
#include "engine/scene/Layer.h"
#include "ui/item/ItemLook.h"

using engine::Vec2;

namespace {

constexpr float kLineStep = 130;
constexpr float kNameSize = 17;
/// The room between two names of a row.
constexpr float kNameGap = 8;
constexpr float kBurstScale = 0.65f;
/// How far the burst may reach, as a share of the button's height.
constexpr float kBurstHeightShare = 1.1f;

Vec2 iconOffset(GetItemKind kind) {
    switch (kind) {
        case GetItemKind::LargeItem: return {-20, 0};
        case GetItemKind::Item: return {7, 0};
        case GetItemKind::Honour: return {15, 0};
        default: return {20, 0};
    }
}

}  // namespace

float rewardIconScale(const GetItemData& line) {
    switch (line.kind) {
        case GetItemKind::LargeItem: return 0.8f;
        case GetItemKind::Item: return 0.5f;
        case GetItemKind::Honour: return 0.9f;
        default: return 1.0f;
    }
}

std::string rewardName(const GetItemData& line) {
    // Some callers hand over a text id for the name; one that the text table lacks names nothing.
    const auto readable = [](const std::string& name) -> std::string {
        if (!name.starts_with("STR_")) return name;
        return TextReader::shareInstance()->hasText(name) ? text(name) : std::string();
    };
    for (const std::string* name : {&line.name, &line.nameStringId}) {
        if (std::string shown = readable(*name); !shown.empty()) return shown;
    }
    constexpr std::array<std::pair<RewardResource, const char*>, 7> kCurrencies{{
        {RewardResource::Experience, "STR_HINT_EXP"},
        {RewardResource::Crystal, "STR_HINT_CRYSTAL"},
        {RewardResource::Gas, "STR_HINT_GAS"},
        {RewardResource::StarStones, "STR_BUTTON_MONEY"},
        {RewardResource::Atom, "STR_REWARD_ATOMS"},
        {RewardResource::Titanium, "STR_TITANIUM_ALLOY"},
        {RewardResource::Honour, "STR_HONOR"},
    }};
    for (const auto& [resource, name] : kCurrencies) {
        if (GetItemData::ofResource(resource, 0).icon == line.icon) return text(name);
    }
    return {};
}

void GetItemUI::addPlate(engine::Node& background, engine::Rect words, size_t index) {
    // The count and the name stand on a dark plate that the shine's rays stop at, so that no ray runs through them.
    // It is drawn over the shine and under the words, which come after it.
    constexpr engine::Color kPlateFill{8, 14, 24, 235};
    constexpr engine::Vec2 kPadding{10, 3};
    const float width = std::min(words.size.width + 2 * kPadding.x, kLineStep - kNameGap);
    engine::ColorLayer* plate = engine::ColorLayer::create(kPlateFill);
    plate->setName(fmt::format("Plate{}", index));
    plate->setContentSize({width, words.size.height + 2 * kPadding.y});
    plate->setPosition(words.centre().x - width / 2, words.minY() - kPadding.y);
    background.addChild(plate, -1);
}

bool GetItemUI::init() {
    makeModal();
    dimBackground();
    return true;
}

void GetItemUI::initData(bool adapt, bool experienceTitle) {
    if (adapt) fitToWindow();
    layout_ = loadLayout("wbk/ui/ui_getItemUI.json");
    centreInWindow(layout_);
    layout_.label("Title").show(experienceTitle ? "STR_TITLE_GET_EXP" : "STR_GET_ITEM");
}

void GetItemUI::addItem(const std::vector<GetItemData>& lines) {
    const LabelHandle row = layout_.label("Label_23");
    for (size_t i = 0; i < lines.size(); ++i) {
        const GetItemData& line = lines[i];
        const float x = kLineStep * static_cast<float>(i);
        engine::ImageView* background = ItemLook::addImage(*row, "wbk/ui/common/ui_icon_normal.png", {0, 0.5f}, {x, 0});
        if (engine::Armature* shine = EffectFactory::shareInstance()->getItemShowArmature()) {
            shine->setPosition({background->getContentSize().width / 2 + 10, 0});
            background->addChild(shine, -1);
        }
        engine::ImageView* frame = ItemLook::addImage(*row, line.frame, {0, 0.5f}, {x, 0});
        engine::ImageView* icon = ItemLook::addImage(*frame, line.icon, {0, 0.5f}, iconOffset(line.kind));
        icon->setScale(rewardIconScale(line));
        // Hung from the mark under the frame, so that the frame, drawn after it, leaves it clear.
        engine::Label* count =
            ItemLook::addLabel(*background, std::to_string(line.count), true, 20, {0.5f, 1}, {40, -50});
        count->setName(fmt::format("Count{}", i));
        engine::Rect words = count->getBoundingBox();
        if (const std::string name = rewardName(line); !name.empty()) {
            engine::Label* label = ItemLook::addLabel(*background, name, false, kNameSize, {0.5f, 1},
                                                      {40, -50 - count->getContentSize().height});
            label->setName(fmt::format("Name{}", i));
            label->setMaxWidth(kLineStep - kNameGap);
            const engine::Rect named = label->getBoundingBox();
            const float left = std::min(words.minX(), named.minX());
            const float bottom = std::min(words.minY(), named.minY());
            words = {left, bottom, std::max(words.maxX(), named.maxX()) - left,
                     std::max(words.maxY(), named.maxY()) - bottom};
        }
        addPlate(*background, words, i);
    }
    const auto count = static_cast<float>(lines.size());
    row->setPositionX(row->getPositionX() - 65 * count);
    rowWidth_ = kLineStep * count;
}

engine::Widget* GetItemUI::getCloseButton() const {
    return layout_.has("Button_27") ? layout_.widget("Button_27").get() : nullptr;
}

void GetItemUI::setCloseButton(std::function<void()> close) {
    const ButtonHandle button = layout_.button("Button_27");
    // The burst plays about the button, behind its face, so that its title stays readable; it is kept to the
    // button's own height, so that its flare glints at the button's ends instead of standing out above and below it.
    if (engine::Armature* chest = EffectFactory::shareInstance()->getItemGetArmature()) {
        const float tallest = chest->getBoundingBox().size.height;
        const float room = button->getContentSize().height * kBurstHeightShare;
        chest->setScale(tallest > 0 ? std::min(kBurstScale, room / tallest) : kBurstScale);
        button->addChild(chest, -1);
    }
    button.onTap(Sound::Close, std::move(close));
}
