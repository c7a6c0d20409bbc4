#include "ui/ladder/LadderPromote.h"

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "ui/ladder/LadderMainUI.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

constexpr int kTouchPriority = -1;
constexpr engine::Color kLeagueColor{255, 127, 0};
constexpr int kOnTop = 10;
constexpr int kUnderReward = -1;
/// The plate holds its title over the reward row and its light, a margin around them, and stands between the hub's
/// league chart and its counters, above its row of league rewards, clear of their words.
constexpr Vec2 kPlateCentre{122, -97};
/// The title stands in the middle of the plate's title bar.
constexpr float kTitleBelowTop = 28;

engine::Armature* addPromotion(engine::Node& parent, std::string_view movement, Vec2 at) {
    engine::Armature* armature = EffectFactory::load("UI_Promotion_01");
    if (!armature) return nullptr;
    armature->play(movement, engine::Loop::Forever);
    armature->setPosition(at);
    parent.addChild(armature);
    return armature;
}

}  // namespace

bool LadderPromote::init() {
    fitToWindow();
    dimBackground();
    listenForTouches(kTouchPriority, engine::Swallow::Yes);
    return true;
}

void LadderPromote::onEnter() {
    BaseUI::onEnter();
    EffectFactory::registerFiles("UI_Gemstone_01");
    EffectFactory::registerFiles("UI_Promotion_01");
}

void LadderPromote::showPromoteEffect(int group) {
    const Vec2 centre = getContentSize().centre();
    engine::Armature* crest = addPromotion(*this, "zubiejinji_01", centre + Vec2(0, 50));
    if (!crest) return;
    engine::Armature* banner = addPromotion(*crest, "zubiejinji_02", {0, -160});
    if (engine::Sprite* medal = engine::Sprite::create(LadderMainUI::medalOf(group - 1))) {
        medal->setScale(1.2f);
        crest->addChild(medal, kOnTop);
        addPromotion(*medal, "zubiejinji_03", medal->getContentSize().centre());
    }
    if (!banner) return;
    const std::string league =
        fmt::format("{}{}", text(fmt::format("STR_LADDER_GROUP_NAME_{}", group)), text("STR_GROUP"));
    engine::Label* name = engine::Label::create(league, FontName::getTextFont(), 24);
    name->setName("PromotedLeague");
    name->setColor(kLeagueColor);
    name->setPosition({0, 60});
    banner->addChild(name);
    engine::Label* tip = engine::Label::create(text("STR_LADDER_PROMOTE_TIPS"), FontName::getTextFont(), 24);
    tip->setPosition({0, 20});
    banner->addChild(tip);
}

void LadderPromote::showGetRewardEffect(int count) {
    count_ = count;
    engine::Armature* gem = EffectFactory::load("UI_Gemstone_01");
    if (!gem) return;
    gem->setPosition(getContentSize().centre());
    gem->play("huodebaoshi_1");
    gem->setFrameListener([gem](const std::string&) { gem->play("huodebaoshi_2"); });
    addChild(gem);
    // A plate of its own under the reward and its light, and the hub shaded deep around it: the reward would otherwise
    // stand on the league chart, and the plate's edges would cut the hub's words.
    setShaded(true, kUnderReward);
    if (engine::Sprite* plate = engine::Sprite::create("wbk/ui/common/ui_pic_reward_plate.png")) {
        plate->setName("RewardPlate");
        plate->setPosition(kPlateCentre);
        gem->addChild(plate, kUnderReward);
        engine::Label* title = engine::Label::create(text("STR_LADDER_REWARD_TITLE"), FontName::getTextFont(), 26);
        title->setName("RewardTitle");
        title->setOutline(engine::colors::black, 1);
        const engine::Size room = plate->getContentSize();
        title->setPosition({room.width / 2, room.height - kTitleBelowTop});
        plate->addChild(title);
    }

    engine::Sprite* stone = engine::Sprite::create("wbk/ui/common/ui_icon_starstone_s.png");
    if (!stone) return;
    stone->setPosition({30, -120});
    gem->addChild(stone, kOnTop);
    engine::Label* amount = engine::Label::create(fmt::format("X {}", count), FontName::getNumberFont(), 22);
    amount->setName("RewardCount");
    amount->setAnchorPoint({0, 0.5f});
    amount->setPosition(stone->getPosition() + Vec2(stone->getContentSize().width, 0));
    gem->addChild(amount, kOnTop);

    engine::Button* ok = engine::Button::create();
    ok->setName("RewardOkBtn");
    ok->loadTextures("wbk/ui/common/ui_btn_common_normal_s.png", "wbk/ui/common/ui_btn_common_selected_s.png");
    ok->setTitleText(text("STR_BUTTON_DETERMINE"));
    ok->setTitleFontName(FontName::getTextFont());
    ok->setTitleFontSize(22);
    // Outlined like every other button's title, so that it reads on the amber face.
    ok->setTitleOutline(engine::colors::black, 1);
    ok->setPosition({amount->getPositionX() + amount->getContentSize().width + 20 + ok->getContentSize().width / 2,
                     stone->getPositionY()});
    // A touch anywhere closes the effect, on the button as well as beside it.
    gem->addChild(ok, kOnTop);
}

bool LadderPromote::handleTouchBegan(const engine::Touch& /*touch*/) {
    GlobalUtils::playEffect(Sound::Close);
    close();
    return true;
}

void LadderPromote::close() {
    GameData::shareInstance()->setIsLadderPromote(false);
    if (hub_) return hub_->removePromoteUI();
    removeFromParent();
}
