/*
 * Shows a player's ladder profile: rank and scores, cups, experience, and the figure with its worn
 * gear, whose pieces open detail cards. init fills items_ with the player's own worn equipment,
 * and initData asks for the match figures, whose reply sets the numbers and cups and then calls
 * setCommanderPanel. That method draws the figure and the gear from items_, so the list must be in
 * place before it runs; another list can be given through setItemDeque. The slot buttons in slots_
 * ignore touches until setSubNodeTouchEnable turns them on.
 */
#include "ui/ladder/LadderInfoUI.h"

#include <algorithm>
#include <array>
#include <set>

#include "main/MainScene.h"

#include "core/EffectFactory.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/io/Files.h"
#include "engine/ui/Controls.h"
#include "net/data/Match.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/item/ItemOfEquipUI.h"
#include "ui/item/ItemOfMechaUI.h"
#include "ui/ladder/LadderMainUI.h"
#include "ui/widget/DescribeWidget.h"
#include "util/Chance.h"
#include "util/FontName.h"

namespace {

constexpr int kCommanderExp = 2017;
constexpr int kCommanderExpMax = 2018;
constexpr int kCommanderLevel = 2000;
constexpr int kEquipment = 1;
// Compared with itemDetailType, while kEquipment is compared with itemType.
constexpr int kMecha = 5;
constexpr float kCupGap = 15;
constexpr float kCupWidth = 83;
constexpr int kManyCups = 6;
constexpr int kFigureTag = 0;
constexpr int kArmourKind = 2024;
constexpr int kWeaponKind = 2023;
// Indexed by kind; the null at 0 makes showKind leave the icon's picture as it is.
constexpr std::array<const char*, 5> kArmourPictures = {
    nullptr, "wbk/ui/common/ui_icon_qingjia.png", "wbk/ui/common/ui_icon_hujia.png", "wbk/ui/common/ui_icon_jixie.png",
    "wbk/ui/common/ui_icon_hejin.png"};
/// Kind 0 names the pictures' folder itself, which shows no picture.
constexpr std::array<const char*, 5> kWeaponPictures = {
    "wbk/ui/common/..", "wbk/ui/common/ui_icon_penjian.png", "wbk/ui/common/ui_icon_bazha.png",
    "wbk/ui/common/ui_icon_zhendang.png", "wbk/ui/common/ui_icon_maichong.png"};
/// Mechas whose figure stands a little apart.
const std::set<int> kMechaFigureAt{3503001, 3503002, 3503003, 3503004};

/// A worn piece's slot by its detail type 1 to 5: its picture, caption picture and button.
struct WornSlot {
    const char* picture;
    const char* caption;
    int button;
};
// Indexed by itemDetailType, with a filler at 0. Types 1 to 4 go to the button of the same number,
// while type 5, the mecha, goes to button 0.
constexpr std::array<WornSlot, 6> kWornSlots = {{{nullptr, nullptr, -1},
                                                 {"EquipImg1", "EquipText1", 1},
                                                 {"EquipImg2", "EquipText2", 2},
                                                 {"EquipImg3", "EquipText3", 3},
                                                 {"EquipImg4", "EquipText4", 4},
                                                 {"EquipImg0", "EquipText0", 0}}};
constexpr const char* kButtonPattern = "EquipBtn%d";
constexpr const char* kCupPattern = "wbk/ui/icon/ladder/Icon_Match_Cup_%d.png";

/// The frames of qualities 2 to 5, for a piece and for the mecha.
constexpr std::array<const char*, 4> kPieceFrames = {
    "wbk/ui/common/ui_pic_kuang_green.png", "wbk/ui/common/ui_pic_kuang.png", "wbk/ui/common/ui_pic_kuang_purple.png",
    "wbk/ui/common/ui_pic_kuang_yellow.png"};
constexpr std::array<const char*, 4> kMechaFrames = {
    "wbk/ui/common/ui_pic_kuang_green01.png", "wbk/ui/common/ui_pic_kuang01.png",
    "wbk/ui/common/ui_pic_kuang_purple01.png", "wbk/ui/common/ui_pic_kuang_yellow01.png"};

// Quality 2 is index 0, so quality 4 gives the purple frame at index 2. Outside 2 to 5 the empty
// string tells setDressEquipQualityImg to keep the button's present frame.
std::string qualityFrame(int quality, bool mecha) {
    if (quality < 2 || quality > 5) return {};
    return (mecha ? kMechaFrames : kPieceFrames)[static_cast<size_t>(quality - 2)];
}

using KindTexts = LadderInfoUI::KindTexts;
// Holds kinds 1 to 4 at indices 0 to 3, unlike the picture arrays above, which start with kind 0.
constexpr std::array<KindTexts, 4> kArmourTexts = {{{"STR_ARMOR_TYPE_1", "STR_ARMOR_TYPE_DESCRIBE1"},
                                                    {"STR_ARMOR_TYPE_2", "STR_ARMOR_TYPE_DESCRIBE2"},
                                                    {"STR_ARMOR_TYPE_3", "STR_ARMOR_TYPE_DESCRIBE3"},
                                                    {"STR_ARMOR_TYPE_4", "STR_ARMOR_TYPE_DESCRIBE4"}}};
constexpr std::array<KindTexts, 4> kWeaponTexts = {{{"STR_WEAPON_TYPE_1", "STR_WEAPON_TYPE_DESCRIBE1"},
                                                    {"STR_WEAPON_TYPE_2", "STR_WEAPON_TYPE_DESCRIBE2"},
                                                    {"STR_WEAPON_TYPE_3", "STR_WEAPON_TYPE_DESCRIBE3"},
                                                    {"STR_WEAPON_TYPE_4", "STR_WEAPON_TYPE_DESCRIBE4"}}};

}  // namespace

bool LadderInfoUI::init() {
    // A tab of the hub, which scales it: it only takes the window's size in design units.
    setScreenAdapter(kDesignSize, engine::windowSize(), BaseUIScaleMode::FitAll);
    setContentSize(getTargetSize());
    layout_ = loadCentred("wbk/ui/LadderInfoUI_1.json");
    setNickName(UserData::shareInstance()->getNickName());
    for (auto [name, id] : {std::pair{"RankTitle", "STR_LADDER_MATCH_RANK"},
                            {"CountTitle", "STR_LADDER_COUNT"},
                            {"JiFenLbl", "STR_LADDER_MATCH_SCORE"},
                            {"JiFenRewardLbl", "STR_LADDER_TOTAL_REWARD_SCORE"},
                            {"WinTimeLbl", "STR_LADDER_MATCH_WINTIME"},
                            {"HonorTitle", "STR_LADDER_HONOR"},
                            {"TotalWin", "STR_LADDER_TOTAL_WINTIME"},
                            {"BestScore", "STR_LADDER_BEST_SCORE"}}) {
        layout_.label(name).show(id);
    }
    for (const char* caption : {"TotalWin", "BestScore"}) layout_.label(caption)->setOutline(engine::colors::black, 1);
    layout_.label("LevelLbl")->setFontName(FontName::getEnglishFont());
    if (UserData::shareInstance()->getLanguageAllType() == 1) {
        const ImageHandle mecha = layout_.image("EquipText0");
        mecha->setScale(0.9f);
        mecha->loadTexture("wbk/ui/common/english/ui_pic_jijia.png");
        for (int slot = 1; slot <= 4; ++slot) {
            layout_.image(kWornSlots[slot].caption)->loadTexture("wbk/ui/common/english/ui_pic_zhub.png");
        }
    }
    // Pushed in the order of their numbers, so slots_[k] is the button numbered k, which
    // setCommanderIcon relies on when it indexes by WornSlot::button.
    for (int k = 0; k <= 4; ++k) {
        const ButtonHandle slot = layout_.button(engine::formatted(kButtonPattern, k));
        slot->setTag(k);
        slot->setTouchEnabled(false);
        slots_.push_back(slot);
    }
    if (engine::Armature* sparks = EffectFactory::shareInstance()->getParticleBlueArmature()) {
        sparks->setPosition({0, -sparks->getContentSize().height / 3});
        layout_.image("XiaoGuoBG")->addChild(sparks);
    }
    setItemDeque();
    return true;
}

void LadderInfoUI::initData() {
    // The handler is in place before the request goes out, and takes itself off again when the
    // reply comes.
    onReply(MessageId::PersonalInfoReply, this, &LadderInfoUI::selfMatchInfoHandle);
    send(VQNet::CGPersonalInfoData());
}

// Makes the profile a modal window of its own instead of a tab. The layout's position is set
// outright, which drops a shift made by setBGKuangVisible while cardShift_ still remembers it, so
// that method has to run after this one.
void LadderInfoUI::setAdapter() {
    fitToWindow();
    layout_->setPosition(getContentSize().centre() - kDesignSize.centre());
    dimBackground();
    makeModal();
}

void LadderInfoUI::selfMatchInfoHandle(const VQNet::GCPersonalInfoData& reply) {
    offReply(MessageId::PersonalInfoReply, this);
    MainScene::shareInstance()->stopLoginLoading();
    setMatchNumLbl(reply.position(), reply.matchmark(), reply.winnum(), reply.rewardmark(), reply.totalwinnum(),
                   reply.bestmark());
    std::vector<int> cups;
    for (const VQNet::MatchRewardData& cup : reply.matchreward()) cups.push_back(cup.id());
    setHonorScrollView(cups);
    const HumanData* own = GameData::shareInstance()->getHumanData();
    setCommanderPanel(own->getPropertyValues(kCommanderExp), own->getPropertyValues(kCommanderExpMax),
                      own->getPropertyValues(kCommanderLevel));
}

void LadderInfoUI::setNickName(const std::string& name) {
    layout_.label("NameInfo").showText(name);
    layout_.label("NameInfo")->setOutline(engine::colors::black, 1);
}

void LadderInfoUI::setGroupIcon(const std::string& path) {
    const ImageHandle medal = layout_.image("CurrentRankImg");
    medal->setVisible(true);
    medal->loadTexture(path);
}

void LadderInfoUI::setGroupIcon(int league) {
    setGroupIcon(LadderMainUI::medalOf(league));
}

void LadderInfoUI::setMatchNumLbl(int rank, int score, int wins, int rewardScore, int totalWins, int bestScore) {
    for (auto [name, value] : {std::pair{"RankNum", rank},
                               {"JiFenInfo", score},
                               {"WinTimeInfo", wins},
                               {"JiFenRewardInfo", rewardScore},
                               {"TotalWinNum", totalWins},
                               {"BestScoreNum", bestScore}}) {
        layout_.label(name)->setVisible(true);
        layout_.label(name).showNumber(value);
    }
    for (const char* stroked : {"RankNum", "TotalWinNum", "BestScoreNum"}) {
        layout_.label(stroked)->setOutline(engine::colors::black, 1);
    }
}

void LadderInfoUI::setHonorScrollView(const std::vector<int>& cups) {
    // Without cups the method ends here with the message, and the scroll view stays as it is.
    if (cups.empty()) {
        layout_.label("NoHonorLbl")->setVisible(true);
        layout_.label("NoHonorLbl").show("STR_LADDER_NO_HONOR");
        return;
    }
    layout_.label("NoHonorLbl")->setVisible(false);
    const ScrollHandle row = layout_.scroll("HonorScrollView");
    const int count = static_cast<int>(cups.size());
    // Below six cups the layout's own inner width is kept. Six give 83 * 6 + 15 * 5 = 573, as the
    // gap is counted between cups and not after the last.
    if (count >= kManyCups) {
        row->setInnerSize({kCupWidth * count + kCupGap * (count - 1), row->getInnerSize().height});
    }
    for (int i = 0; i < count; i += 2) {
        engine::ImageView* frame = engine::ImageView::create("wbk/ui/common/ui_pic_kuang07.png");
        frame->setName("HonorCup");
        frame->setAnchorPoint({0, 0});
        frame->setPosition({static_cast<float>(i) * (frame->getContentSize().width + kCupGap), 0});
        row->addChild(frame);
        engine::ImageView* cup = engine::ImageView::create(engine::formatted(kCupPattern, cups[i]));
        cup->setScale(0.8f);
        cup->setPosition({cup->getContentSize().width / 2, cup->getContentSize().height / 2 - 10});
        frame->addChild(cup);
    }
}

// Takes copies of the worn equipment and passes over empty references. Later changes to the
// player's items show here after another call followed by setCommanderPanel.
void LadderInfoUI::setItemDeque() {
    items_.clear();
    for (const ItemRef& item : GameData::shareInstance()->getAllItemData()->getItemDeque()) {
        if (item && item->itemType == kEquipment && item->isInDress) items_.push_back(*item);
    }
}

// Takes the list as it is, without the worn test above, and redraws nothing: setCommanderPanel
// must follow for the gear to show.
void LadderInfoUI::setItemDeque(const std::vector<ItemInfomation>& items) {
    items_ = items;
}

void LadderInfoUI::setCommanderPanel(int exp, int expMax, int level) {
    layout_.label("LevelInfoLbl").showNumber(level);
    const auto bar = layout_.bar("LoadingBar");
    // An expMax of -1 is a marker, not an amount: the bar is full and the experience is printed
    // without a maximum.
    if (expMax == -1) {
        bar->setPercent(100);
        layout_.label("HpInfo").showNumber(exp);
    } else {
        // A zero maximum is divided as 1, while the label still prints the zero. 150 of 400 gives
        // 37.5, cut to 37; the clamp holds a negative or overfull value to 0 or 100.
        const int divisor = expMax == 0 ? 1 : expMax;
        bar->setPercent(static_cast<int>(std::clamp(static_cast<double>(exp) / divisor * 100, 0.0, 100.0)));
        layout_.label("HpInfo").showNumber(fmt::format("{}/{}", exp, expMax));
    }
    // Hidden, but still taking taps: a tap anywhere on the figure makes it move.
    const ImageHandle figure = layout_.image("PlayerImg");
    figure->setVisible(false);
    figure->setOpacity(0);
    figure.onTap([this] { viewDifferentArmature(); });
    showFigure();
    setCommanderIcon();
}

void LadderInfoUI::showFigure() {
    const ImageHandle stage = layout_.image("XiaoGuoBG");
    // The old figure goes before a new one is chosen, so that repeated calls do not stack figures
    // on the stage.
    if (engine::Node* old = stage->getChildByTag(kFigureTag)) old->removeFromParent();
    engine::Armature* figure = nullptr;
    const PlayerFactory* factory = PlayerFactory::shareInstance();
    for (const ItemInfomation& item : items_) {
        if (item.itemDetailType != kMecha || !engine::files::isPlainName(item.animationIndex)) continue;
        // The animation data is loaded before the armature is created from it by name. With
        // several mechas in items_, the last one is shown.
        factory->loadingEquipAnimation(item.animationIndex);
        figure = engine::Armature::create(item.animationIndex);
        figure->play("idle_01_01");
        figure->setPosition(kMechaFigureAt.contains(item.templateId) ? engine::Vec2{20, -150} : engine::Vec2{0, -130});
    }
    if (!figure) {
        // The large figure has one look for every level.
        figure = factory->createCommanderBgArmature(1);
        // Without this figure either, the stage is left without one, and viewDifferentArmature
        // does nothing.
        if (!figure) return;
        figure->play("idle_01");
        figure->setPosition({0, -150});
    }
    figure->setScale(1.5f);
    stage->addChild(figure, 0, kFigureTag);
}

void LadderInfoUI::setCommanderIcon() {
    const HumanData* commander = GameData::shareInstance()->getCommanderHumanData();
    // The commander's own kinds are the starting values, 0 without a commander; a worn mecha with
    // randomHumanData replaces both further down.
    int armour = commander ? commander->getPropertyValues(kArmourKind) : 0;
    int weapon = commander ? commander->getPropertyValues(kWeaponKind) : 0;
    for (const ItemInfomation& item : items_) {
        const int slot = item.itemDetailType;
        // The range test must come before the lookups below: kWornSlots has entries up to 5, and
        // entry 0 holds null names.
        if (slot < 1 || slot > kMecha || !engine::files::isPlainName(item.icon)) continue;
        const WornSlot& worn = kWornSlots[static_cast<size_t>(slot)];
        const ImageHandle picture = layout_.image(worn.picture);
        picture->setVisible(true);
        picture->setScale(0.6f);
        picture->loadTexture(fmt::format("wbk/ui/icon/item/equip/{}.png", item.icon));
        layout_.image(worn.caption)->setVisible(false);
        const ButtonHandle& button = slots_[static_cast<size_t>(worn.button)];
        button->setName(item.itemUUID);
        // Captured by value, since the tap comes after item has gone out of scope;
        // viewInformationCallback then looks the piece up in items_ afresh.
        const std::string uuid = item.itemUUID;
        button.onTap(Sound::Selected, [this, uuid] { viewInformationCallback(uuid); });
        setDressEquipQualityImg(button, item.quality, slot == kMecha);
        if (slot == kMecha && item.randomHumanData) {
            armour = item.randomHumanData->getPropertyValues(kArmourKind);
            weapon = item.randomHumanData->getPropertyValues(kWeaponKind);
        }
    }
    showKind(layout_.image("HuJiaImg"), armour, kArmourPictures, [this] { viewArmorCallback(); });
    showKind(layout_.image("WuQiImg"), weapon, kWeaponPictures, [this] { viewWeaponCallback(); });
    // Each icon is named by its kind, as the commander's own screen names it; an unknown kind keeps the heading.
    if (armour >= 1 && armour <= 4) layout_.label("HuJiaCaption").show(fmt::format("STR_ARMOR_TYPE_{}", armour));
    if (weapon >= 1 && weapon <= 4) layout_.label("WuQiCaption").show(fmt::format("STR_WEAPON_CAPTION_{}", weapon));
}

void LadderInfoUI::setDressEquipQualityImg(const ButtonHandle& button, int quality, bool mecha) {
    if (const std::string frame = qualityFrame(quality, mecha); !frame.empty()) button->loadTextures(frame, frame);
}

void LadderInfoUI::showKind(const ImageHandle& icon, int kind, const std::array<const char*, 5>& pictures,
                            std::function<void()> explain) {
    icon->setVisible(true);
    // The tag carries the kind over to describeKind, which reads it when the icon is tapped.
    icon->setTag(kind);
    // An unknown kind or a null entry keeps the present picture; the tap is connected all the
    // same.
    if (kind >= 0 && kind < static_cast<int>(pictures.size()) && pictures[kind]) icon->loadTexture(pictures[kind]);
    icon.onTap(Sound::Selected, std::move(explain));
}

void LadderInfoUI::viewArmorCallback() {
    const ImageHandle icon = layout_.image("HuJiaImg");
    describeKind(icon, "STR_ARMOR_TYPE", kArmourTexts,
                 layout_.widget("HuJiaIcon")->convertToNodeSpace(icon->convertToWorldSpace({})));
}

void LadderInfoUI::viewWeaponCallback() {
    const ImageHandle icon = layout_.image("WuQiImg");
    // The weapon's place counts from its holder's anchor.
    const engine::Widget* holder = layout_.widget("WuQiIcon").get();
    const engine::Size size = holder->getContentSize();
    // The anchor point is a fraction of the size: a holder 100 by 60 anchored at 0.5, 0.5 gives an
    // offset of 50, 30, which is taken off the card's place below.
    const engine::Vec2 anchor{holder->getAnchorPoint().x * size.width, holder->getAnchorPoint().y * size.height};
    describeKind(icon, "STR_POPUP_ATTACK_TYPE", kWeaponTexts,
                 holder->convertToNodeSpace(icon->convertToWorldSpace({})) - anchor);
}

void LadderInfoUI::describeKind(const ImageHandle& icon, const char* title, const std::array<KindTexts, 4>& texts,
                                engine::Vec2 at) {
    // One card at a time: while detail_ is set, further taps on either icon do nothing.
    if (detail_) return;
    const int kind = icon->getTag();
    DescribeWidget* card = DescribeWidget::create();
    card->initItemData();
    card->setTitle(text(title));
    // A kind of 0 or above 4 has no texts in the arrays, so just the title is set.
    if (kind >= 1 && kind <= 4) {
        card->settypeNumber(text(texts[static_cast<size_t>(kind - 1)].typeLine));
        card->setDescribeLabel(text(texts[static_cast<size_t>(kind - 1)].description));
    }
    card->setDescribePanel();
    card->setRemoveCallback([this] { removeItemInfo(); });
    // The card goes 25 to the left of the given place and down by its height less 40: a card 300
    // high is placed 260 lower.
    card->setPosition(at - engine::Vec2(25, card->getContentSize().height - 40));
    detail_ = card;
    layout_->addChild(card);
}

void LadderInfoUI::viewInformationCallback(const std::string& uuid) {
    // The uuid may be gone if items_ was replaced after the button was connected; the tap then
    // does nothing.
    const auto item = std::ranges::find(items_, uuid, &ItemInfomation::itemUUID);
    if (item == items_.end()) return;
    // A generic lambda, because the two card classes take the same calls but are separate types
    // here. The cards become children of the screen, not of the layout, and are given the screen's
    // scale.
    const auto addCard = [this](auto* card) {
        card->setScreenScaleX(getTargetScale().x);
        card->setScreenScaleY(getTargetScale().y);
        card->setRemoveCallback([this] { removeItemInfo(); });
        addChild(card);
    };
    // Equipment and mecha cards have guards of their own, so one of each can be open together, but
    // not two of a kind.
    if (item->itemDetailType != kMecha) {
        if (equipmentCard_) return;
        ItemOfEquipUI* card = ItemOfEquipUI::create();
        card->initData();
        card->fillFrom(*item);
        card->setEquipPanel(item->itemDetailType, item->stoneUUID);
        card->setButtonUnVisible();
        addCard(card);
        equipmentCard_ = card;
        return;
    }
    if (mechaCard_) return;
    ItemOfMechaUI* card = ItemOfMechaUI::create();
    card->initData();
    card->fillFrom(*item);
    card->setButtonUnvisible();
    addCard(card);
    mechaCard_ = card;
}

// The shared close of the three cards: closing one also removes whichever others are open.
void LadderInfoUI::removeItemInfo() {
    for (engine::Node* card : {static_cast<engine::Node*>(equipmentCard_), static_cast<engine::Node*>(mechaCard_),
                               static_cast<engine::Node*>(detail_)}) {
        if (card) card->removeFromParent();
    }
}

void LadderInfoUI::viewDifferentArmature() {
    auto* figure = layout_.image("XiaoGuoBG")->getChildByTag<engine::Armature>(kFigureTag);
    if (!figure) return;
    constexpr const char* kMoves[] = {"idle_01_01",  "move_01_01",  "attack_01_01",
                                      "skill_01_01", "skill_02_01", "skill_03_01"};
    // Indices 0 and 1, idle and move, loop as their data says; the attack and the skills, such as
    // skill_01_01 at index 3, are made to repeat until another move is played.
    const auto pick = randomIndex(std::size(kMoves));
    figure->play(kMoves[pick], pick < 2 ? engine::Loop::AsData : engine::Loop::Forever);
}

void LadderInfoUI::setBGKuangVisible(bool on) {
    const ImageHandle frame = layout_.image("BGKuang");
    frame->loadTexture("wbk/ui/common/ui_pic_bg_tt.png");
    frame->setVisible(on);
    // As a tab the profile fills the hub's content area, right of its tabs; as a card its frame stands centred.
    const float shift = on ? kDesignSize.width / 2 - frame->getPositionX() : 0;
    // The shift applied before is taken off, so repeated calls do not add up. With half the design
    // width at 480 and the frame at 600 the shift is -120; a second call with on moves the layout
    // by 0, and turning it off moves it back by 120.
    layout_->setPositionX(layout_->getPositionX() + shift - cardShift_);
    cardShift_ = shift;
}

// Covers empty slots too; setCommanderIcon connects a tap just to those that hold a piece.
void LadderInfoUI::setSubNodeTouchEnable(bool on) {
    for (const ButtonHandle& slot : slots_) slot->setTouchEnabled(on);
}
