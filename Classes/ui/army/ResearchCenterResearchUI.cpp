/*
 * Shows the sciences as a grid of cards beside a panel for the chosen one, and sends upgrades to
 * the server. init fills sciences_, from which setData draws the cards and setUpgradePanel the
 * panel and materials_. The panel's button leads to upgradeCallback, which checks the level and
 * the materials before it sends. upgradeHandleCallback puts the reply into the player data,
 * refreshes sciences_, then redraws both parts. Cards, panel and requests share one index into
 * sciences_, so the list must be current before any of them is used.
 */
#include "ui/army/ResearchCenterResearchUI.h"

#include <charconv>

#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/game/PlayerData.h"
#include "data/record/ItemInfomation.h"
#include "data/record/Kinds.h"
#include "data/table/TextReader.h"
#include "net/data/Troops.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/TroopsBuilding.h"
#include "tile/unit/Player.h"
#include "ui/widget/DescribeWidget.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"
#include "util/TypeCast.h"

namespace {

// Cards fill a column of three from the top before the next column begins.
constexpr int kRows = 3;
// Red marks a material the player has too little of, the light blue one that suffices.
constexpr engine::Color kShortColor{255, 0, 0};
constexpr engine::Color kEnoughColor{15, 222, 248};
constexpr engine::Color kNeedColor{201, 227, 251};

PlayerData& playerData() {
    return *GameData::shareInstance()->getPlayerData();
}

// Empty parts are kept: "a;;b" gives three parts, and an empty text gives one empty part, so the
// result is never empty. The parts are views into the text and are good only as long as it lives.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        // After a separator at the very end this equals the text's size, which substr accepts, so
        // one last empty part follows.
        start = end + 1;
    }
}

// The whole text must be a number: "12" passes, while "12a", " 12" and an empty text fail. "12a"
// still writes 12 before failing, so the number counts only when the result is true.
bool readNumber(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// The result can be empty, so callers test it before they read from it.
ItemRef materialTemplate(int templateId) {
    return GameData::shareInstance()->getTemplateItemData()->getCellWithTemplateID(templateId);
}

std::string needText(int level) {
    return text("STR_POPUP_NEED_RESEARCH_CENTER") + std::to_string(level) + text("STR_HINT_LEVEL");
}

}  // namespace

bool ResearchCenterResearchUI::init() {
    makeModal();
    layout_ = loadLayout("wbk/ui/ui_researchCenterResearch.json");
    EffectFactory& effects = *EffectFactory::shareInstance();
    ImageHandle stage = layout_.image("ImageView_61");
    stage->addChild(effects.getClickWarningArmature());
    engine::Armature* research = effects.getResearchArmature();
    // upgradeHandleCallback finds the armature again by tag 0 and shows it after an upgrade; until
    // then it stays hidden.
    research->setTag(0);
    research->setVisible(false);
    stage->addChild(research);
    engine::Armature* update = effects.getResearchUpdateArmature();
    // The same arrangement as on the stage, under the icon of the next level.
    update->setTag(0);
    update->setVisible(false);
    layout_.image("afterIcon")->addChild(update);
    layout_.image("ImageView_BackGround")->addChild(effects.getSpecialBgArmature());
    engine::Armature* glow = effects.getYellowButtonIdleArmature();
    glow->setScale(0.7f);
    layout_.button("UpgradeButton")->addChild(glow);
    // Fills the list before setData or setUpgradePanel can ask for it.
    updateResearchInfoVector();
    return true;
}

void ResearchCenterResearchUI::setButton(std::function<void()> close) {
    for (const char* name : {"Button_close", "Button_134"}) layout_.button(name).onTap(Sound::Close, close);
}

void ResearchCenterResearchUI::setText() {
    // Only a screen with this tag is fitted, dimmed and centred here; otherwise nothing but the
    // title is set.
    if (objectTag_ == kFromMenu) {
        fitToWindow();
        dimBackground();
        centreInWindow(layout_);
    }
    layout_.label("Label_Title").show("STR_BUILDING_RESEARCH_CENTER");
}

// Has to follow each change to the player's sciences, because the cards and the panel read
// sciences_.
void ResearchCenterResearchUI::updateResearchInfoVector() {
    sciences_ = playerData().getScienceVector();
}

// Type 3 gives Icon_Upgrade_3.png, whatever the level.
std::string ResearchCenterResearchUI::getUpdateIconPath(int type) {
    return fmt::format("wbk/ui/icon/researchcenter/Icon_Upgrade_{}.png", type);
}

std::string ResearchCenterResearchUI::getDisableIconPath(int type) {
    return fmt::format("wbk/ui/icon/researchcenter/Icon_Upgrade_Disabled_{}.png", type);
}

void ResearchCenterResearchUI::setData() {
    // The method runs again after every successful upgrade, so the former list is taken away
    // first.
    if (cards_) cards_->removeFromParent();
    const engine::Size size = layout_.scroll("ScrollView_Soilder")->getInnerSize();
    engine::ScrollView* list = engine::ScrollView::create(size);
    list->setName("ResearchList");
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    list->setPosition({50, 70});
    layout_->addChild(list);
    cards_ = list;
    cardButtons_.clear();

    // One card more than there are sciences: the last announces what is still to come.
    const size_t count = sciences_.size() + 1;
    // Rounded up to whole columns: 7 sciences make 8 cards, and those need 3 columns.
    const size_t columns = (count + kRows - 1) / kRows;
    for (size_t k = 0; k < count; ++k) {
        const Layout card = readLayout("wbk/ui/ui_researchCenterResearchItem.json");
        card->setName(fmt::format("ResearchCard{}", k));
        const engine::Size cardSize = card->getContentSize();
        card->setAnchorPoint({0, 0});
        // Card 4 stands in column 1, row 1. Heights count from the bottom, so rows are subtracted
        // from the top.
        card->setPosition({static_cast<float>(k / kRows) * (cardSize.width + 5),
                           size.height - cardSize.height - static_cast<float>(k % kRows) * (cardSize.height + 4)});
        // Set inside the loop because the card's size is known only once a card has been loaded.
        list->setInnerSize({(cardSize.width + 5) * static_cast<float>(columns), size.height});
        ButtonHandle button = card.button("Button_Upgrade");
        LabelHandle need = button.label("Label_Upgrade_Need");
        // This card takes no touches and is not put into cardButtons_, so positions there stay
        // equal to positions in sciences_.
        if (k == sciences_.size()) {
            button.label("Title")->setVisible(false);
            button.label("levelLabel")->setVisible(false);
            need.show("STR_POPUP_COMEING_SOON");
            need->setVisible(true);
            button.image("ImageView_66")->setVisible(true);
            button.image("ImageView_Soilder")->setVisible(false);
            button->setTouchEnabled(false);
            list->addChild(card);
            continue;
        }
        const ScienceInfoData& science = sciences_[k];
        engine::Armature* mark = EffectFactory::shareInstance()->getResearchClickArmature();
        // markCard looks for tag 0 on each button to show or hide this mark.
        mark->setTag(0);
        mark->setVisible(false);
        button->addChild(mark);
        button->setTag(static_cast<int>(k));
        button->setName(fmt::format("ResearchButton{}", k));
        cardButtons_.push_back(button);
        // Pressing marks the card at once; the panel follows on release.
        button.onTouch([this, k](engine::Widget*, engine::TouchEvent event) {
            if (event == engine::TouchEvent::Pressed) {
                GlobalUtils::playEffect(Sound::Selected);
                markCard(static_cast<int>(k));
            }
            if (event == engine::TouchEvent::Released) viewUpdateInformationCallback(static_cast<int>(k));
        });
        // An unlocked science has a picture of its own, while a locked one shares the disabled
        // picture of its type.
        button.image("ImageView_Soilder")
            ->loadTexture(science.unlock ? fmt::format("wbk/ui/icon/researchcenter/{}.png", science.scienceIcon)
                                         : getDisableIconPath(science.scienceType));
        button.label("Title").show(science.nameStringID);
        button.label("Title")->setVisible(false);
        LabelHandle level = button.label("levelLabel");
        // At the maximum no level is written here, and at level 0 the label is hidden below.
        if (!science.isMax) level.showText(fmt::format("LV{}", science.level));
        level->setVisible(science.level != 0);
        // A locked science names the level that it needs itself, an unlocked one the level for its
        // next step.
        need.showText(needText(science.unlock ? science.nextNeedLevel : science.neeLevel));
        need->setColor(kNeedColor);
        // With the building at level 3 and a next step that needs 4, the card is not ready and
        // shows the requirement.
        const bool ready = science.unlock && buildingLevel_ >= science.nextNeedLevel;
        need->setVisible(!ready);
        button.image("ImageView_66")->setVisible(!ready);
        list->addChild(card);
    }
}

void ResearchCenterResearchUI::markCard(int index) {
    // The selection mark stays on the card touched last.
    for (size_t i = 0; i < cardButtons_.size(); ++i) {
        // Every mark is set, not only the chosen one, which clears the card marked before.
        if (engine::Node* mark = cardButtons_[i]->getChildByTag(0)) mark->setVisible(static_cast<int>(i) == index);
    }
}

void ResearchCenterResearchUI::viewUpdateInformationCallback(int index) {
    setUpgradePanel(index);
}

// Fills the panel from one science and rebuilds materials_, on which upgradeCallback relies. An
// index outside the list, such as 0 in an empty one, hides the panel and disables the button.
void ResearchCenterResearchUI::setUpgradePanel(int index) {
    if (index < 0 || index >= static_cast<int>(sciences_.size())) {
        // With no research there is no panel.
        layout_.widget("ImageView_53")->setVisible(false);
        return layout_.button("UpgradeButton").setActive(false);
    }
    // The card that the panel speaks of is marked, also when the screen opens on the first one.
    markCard(index);
    const ScienceInfoData& science = sciences_[static_cast<size_t>(index)];
    layout_.widget("ImageView_53")->setVisible(true);
    layout_.label("SkillTitle").show(science.nameStringID);
    for (const char* stroked : {"SkillTitle", "levelNumber", "LevelNumber", "fitLabel", "update"})
        layout_.label(stroked)->setOutline({0, 0, 0}, 1);
    layout_.label("levelLabel")->setFontName(FontName::getEnglishFont());
    layout_.label("levels")->setFontName(FontName::getNumberFont());
    layout_.image("beforeIcon")->loadTexture(getUpdateIconPath(science.scienceType));
    layout_.image("afterIcon")->loadTexture(getUpdateIconPath(science.scienceType));
    layout_.label("levelLabel")->setVisible(science.level != 0);
    layout_.label("levelNumber").showNumber(science.level);
    layout_.label("levelNumber")->setVisible(science.level != 0);
    // Two labels differ only in their first letter: levelNumber holds the present level,
    // LevelNumber the one after it.
    layout_.label("LevelNumber").showNumber(science.level + 1);
    layout_.label("Describe").show(science.describeStringID);
    layout_.label("fitLabel").show("STR_HINT_FIT");
    layout_.label("nextNeedLabel")->setVisible(false);
    std::string troops;
    // The ids are separated by semicolons. Parts that are not whole numbers, such as the empty one
    // after a closing semicolon, are skipped.
    for (const std::string_view id : split(science.troopsType, ';')) {
        int type = 0;
        if (readNumber(id, type)) troops += text(playerData().getTroopTemplateFromMap(type).stringID) + "  ";
    }
    layout_.label("fitTroops").showText(troops);
    layout_.label("update").show("STR_HINT_UPGRADE_REQUIREMENTS");

    materials_.clear();
    // Entries are separated by colons, and id and amount by a semicolon: "301;5:302;8" asks for 5
    // of item 301 and 8 of item 302.
    for (const std::string_view entry : split(science.propID, ':')) {
        const std::vector<std::string_view> parts = split(entry, ';');
        Material material;
        int id = 0;
        int needed = 0;
        if (parts.size() == 2 && readNumber(parts[0], id) && readNumber(parts[1], needed)) {
            material.templateId = id;
            material.needed = needed;
            material.owned = GameData::shareInstance()->getAllItemData()->getItemNumber(id);
            if (ItemRef item = materialTemplate(id))
                material.name = item->name.empty() ? text(item->nameStringId) : item->name;
        }
        // An entry that could not be read is still added, as a default material, so that the next
        // one keeps its place.
        materials_.push_back(material);
    }
    // Exactly two, because the panel has two places and upgradeCallback reads both. Missing ones
    // are filled with defaults, further ones dropped.
    materials_.resize(2);
    showMaterial(materials_[0], "PropOne", "ImageView_136", "oneNumber", "OneName");
    showMaterial(materials_[1], "PropTwo", "ImageView_137", "TwoNumber", "TwoName");

    ButtonHandle upgrade = layout_.button("UpgradeButton");
    upgrade.show("STR_BUTTON_UPGRADE");
    upgrade->setTag(index);
    upgrade.onTap(Sound::Selected, [this, index] { upgradeCallback(index); });

    // Reaching the maximum is kept apart from being locked, since both use the same panel with
    // different words.
    const bool atTop = science.unlock && science.isMax;
    // At this point exactly one of the two panels is visible; a building level that is too low
    // changes that further down.
    layout_.widget("CanUpgradePanel")->setVisible(science.unlock && !science.isMax);
    layout_.widget("NotUpgradePanel")->setVisible(!science.unlock || science.isMax);
    if (!science.unlock || atTop) {
        layout_.image("viewIcon")->setVisible(true);
        layout_.image("viewIcon")->loadTexture(getUpdateIconPath(science.scienceType));
        ImageHandle halo = layout_.image("ImageView_104");
        halo->setVisible(atTop);
        if (atTop) halo->loadTexture("wbk/ui/common/ui_pic_blue_bg.png");
        LabelHandle need = layout_.label("NeedLabel");
        if (atTop) {
            need.show("STR_HINT_TO_MAX");
            need->setColor({255, 255, 255});
        } else {
            need.showText(needText(science.nextNeedLevel));
        }
        // No material can be tapped for its description while no upgrade is on offer.
        for (const char* name : {"PropOne", "PropTwo", "ImageView_136", "ImageView_137"})
            layout_.widget(name)->setTouchEnabled(false);
    }
    if (!science.unlock) return;
    // With the building at level 2 and a next step that needs 3, the science is unlocked but the
    // upgrade has to wait.
    const bool centreTooLow = buildingLevel_ < science.nextNeedLevel;
    upgrade.setActive(!centreTooLow);
    if (!centreTooLow) return;
    // Overrides the panels chosen above: an unlocked science below its maximum had the upgrade
    // panel showing until here.
    layout_.widget("NotUpgradePanel")->setVisible(true);
    layout_.widget("CanUpgradePanel")->setVisible(false);
    layout_.image("viewIcon")->setVisible(false);
    layout_.label("NeedLabel").showText(needText(science.nextNeedLevel));
}

// Fills one of the two places. A template id of 0 means the place is empty: its name and picture
// are hidden and its widgets take no touches.
void ResearchCenterResearchUI::showMaterial(const Material& material, const char* picture, const char* frame,
                                            const char* count, const char* name) {
    // Each material is named over its figures, so that the figures say what they count.
    LabelHandle caption = layout_.label(name);
    caption.showText(material.name);
    caption->setVisible(material.templateId != 0);
    LabelHandle figures = layout_.label(count);
    // Owned comes before needed, so 3 of 5 reads "3/5".
    figures.showNumber(fmt::format("{}/{}", material.owned, material.needed));
    figures->setColor(material.isShort() ? kShortColor : kEnoughColor);
    ImageHandle icon = layout_.image(picture);
    icon->setVisible(material.templateId != 0);
    if (ItemRef item = materialTemplate(material.templateId))
        icon->loadTexture(fmt::format("wbk/ui/icon/item/material/{}.png", item->icon));
    icon->setScale(0.5f);
    // Inside the loop name stands for the widget and hides the parameter, whose label was fetched
    // above.
    for (const char* name : {picture, frame}) {
        Layout widget = layout_.widget(name);
        widget->setTag(material.templateId);
        if (material.templateId == 0) {
            widget->setTouchEnabled(false);
            continue;
        }
        // The material is captured by value, because materials_ is refilled whenever the panel
        // changes and a reference into it would not last.
        widget.onTap(Sound::Selected, [this, widget, material] { viewPropCallback(*widget, material); });
    }
}

void ResearchCenterResearchUI::viewPropCallback(engine::Widget& tapped, const Material& material) {
    // One description at a time: further taps do nothing while one is open.
    if (detail_) return;
    const ItemRef item = materialTemplate(material.templateId);
    if (!item) return;
    DescribeWidget* card = DescribeWidget::create();
    card->initItemData();
    card->setImagePath(fmt::format("wbk/ui/icon/item/material/{}.png", item->icon));
    card->setTitle(text(item->nameStringId));
    card->setDescribeLabel(text(item->descStringId));
    card->setHaveNumber(material.owned);
    card->setSciencePanel();
    card->setRemoveCallback([this] {
        if (detail_) detail_->removeFromParent();
    });
    // A widget's position is measured in its parent, so the parent turns it into world coordinates
    // before this screen turns them into its own. The description then stands 400 to the right and
    // 50 above.
    const engine::Vec2 at = convertToNodeSpace(tapped.getParent()->convertToWorldSpace(tapped.getPosition()));
    card->setPosition(at + engine::Vec2{400, 50});
    addChild(card, 10);
    detail_ = card;
}

void ResearchCenterResearchUI::upgradeCallback(int index) {
    if (index < 0 || index >= static_cast<int>(sciences_.size())) return;
    const ScienceInfoData& science = sciences_[static_cast<size_t>(index)];
    // Kept for the reply, which uses it to show the same science again.
    askedIndex_ = index;
    if (buildingLevel_ < science.nextNeedLevel) return showToast(needText(science.nextNeedLevel));
    // Both places exist, because setUpgradePanel sizes materials_ to two before it gives the
    // button its handler.
    const Material& first = materials_[0];
    const Material& second = materials_[1];
    const std::string lack = text("STR_HINT_LACK");
    const std::string refusal = text("STR_LACK_NOT_UPGRADE");
    if (first.isShort() && !second.isShort()) return showToast(lack + first.name + refusal);
    // A lack of the first material alone has already returned, so here both are lacking and the
    // message names both.
    if (first.isShort()) {
        const engine::Vec2 centre = engine::windowCentre();
        return showToastAt(lack + first.name + " " + second.name + refusal, {centre.x - 100, centre.y});
    }
    if (second.isShort()) return showToast(lack + second.name + refusal);
    // One request at a time: further taps are dropped until the reply allows the next.
    if (!requestAllowed_) return;

    requestAllowed_ = false;
    // Subscribed before sending, so that the handler is in place when the reply comes.
    onReply(MessageId::ClickUpgradeResearchCenterReply, this, &ResearchCenterResearchUI::upgradeHandleCallback);
    VQNet::CGClickUpgradeResearchCenterData request;
    request.set_sciencetype(science.scienceType);
    request.set_buildinguuid(buildingUUID_);
    send(request);
}

void ResearchCenterResearchUI::upgradeHandleCallback(const VQNet::GCClickUpgradeResearchCenterData& reply) {
    // Comes before the early return, so that a reply without a science still lets the player try
    // again.
    requestAllowed_ = true;
    if (!reply.has_science()) return;
    // The player data takes the new science first, sciences_ is filled from it next, and only then
    // are the cards and the panel redrawn. In another order they would show the old level.
    playerData().updateLocalResearchData(playerData().getScienceVector(), reply.science());
    updateResearchInfoVector();
    setData();
    setUpgradePanel(askedIndex_);

    // A missing child is passed over, and one that is no armature is shown without being played.
    if (engine::Node* research = layout_.image("ImageView_61")->getChildByTag(0)) {
        research->setVisible(true);
        if (auto* armature = dynamic_cast<engine::Armature*>(research)) armature->play("Research_Center_01");
    }
    if (engine::Node* update = layout_.image("afterIcon")->getChildByTag(0)) {
        update->setVisible(true);
        if (auto* armature = dynamic_cast<engine::Armature*>(update)) armature->play("Research_Center_02");
    }
    reloadTroopArt();
    GlobalUtils::playEffect(Sound::UpgradeResearch);
}

// Gives the units in these two kinds of building the look of their present level. It reads the
// level from the player data, so it has to run after the reply has been merged there.
void ResearchCenterResearchUI::reloadTroopArt() {
    if (!map_) return;
    for (const BuildingEum kind : {BuildingEum::BARRACKS, BuildingEum::SPACE_CRAFT_CENTER}) {
        for (Building* building : map_->getBuildinges(kind)) {
            auto* yard = dynamic_cast<TroopsBuilding*>(building);
            if (!yard) continue;
            for (Player* unit : yard->getPlayer()) {
                unit->addNewArmature(unit->getId(), playerData().getTroopLevel(unit->getType()));
            }
        }
    }
}

// Reads two lists in parallel: for ids "11;12" and names "a_1;b_3", troop 12 takes the second name
// and gives 3. The answer is 1 when the id is not listed, has no matching name, or the name has no
// readable number after an underscore.
int ResearchCenterResearchUI::getTroopAnimationIndex(int troopId, const ScienceInfoData& science) {
    const std::vector<std::string> ids = stringSplit(science.variableTroopsType, ";");
    const std::vector<std::string> names = stringSplit(science.troopsIndex, ";");
    const auto found = std::ranges::find(ids, std::to_string(troopId));
    const size_t at = static_cast<size_t>(found - ids.begin());
    // The lists may differ in length, so a found id can still lack a name.
    if (found == ids.end() || at >= names.size()) return 1;
    const std::vector<std::string> parts = stringSplit(names[at], "_");
    int number = 1;
    if (parts.size() < 2) return number;
    // Without leading digits the number keeps its 1. Unlike readNumber, this ignores what follows
    // the digits, so "3x" gives 3.
    std::from_chars(parts.back().data(), parts.back().data() + parts.back().size(), number);
    return number;
}
