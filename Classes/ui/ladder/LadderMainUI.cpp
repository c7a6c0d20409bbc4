/*
 * Runs the ladder hub: a main page with seven league rows, and tabs that each put one screen over
 * it. Opening data arrives as a network reply, which fills the summary, the league marks and the
 * reward buttons; those marks then turn a score into a league for the medal, the player's marker
 * and the rankings tab. Leagues count from 0 in the score logic, but rows, widget names and reward
 * groups count from 1. One tab screen, one reward or promotion effect and one rules panel are held
 * at a time, each in its own member.
 */
#include "ui/ladder/LadderMainUI.h"

#include "core/EffectFactory.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/io/Files.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "net/data/Match.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/host/GameUI.h"
#include "ui/item/CommonExplainUI.h"
#include "ui/ladder/LadderHistoryUI.h"
#include "ui/ladder/LadderInfoUI.h"
#include "ui/ladder/LadderPromote.h"
#include "ui/ladder/LadderRankUI.h"
#include "ui/ladder/LadderSearchUI.h"
#include "ui/ladder/LadderShopUI.h"
#include "ui/widget/CountDownTimer.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace {

using Tab = LadderMainUI::Tab;

// One row drives the button's title, its tap handler and its selected look, so a new tab needs a
// row here as well as a case in openTab.
struct TabButton {
    Tab tab;
    std::string_view name;
    std::string_view twin;  ///< a second button over the same tab
    std::string_view title;
    std::string_view mark;  ///< the picture beside the title
};
// The main page has no twin button, so its twin is empty and init skips it. In the other rows the
// twin's picture is also the mark that placeTabMark moves.
constexpr TabButton kTabs[] = {
    {Tab::Main, "MainBtn", "", "STR_LADDER_MAIN_PAGE", "MainTabIcon"},
    {Tab::Search, "SearchBtn", "Button_307", "STR_LADDER_MAIN_SEARCH", "Button_307"},
    {Tab::Profile, "SelfInfoBtn", "Button_308", "STR_LADDER_MAIN_INFO", "Button_308"},
    {Tab::Rankings, "RankBtn", "Button_309", "STR_LADDER_MAIN_RANK", "Button_309"},
    {Tab::History, "HistoryBtn", "Button_310", "STR_LADDER_MAIN_HISTORY", "Button_310"},
    {Tab::Shop, "ShopBtn", "Button_311", "STR_LADDER_SHOP", "Button_311"},
};
/// The tabs' titles are set at this size by the layout.
constexpr float kTabTitleSize = 16;
/// Between a tab's mark and its title, the same on every tab.
constexpr float kTabMarkGap = 7;
constexpr std::string_view kSelectedTab = "wbk/ui/common/ui_btn_green_selected_main1.png";
constexpr std::string_view kNormalTab = "wbk/ui/common/ui_btn_blue_selected_main1.png";
// The order is the league order counted from 0, and the words are part of the medal file names, so
// neither can change without the pictures.
constexpr std::string_view kLeagueNames[] = {"Bronze", "Silver", "Gold", "Platinum", "Diamond", "Profession", "Master"};
constexpr int kExplainLines = 8;
constexpr engine::Color kExplainShade{0, 0, 0, 180};
/// Wider than the window at any size that the hub is fitted to.
constexpr engine::Size kExplainShadeSize{4000, 4000};
constexpr int kHighestLeague = LadderMainUI::kLeagues - 1;

}  // namespace

// Sets up what needs no server data. Scores, marks and reward states stay unfilled until initData
// has asked for them and the reply has come.
bool LadderMainUI::init() {
    layout_ = loadFitted("wbk/ui/LadderMainUI_1.json");
    dimBackground();
    makeModal();

    layout_.label("NameLbl").showText(UserData::shareInstance()->getNickName());
    layout_.label("NameLbl")->setOutline(engine::colors::black, 1);
    for (const TabButton& button : kTabs) {
        layout_.button(button.name).show(button.title);
        placeTabMark(button.name, button.title, button.mark);
        for (std::string_view name : {button.name, button.twin}) {
            if (name.empty()) continue;
            // The tap handler outlives this loop, so it takes its own copy of the tab.
            const Tab tab = button.tab;
            layout_.button(name).onTap(Sound::Tab, [this, tab] { openTab(tab); });
        }
    }
    markTab(Tab::Main);
    for (std::string_view close : {"CloseBtn", "Button_189"}) {
        layout_.button(close).onTap(Sound::Close, [this] {
            if (host_) host_->closeLadder();
        });
    }
    layout_.button("Button_189")->setZOrder(5);
    layout_.button("Button_189")->setVisible(false);

    layout_.label("Rank").show("STR_LADDER_RANK");
    layout_.label("JiFenReward").show("STR_LADDER_TOTAL_REWARD_SCORE");
    layout_.label("LeftTime").show("STR_LADDER_LEFT_TIME");
    layout_.label("JiFen").show("STR_LADDER_MATCH_SCORE");
    layout_.label("JiFenInfo").showNumber(0);
    // k is the row number, from 1 to kLeagues, and is also the group that the claim request
    // carries.
    for (int k = 1; k <= kLeagues; ++k) {
        layout_.label(fmt::format("Name{}", k)).show(fmt::format("STR_LADDER_GROUP_NAME_{}", k));
        const ButtonHandle reward = layout_.button(fmt::format("RewardBtn{}", k));
        reward->setTag(k);
        // A tap only sends the claim. The row changes when rewardHandle receives the reply, not
        // here.
        reward.onTap(Sound::Selected, [k] {
            VQNet::CGMatchReceiveAwardData request;
            request.set_group(k);
            send(request);
        });
        // Nothing is claimable until the opening data says so; setGroupReward turns on the rows
        // that are.
        reward->setTouchEnabled(false);
    }
    if (engine::Armature* gate = EffectFactory::shareInstance()->getStarryGate1Armature()) {
        layout_.image("EffectImg")->addChild(gate);
    }
    layout_.button("detailBtn").onTouch([this](engine::Widget*, engine::TouchEvent event) { explainCallback(event); });
    onReply(MessageId::MatchReceiveAwardReply, this, &LadderMainUI::rewardHandle);
    return true;
}

/// A tab's title is centred on the tab whatever its length, so its mark stands a fixed gap before the title rather than
/// at a fixed place, and no title stands closer to its mark than another.
void LadderMainUI::placeTabMark(std::string_view tabName, std::string_view titleId, std::string_view markName) {
    // Works back from the tab's centre: half the title, the gap, then half the mark. With a tab at
    // x 200, a title 60 wide and a mark 20 wide, the mark goes to 200 - 30 - 7 - 10 = 153. This
    // counts on tab and mark being placed by their centres in the same parent space.
    const engine::Widget* tab = layout_.widget(tabName).get();
    engine::Widget* mark = layout_.widget(markName).get();
    // This label is made only to measure the text and is never added to the scene. Its font and
    // size must match the button's title, or the gap comes out wrong.
    const engine::Label* title =
        engine::Label::create(TextReader::shareInstance()->getText(titleId), FontName::getTextFont(), kTabTitleSize);
    // A title wider than its tab counts as the tab's width, which keeps the mark from drifting
    // further out.
    const float titleWidth = std::min(title->getContentSize().width, tab->getContentSize().width);
    const float markWidth = mark->getContentSize().width * mark->getScaleX();
    mark->setPositionX(tab->getPositionX() - titleWidth / 2 - kTabMarkGap - markWidth / 2);
}

// The handler is registered before the request goes out, so the reply cannot arrive without one.
void LadderMainUI::initData() {
    onReply(MessageId::OpenMatchPannelReply, this, &LadderMainUI::openMatchDataHandle);
    send(VQNet::CGOpenMatchPannelData());
}

// Finds the league, from 0, whose range holds the score, given marks in ascending order. A score
// equal to a mark belongs to the league that starts there: with marks 0, 100 and 300, 150 gives 1
// and 300 gives 2. Without marks, or with a negative score, the answer is 0.
int LadderMainUI::getSelfGroupInfo(int score) const {
    const int count = static_cast<int>(marks_.size());
    if (count == 0 || score < 0) return 0;
    for (int i = 0; i + 1 < count; ++i) {
        if (marks_[i] <= score && score < marks_[i + 1]) return i;
    }
    // Reached when no range matched: the score is below the first mark, which counts as league 0,
    // or has reached the last mark, which is the top league.
    return score < marks_[count - 1] ? 0 : count - 1;
}

// Returns an empty path for a league outside the table, so the name lookup stays in bounds. League
// 2 gives the Gold medal.
std::string LadderMainUI::medalOf(int league) {
    if (league < 0 || league > kHighestLeague) return {};
    return fmt::format("wbk/ui/common/Icon_Medals_{}.png", kLeagueNames[league]);
}

// Until the marks have arrived, getSelfGroupInfo answers 0 and this gives the Bronze medal.
std::string LadderMainUI::getGroupIconWithJiFen(int score) const {
    return medalOf(getSelfGroupInfo(score));
}

void LadderMainUI::openMatchDataHandle(const VQNet::GCOpenMatchPannelData& reply) {
    // Score and rank are kept because a search tab opened later takes them from here.
    score_ = reply.matchmark();
    rank_ = reply.position();
    layout_.label("RankInfo").showNumber(reply.position());
    layout_.label("JiFenRewardInfo").showNumber(reply.rewardmark());
    layout_.label("JiFenInfo").showNumber(reply.matchmark());

    const LabelHandle time = layout_.label("TimeInfo");
    time->setVisible(true);
    CountDownTimer* countdown = CountDownTimer::create();
    countdown->setName("SeasonTimer");
    countdown->initWithString("", "Arial", 20);
    countdown->setTime(reply.lefttime());
    countdown->startTime();
    // The countdown's text starts where the holder stands; moving the holder back by half the text centres it there.
    countdown->setPosition({countdown->getTimerSize().width / 2, 0});
    time->addChild(countdown);
    time->setPositionX(time->getPositionX() - countdown->getTimerSize().width / 2);

    setMatchGroupInfo(reply, reply.matchmark());
    // A search tab opened before this reply was given the earlier values, so it is refreshed. With
    // another tab or none open, the cast gives null and nothing happens.
    if (auto* search = dynamic_cast<LadderSearchUI*>(tabScreen_.get())) search->setJiFenLbl(score_, rank_);
}

void LadderMainUI::setMatchGroupInfo(const VQNet::GCOpenMatchPannelData& reply, int score) {
    // The marks are rebuilt from each reply; without the clear, a second reply would append to the
    // first list and shift the leagues.
    marks_.clear();
    // The layout has a row for each of the seven leagues; what a longer list holds beyond them has nowhere to show.
    for (int index = 0; index < std::min(reply.match_size(), kLeagues); ++index) {
        const VQNet::MatchInfoData& entry = reply.match(index);
        const int k = index + 1;
        layout_.label(fmt::format("Name{}", k)).show(entry.name());
        // The icon name comes from the reply and becomes part of a file path, so only a plain name
        // is loaded. Otherwise the row keeps the picture it has.
        if (engine::files::isPlainName(entry.icon())) {
            layout_.image(fmt::format("IconImg{}", k))->loadTexture(fmt::format("wbk/ui/common/{}.png", entry.icon()));
        }
        layout_.label(fmt::format("Num{}", k)).showNumber(entry.mark());
        // Row k's mark lands at index k - 1, which is the numbering that getSelfGroupInfo returns.
        marks_.push_back(entry.mark());
        layout_.button(fmt::format("RewardBtn{}", k)).label("starNum").showNumber(entry.award());
        setGroupReward(k, entry.received(), entry.receiveable());
    }
    // Must follow the loop, because the marker's place is worked out from the marks just filled.
    placeOwnLeague(score);
}

// Shows one of three states: not reached, ready to claim, or already claimed. The group comes from
// server replies too, so a number outside the rows is dropped before it is used as an index.
void LadderMainUI::setGroupReward(int group, bool received, bool receiveable) {
    if (group < 1 || group > kLeagues) return;
    const ButtonHandle button = layout_.button(fmt::format("RewardBtn{}", group));
    button->setVisible(true);
    const ImageHandle background = button.image("RewardBg");
    const LabelHandle state = button.label("rewardState");
    // Remembered apart from the button's touch state, so that setMainPageSubBtn can restore the
    // right rows when the main page returns.
    claimable_[group] = receiveable && !received;
    if (!receiveable) {
        background->loadTexture("wbk/ui/common/ui_pic_lq3.png");
        state.show("STR_REQUIRE_NOT_REACH");
    } else if (!received) {
        background->loadTexture("wbk/ui/common/ui_pic_lq2.png");
        state.show("STR_CAN_GET_REWARD");
    } else {
        background->loadTexture("wbk/ui/common/ui_pic_lq1.png");
        state.show("STR_HAVE_GET_SUCCESS");
    }
    // A reply may arrive while one of these tabs is open. The button then stays off, and
    // showMainPage enables it later from claimable_.
    button->setTouchEnabled(claimable_[group] && tab_ != Tab::Search && tab_ != Tab::Profile && tab_ != Tab::Rankings &&
                            tab_ != Tab::History);
}

void LadderMainUI::placeOwnLeague(int score) {
    const int league = getSelfGroupInfo(score);
    const engine::Size ladder = layout_.image("TiziUp")->getContentSize();
    const ImageHandle marker = layout_.image("SelfPositionImg");
    const float height = marker->getContentSize().height;
    marker->setVisible(true);
    // The ladder is split into six steps for seven leagues. With a ladder 600 by 300 and a marker
    // 40 high, league 2 stands at x 200, y 3 * 50 + 40 = 190. The top league would come out one
    // step above the ladder, so it is held at 300 + 40 = 340, level with league 5.
    const float y = league == kHighestLeague ? ladder.height + height : (league + 1) * ladder.height / 6 + height;
    marker->setPosition({league * ladder.width / 6, y});
    EffectFactory* effects = EffectFactory::shareInstance();
    if (engine::Armature* sparks = effects->getParticleGreenArmature()) {
        sparks->setScale(0.4f);
        sparks->setPosition({8, -sparks->getContentSize().height});
        marker->addChild(sparks);
    }
    // A second armature is needed because the first already has the marker as its parent. This one
    // stands under the icon of the player's row, hence league + 1.
    if (engine::Armature* sparks = effects->getParticleGreenArmature()) {
        const ImageHandle lower = layout_.image("TiziDown");
        sparks->setScale(0.6f);
        sparks->setPosition(
            {layout_.image(fmt::format("IconImg{}", league + 1))->getPositionX(), -lower->getContentSize().height / 2});
        lower->addChild(sparks);
    }
}

void LadderMainUI::rewardHandle(const VQNet::GCMatchReceiveAwardData& reply) {
    showGetStarUI(reply.diamond());
    // Both flags are true on purpose: a false second flag would show the row as not reached
    // instead of claimed. The row is updated even if showGetStarUI skipped its effect.
    setGroupReward(reply.group(), true, true);
}

void LadderMainUI::markTab(Tab tab) {
    for (const TabButton& button : kTabs) {
        const std::string_view face = button.tab == tab ? kSelectedTab : kNormalTab;
        layout_.button(button.name)->loadTextures(face, face);
    }
}

// Enabling does not switch on all rewards, only the rows that setGroupReward recorded as
// claimable.
void LadderMainUI::setMainPageSubBtn(bool enabled) {
    layout_.button("detailBtn")->setTouchEnabled(enabled);
    for (int k = 1; k <= kLeagues; ++k) {
        layout_.button(fmt::format("RewardBtn{}", k))->setTouchEnabled(enabled && claimable_[k]);
    }
}

void LadderMainUI::searchBtnClk() {
    openTab(Tab::Search);
}

void LadderMainUI::openTab(Tab tab) {
    // A tap on the tab already open does nothing, so its screen is not rebuilt and its data is not
    // requested again.
    if (tab == tab_) return;
    if (tab == Tab::Main) return showMainPage();

    tab_ = tab;
    if (tab != Tab::Shop) setMainPageSubBtn(false);
    MainScene::shareInstance()->startLoginLoading();
    markTab(tab);
    layout_.widget("MainInfoPanel").setPresent(false);
    // The old screen must go before the new one is stored, since tabScreen_ holds only one and an
    // overwritten screen would stay on display.
    removeAllSubLayer();

    engine::Node* screen = nullptr;
    switch (tab) {
        case Tab::Search: {
            LadderSearchUI* search = LadderSearchUI::create();
            search->setGameUIDelegate(host_);
            search->setLadderMain(this);
            search->setJiFenLbl(score_, rank_);
            search->setSubNodeTouchEnable(true);
            addChild(search);
            search->initData();
            screen = search;
            break;
        }
        case Tab::Profile: {
            LadderInfoUI* profile = LadderInfoUI::create();
            profile->initData();
            profile->setLadderMailUI(this);
            addChild(profile);
            profile->setGroupIcon(getGroupIconWithJiFen(currentScore()));
            profile->setSubNodeTouchEnable(true);
            screen = profile;
            break;
        }
        case Tab::Rankings: {
            LadderRankUI* rankings = LadderRankUI::create();
            addChild(rankings);
            rankings->setSubNodeTouchEnable(true);
            // The rankings' groups count from 1 and getSelfGroupInfo from 0, so league 0 opens
            // group 1.
            rankings->groupBtnClk(getSelfGroupInfo(currentScore()) + 1);
            screen = rankings;
            break;
        }
        case Tab::History: {
            LadderHistoryUI* history = LadderHistoryUI::create();
            addChild(history);
            history->setSubNodeTouchEnable(true);
            screen = history;
            break;
        }
        case Tab::Shop: {
            LadderShopUI* shop = LadderShopUI::create();
            addChild(shop);
            screen = shop;
            break;
        }
        default: break;
    }
    tabScreen_ = screen;
}

// The main page is never rebuilt: openTab only hides its panel, and this shows it again and
// removes the tab's screen.
void LadderMainUI::showMainPage() {
    tab_ = Tab::Main;
    markTab(Tab::Main);
    layout_.widget("MainInfoPanel").setPresent(true);
    setMainPageSubBtn(true);
    removeAllSubLayer();
}

void LadderMainUI::removeAllSubLayer() {
    if (tabScreen_) tabScreen_->removeFromParent();
    tabScreen_ = nullptr;
}

// Shares effect_ with showGetStarUI, so one effect shows at a time. A request made while another
// is up is dropped, not queued.
void LadderMainUI::showPromoteUI(int group) {
    if (effect_) return;
    LadderPromote* effect = LadderPromote::create();
    effect_ = effect;
    addChild(effect);
    effect->setLadderMainUI(this);
    effect->showPromoteEffect(group);
}

void LadderMainUI::showGetStarUI(int count) {
    if (effect_) return;
    LadderPromote* effect = LadderPromote::create();
    effect_ = effect;
    addChild(effect);
    effect->setLadderMainUI(this);
    effect->showGetRewardEffect(count);
}

// Clearing effect_ lets the next promotion or reward effect through. Calling this with no effect
// up does nothing.
void LadderMainUI::removePromoteUI() {
    if (effect_) effect_->removeFromParent();
    effect_ = nullptr;
}

void LadderMainUI::removeExplainUI() {
    if (explain_) explain_->removeFromParent();
    explain_ = nullptr;
}

// The picture follows the finger, and the rules open on release. Moves are ignored, so the pressed
// picture stays until the touch ends.
void LadderMainUI::explainCallback(engine::TouchEvent event) {
    const ImageHandle picture = layout_.image("detailImg");
    if (event == engine::TouchEvent::Pressed) {
        picture->loadTexture("wbk/ui/common/ui_btn_detail_selected.png");
        GlobalUtils::playEffect(Sound::Selected);
        return;
    }
    if (event != engine::TouchEvent::Released && event != engine::TouchEvent::Cancelled) return;
    picture->loadTexture("wbk/ui/common/ui_btn_detail_normal.png");
    // A cancelled touch restores the picture but opens nothing, and a release while the rules are
    // already up does not add a second panel.
    if (event != engine::TouchEvent::Released || explain_) return;

    std::vector<std::string> lines;
    for (int k = 1; k <= kExplainLines; ++k) lines.push_back(text(fmt::format("STR_INFO_LADDER_LEAGUE_{}", k)));
    CommonExplainUI* rules = CommonExplainUI::create();
    rules->loadTextData(lines);
    rules->setRemoveCallback([this] { removeExplainUI(); });
    // A deep shade under the rules sets the leagues and the summary aside, so that the words that the rules' frame
    // cuts do not read as part of them. The shade goes with the rules.
    engine::ColorLayer* shade = engine::ColorLayer::create(kExplainShade, kExplainShadeSize);
    shade->setName("ExplainShade");
    // Centres the shade on the rules, in the rules' own space. For rules 600 by 400 the corner
    // goes to 300 - 2000 = -1700 and 200 - 2000 = -1800.
    shade->setPosition(rules->getContentSize().centre() - kExplainShadeSize.centre());
    // The negative order draws the shade behind the rules' own content; in front, it would darken
    // the text.
    rules->addChild(shade, -1);
    explain_ = rules;
    addChild(rules);
}
