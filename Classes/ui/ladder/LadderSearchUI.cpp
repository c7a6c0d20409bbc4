/*
 * Runs the search for an opponent, from the list of candidates to the start of the attack. The
 * opening reply fills the opponents, the counters and the prices; a later search replaces the
 * opponents and the count of free refreshes, and shows them once its animation ends. Paid steps go
 * through a price dialog and a check of the player's star stones before a request is sent. Tapping
 * an opponent records the target in the shared game data and starts the transition, whose callback
 * sends the visit request; the reply to that switches the scene to the attack.
 */
#include "ui/ladder/LadderSearchUI.h"

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/game/StageData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "main/MainScene.h"
#include "net/data/Match.pb.h"
#include "net/data/Player.pb.h"
#include "net/data/Radar.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/building/ShortagePopups.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/ladder/LadderMainUI.h"
#include "ui/widget/LoadingWidget.h"
#include "ui/widget/TipDialogUI.h"
#include "util/GlobalUtils.h"
#include "util/TypeCast.h"

namespace {

constexpr int kPictureTagBase = 1000;
/// The layout's opponent pictures; the server is asked for no more opponents than these.
constexpr int kPictures = 3;
constexpr int kLadderVisit = 1;

}  // namespace

// Registers the reply handlers, so it must run before initData sends the request they answer.
bool LadderSearchUI::init() {
    // A tab of the hub, which scales it: it only takes the window's size in design units.
    setScreenAdapter(kDesignSize, engine::windowSize(), BaseUIScaleMode::FitAll);
    setContentSize(getTargetSize());
    layout_ = loadCentred("wbk/ui/LadderSearchUI_1.json");
    layout_.label("TitleText").show("STR_CLICK_PLAYER");
    layout_.label("SearchTimes").show("STR_LADDER_RESTORE_TIMES");
    layout_.label("leftTimes").show("STR_LADDER_LEFT_TIMES");
    layout_.label("winRewardLbl").show("STR_WIN_EXTRA_REWARD");
    layout_.label("rankRewardLbl").show("STR_CUR_RANK_REWARD");
    const ButtonHandle search = layout_.button("SearchBtn");
    search.label("refresh").show("STR_BTN_REFRESH");
    search.label("freeRefresh").show("STR_FREE_REFRESH");
    search.onTap(Sound::Search, [this] { searchBtnClk(); });
    layout_.button("addBtn").onTap(Sound::Selected, [this] { addChallengeTimes(); });
    // Language type 1 swaps two pictures for those in the english folder; other types keep what
    // the layout holds.
    if (UserData::shareInstance()->getLanguageAllType() == 1) {
        layout_.image("RankImg")->loadTexture("wbk/ui/common/english/ui_pic_paiming.png");
        layout_.image("ScoreImg")->loadTexture("wbk/ui/common/english/ui_pic_jifen.png");
    }
    // The pictures are looked up by name once and kept, because showOpponent later renames them.
    // They get the tags 1001 to 1003 and stay inactive until opponents arrive.
    for (int k = 1; k <= kPictures; ++k) {
        const Layout picture = layout_.widget(fmt::format("Opponent{}", k));
        picture->setTag(kPictureTagBase + k);
        picture.setActive(false);
        pictures_.push_back(picture);
    }

    onReply(MessageId::OpenOpponentReply, this, &LadderSearchUI::openOpponentHandle);
    onReply(MessageId::GetOpponentReply, this, &LadderSearchUI::searchPlayerHandle);
    onReply(MessageId::MatchAddBattleCountReply, this, &LadderSearchUI::buyHandle);
    onReply(MessageId::VisitHumanReply, this, &LadderSearchUI::selectedHandleCallback);
    return true;
}

void LadderSearchUI::initData() {
    send(VQNet::CGOpenOpponentData());
}

void LadderSearchUI::setJiFenLbl(int score, int rank) {
    // Each opponent picture has labels of these names too: the player's own are the ones on the screen itself.
    const engine::Widget* area = layout_.widget("Area").get();
    const auto own = [area](std::string_view name) {
        return LabelHandle(dynamic_cast<engine::Label*>(area->getChildByName(name)));
    };
    own("scoreNum").showNumber(score);
    own("rankNum").showNumber(rank);
}

void LadderSearchUI::setSubNodeTouchEnable(bool on) {
    layout_.button("SearchBtn")->setTouchEnabled(on);
}

// The only place that sets the refresh price, and it must be stored before setSearchBtn, which
// writes it on the button.
void LadderSearchUI::openOpponentHandle(const VQNet::GCOpenOpponentData& reply) {
    MainScene::shareInstance()->stopLoginLoading();
    opponents_.assign(reply.opponent().begin(), reply.opponent().end());
    challengesLeft_ = reply.currentnum();
    challengesPerDay_ = reply.totalnum();
    freeRefreshes_ = reply.freerefresh();
    refreshPrice_ = reply.refreshcost();
    challengePrice_ = reply.buycost();
    layout_.label("num_1").showNumber(reply.honor());
    layout_.label("num_2").showNumber(reply.crystalrank());
    layout_.label("num_4").showNumber(reply.gasrank());
    showOpponent(opponents_);
    layout_.label("curAndTotal").showNumber(challengesLeft_);
    setSearchBtn(freeRefreshes_);
}

// The new opponents are stored at once but shown only when the animation completes. Until then the
// old pictures are hidden and the button is off, so no second search can be started from it.
void LadderSearchUI::searchPlayerHandle(const VQNet::GCGetOpponentData& reply) {
    engine::Armature* effect = EffectFactory::shareInstance()->getLadderSearchArmature();
    const ButtonHandle search = layout_.button("SearchBtn");
    search->setTouchEnabled(false);
    for (const Layout& picture : pictures_) picture.setActive(false);
    opponents_.assign(reply.opponent().begin(), reply.opponent().end());
    freeRefreshes_ = reply.freerefresh();
    setSearchBtn(freeRefreshes_);

    // Without the animation no completion event would ever come, so the opponents are shown and
    // the button is released right here.
    if (!effect) {
        showOpponent(opponents_);
        return timeFinishCallBack();
    }
    layout_.image("BGKuang")->addChild(effect);
    effect->setMovementListener(
        [this, effect](engine::MovementEvent event, const std::string&) { animationEvent(effect, event); });
}

void LadderSearchUI::animationEvent(engine::Armature* effect, engine::MovementEvent event) {
    // Other movement events, such as the start, must not end the search early.
    if (event != engine::MovementEvent::Complete) return;
    effect->removeFromParent();
    showOpponent(opponents_);
    timeFinishCallBack();
}

void LadderSearchUI::timeFinishCallBack() {
    layout_.button("SearchBtn")->setTouchEnabled(true);
}

// Fills as many pictures as there are opponents, three at most: two opponents activate the first
// two. shown_ is rebuilt alongside, and viewSelectedPlayer takes the name and level from it.
void LadderSearchUI::showOpponent(const std::vector<VQNet::OpponentInfo>& opponents) {
    shown_.clear();
    // Opponents beyond the layout's pictures have nowhere to show.
    for (size_t k = 0; k < std::min(pictures_.size(), opponents.size()); ++k) {
        const VQNet::OpponentInfo& opponent = opponents[k];
        const Layout& picture = pictures_[k];
        // The picture's name carries the opponent's id as text. The touch handler receives only
        // the widget, and viewSelectedPlayer turns the name back into the number.
        picture->setName(fmt::format("{}", opponent.humanuuid()));
        picture.setActive(true);
        picture.onTouch([this](engine::Widget* sender, engine::TouchEvent event) {
            if (event == engine::TouchEvent::Pressed) GlobalUtils::playEffect(Sound::Selected);
            if (event == engine::TouchEvent::Released) viewSelectedPlayer(sender);
        });
        picture.label("name").showText(opponent.name());
        picture.label("Lv").showText("Lv");
        picture.label("LvNum").showNumber(opponent.level());
        picture.label("scoreLbl").show("STR_MATCH_SCORE");
        picture.label("scoreNum").showNumber(opponent.winscore());
        picture.label("rankLbl").show("STR_LADDER_RANK");
        picture.label("rankNum").showNumber(opponent.rank());
        // The league medal is derived from mark, while the score label above shows winscore.
        // Without the hub the icon keeps its present picture.
        if (hub_) picture.image("icon")->loadTexture(hub_->getGroupIconWithJiFen(opponent.mark()));
        shown_.push_back({opponent.name(), opponent.level(), opponent.humanuuid()});
    }
}

// Shows either the free count or the price, never both: with 2 free refreshes the count and its
// caption are visible, with 0 the star stone and its price take their place.
void LadderSearchUI::setSearchBtn(int free) {
    const ButtonHandle search = layout_.button("SearchBtn");
    search.image("starImg").label("costStarNum").showNumber(refreshPrice_);
    search.label("freeNum").showNumber(free);
    search.label("freeNum")->setVisible(free > 0);
    search.label("freeRefresh")->setVisible(free > 0);
    search.image("starImg")->setVisible(free <= 0);
}

// Opens an empty dialog first, then gives its button the action and fills in the price. If no
// dialog comes, nothing is asked and the action does not run.
void LadderSearchUI::askWithPrice(int price, std::string_view what, Sound sound, std::function<void()> confirmed) {
    TipDialogUI* dialog = confirm("", {});
    if (!dialog) return;
    dialog->getSureBtn().onTap(sound, [dialog, confirmed = std::move(confirmed)] {
        dialog->removeFromParent();
        confirmed();
    });
    dialog->setContent({text("STR_REQUIRE"), "wbk/ui/common/ui_icon_starstone.png", std::to_string(price), text(what)},
                       {1}, {2}, {});
}

// A free refresh is sent without asking. The count is not lowered here; the reply brings the new
// one.
void LadderSearchUI::searchBtnClk() {
    if (freeRefreshes_ > 0) return send(VQNet::CGGetOpponentData());
    askWithPrice(refreshPrice_, "STR_REFRESH_OPPONENT", Sound::Buy, [this] { refreshSureCallback(); });
}

// The balance is read when the player confirms, not when the dialog opens, as it may have changed
// meanwhile. Exactly the price is enough; with 30 stars against a price of 50, the shortage opens
// for 20.
void LadderSearchUI::refreshSureCallback() {
    const int64_t stars = UserData::shareInstance()->getStarNum();
    if (stars < refreshPrice_) return openShortage(refreshPrice_ - stars);
    send(VQNet::CGGetOpponentData());
}

void LadderSearchUI::addChallengeTimes() {
    // A price of 0 does not mean free: it stands for no more purchases, and the player gets a tip
    // instead of a dialog.
    if (challengePrice_ == 0) return showTip("STR_BUY_TIMES_USEUP");
    askWithPrice(challengePrice_, "STR_BUY_ONE_CHALLENGE_TIME", Sound::Selected, [this] { buyChallengeTimesSure(); });
}

void LadderSearchUI::buyChallengeTimesSure() {
    const int64_t stars = UserData::shareInstance()->getStarNum();
    if (stars < challengePrice_) return openShortage(challengePrice_ - stars);
    send(VQNet::CGMatchAddBattleCountData());
}

// A successful purchase brings both the new count and the price of the next one, so the next
// dialog shows the current price. A failed one changes nothing.
void LadderSearchUI::buyHandle(const VQNet::GCMatchAddBattleCountData& reply) {
    if (!reply.issuccess()) return;
    challengesLeft_ = reply.count();
    challengePrice_ = reply.cost();
    layout_.label("curAndTotal").showNumber(challengesLeft_);
}

// Takes the missing amount, not the price. When its action runs, the HUD's star stone button is
// triggered first and the ladder closed last, with no use of this screen after that.
void LadderSearchUI::openShortage(int64_t missing) {
    LackStarStoneUI::open(*this, missing, [this] {
        if (!host_) return;
        if (GameMainUI* hud = MainScene::shareInstance()->getGameMainUI()) {
            hud->staraddCallback(nullptr, engine::TouchEvent::Released);
        }
        host_->closeLadder();
    });
}

void LadderSearchUI::viewSelectedPlayer(engine::Widget* picture) {
    // Checked before anything is recorded, so a tap without challenges left leaves the shared
    // stage data untouched.
    if (challengesLeft_ < 1) return showTip("STR_LADDER_PVP_TIME_USEUP");
    selectedUuid_ = static_cast<int64_t>(TypeCast::str2long(picture->getName()));
    // The name and level are put in the game data now, from the list on show, before the visit
    // request is even sent.
    for (const ViewedPlayerInfo& opponent : shown_) {
        if (opponent.uuid != selectedUuid_) continue;
        GameData::shareInstance()->setCurStageName(opponent.name);
        GameData::shareInstance()->setCurStageLevel(opponent.level);
    }
    GameData::shareInstance()->getStageData()->setCurStageMainType(StageMainType::Ladder);
    MainScene* scene = MainScene::shareInstance();
    LoadingWidget* transition = scene->getLoadingWidget();
    transition->startAsyncLoading(0);
    // The callback is set before startLoading runs the transition. It holds the screen weakly,
    // because the transition calls it later, when the screen may be gone.
    transition->setSendCallback([screen = engine::Weak<LadderSearchUI>(this)] {
        if (screen) screen->sendCallback();
    });
    scene->startLoading(TransitionKind::Callback);
}

// Runs from the transition's callback, so the request uses the id stored at the tap. The same id
// is recorded as the attacked player.
void LadderSearchUI::sendCallback() {
    VQNet::CGVisitHumanData request;
    request.set_humanuuid(selectedUuid_);
    request.set_type(kLadderVisit);
    send(request);
    UserData::shareInstance()->setAttackPlayerUUID(selectedUuid_);
    // A refusal comes as a system message, and no base follows: the transition must not stay closed.
    onReply(MessageId::SystemMessage, this, [this](const VQNet::GCSystemMessageData&) {
        offReply(MessageId::SystemMessage, this);
        MainScene::shareInstance()->stopLoading();
    });
}

// The visit data and the stage type are stored before the state changes, so that they are in place
// when the attack begins.
void LadderSearchUI::selectedHandleCallback(const VQNet::GCVisitHumanData& reply) {
    GameData::shareInstance()->setVisitHumanData(reply);
    GameData::shareInstance()->getStageData()->setCurStageType(StageType::Ladder);
    GameData::shareInstance()->setIsShowGainPanel(false);
    // The attack replaces the whole home base, this screen with it.
    MainScene* scene = MainScene::shareInstance();
    // From here on only the local scene pointer is used, since this screen may no longer exist
    // once the state has changed.
    scene->setMainState(MainState::Attack);
    scene->stopLoading();
}
