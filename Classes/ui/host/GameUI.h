#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/record/CharacterRecords.h"
#include "engine/ui/Widget.h"
#include "ui/host/ScreenSlot.h"

class AchieveUI;
class ChatUI;
class CommanderMechaUI;
class CommonHintUI;
class ContinueLoginUI;
class DailyTaskUI;
class DoctorMainUI;
class EmailUI;
class FightResultUI;
class FightingUI;
class GameMainUI;
class GetItemUI;
class ItemUI;
class LadderInfoUI;
class LadderMainUI;
class LegionEnterUI;
class LegionSupportUI;
class MainLoginLayer;
class MechaMainUI;
class MountTroopsUI;
class NoticeBoardUI;
class PopulationManageUI;
class PVESceneUI;
class RankMainUI;
class ResearchCenterResearchUI;
class RenameUI;
class SearchPlayerUI;
class SettingUI;
class ShopUI;
class SoldiersMakeUI;
class StarryGateExploreUI;
class StoreHouseUI;
class TileNode;
class ViewPlayerBuildingsUI;
class WantedUI;
class Building;
struct GetItemData;

namespace VQNet {
class GCClickHomeResearchCenterData;
class GCOpenStarryGateData;
class GCOpenBuildTroopsPanelData;
class GCOpenLoadingSpaceButtonData;
class GCOpenPopulationManagerPanelData;
}  // namespace VQNet

/// How the building shop is being opened.
enum class ShopEnterType { FromHud = 0, LackOfStars = 1 };

/// The screen host: every screen of the base, the stage map and the battle is opened and closed through it, and there
/// is at most one of each kind.
///
/// A screen's operations come as a family. `add` and `open` make it unless it is there. `set...Visible` shows or hides
/// it, and makes it when asked to show an absent one. `remove` takes it away, and `close` also brings the base HUD back
/// from behind a full screen. None of them fails, and each getter is null while its screen is absent.
class GameUI : public engine::Layer {
public:
    using CitySwitch = std::function<void()>;

    static GameUI* create() { return engine::make<GameUI>(); }
    ~GameUI() override;
    bool init() override;

    // The containers of a main state; removing one takes all its screens with it.
    void addMainCityUI();
    void addPVECityUI(bool stage);
    void addFightCityUI(bool attackNow);
    void removeMainCityUI() { removeChild(baseContainer_); }
    void removePVECityUI() { removeChild(baseContainer_); }
    void removeFightCityUI() { removeChild(battleContainer_); }
    void hideAllNoMainLayer();
    void onlyShowMainLayer();

    // Switching cities. Each does nothing until the main scene has stored its callback.
    void setMainToFightCallBack(CitySwitch callback) { mainToFight_ = std::move(callback); }
    void setFightToMainCallBack(CitySwitch callback) { fightToMain_ = std::move(callback); }
    void mainCityToFightCity();
    void mainCityToPVEScene() { mainCityToFightCity(); }
    void FightCityToMainCity();

    // The base HUD.
    GameMainUI* getGameMainUI() const { return hud_; }
    void addMainLayer(bool visible, bool full);
    void setMainLayerVisible(bool visible) { setShown(hud_, visible, &GameUI::addMainCityUI); }
    /// A screen that fills the window puts the HUD away while it is up: the HUD's bottom row would otherwise show under
    /// the edge of the screen's frame, cut through its letters. The HUD comes back when the last such screen has gone,
    /// and stays away when something else brings it back in the meantime. Under any other modal screen or popup, shown
    /// anywhere but inside the HUD, the HUD is wholly darkened for as long as it is up.
    void keepHudAwayWhileShown(engine::Node* screen);
    bool getMainLayerVisible() const { return hud_.isVisible(); }
    void removeMainLayer() { hud_.remove(); }

    // Refreshes; each does nothing while its screen is absent.
    void updateChatOnMainLayer();
    void updateMailNumOnMainLayer(int count);
    void updateCrystalLoadingOnMainLayer();
    void updateGasLoadingOnMainLayer();
    void updateEnergyLoadingOnMainLayer();
    void updatePersonLoadingOnMainLayer();
    void updateStarLoadingOnMainLayer();
    /// The five above.
    void updateResourceBarsOnMainLayer();
    void updateMainLoadingOnMainLayer();
    void updateLeftTimeOnMainLayer();
    void updateDeleyTimeOnMainLayer(int64_t delayMs, bool shown);
    void updateUserNameOnMainLayer();
    void updateRechargeButtonOnMainLayer();
    void updateActivityIconOnMainLayer(bool on, int activityType, int count);
    void updateShopNumberOnMainLayer(int count);
    void setMainLayerButtonVisiable(bool visible);
    void setMainButtonTouchable(bool touchable);
    void updateTaiNumberOnCommanderLayer();
    void updateStarNumberOnStoreLayer();

    // Login, settings and notices.
    MainLoginLayer* getLoginLayer() const { return login_; }
    void addLoginLayer();
    void removeLoginLayer() { login_.remove(); }

    RenameUI* getRenameUI() const { return rename_; }
    void addRenameUI();
    void removeRenameUI() { rename_.remove(); }

    SettingUI* getSettingUI() const { return setting_; }
    void addSettingLayer();
    void openSetting() { addSettingLayer(); }
    void setSettingLayerVisible(bool visible) { setShown(setting_, visible, &GameUI::addSettingLayer); }
    void removeSettingLayer() { setting_.remove(); }
    void closeSetting() { backToHud(setting_); }

    void addAttackedTipUI();
    void removeAttackedTipUI() { attackedTip_.remove(); }

    // The building shop, with the figures of the store reply that opens it.
    ShopUI* getShopUI() const { return shop_; }
    void addShopLayer(bool visible);
    void openShop() { addShopLayer(true); }
    void setShopLayerVisible(bool visible) { setShown(shop_, visible, &GameUI::openShop); }
    void removeShopLayer();
    void closeShop();
    ShopEnterType getEnterType() const { return enterType_; }
    void setEnterType(ShopEnterType type) { enterType_ = type; }
    int getResourceBuildingNum() const { return resourceBuildingNum_; }
    void setResourceBuildingNum(int count) { resourceBuildingNum_ = count; }
    int getDefenseBuildingNum() const { return defenseBuildingNum_; }
    void setDefenseBuildingNum(int count) { defenseBuildingNum_ = count; }
    int getArmyBuildingNum() const { return armyBuildingNum_; }
    void setArmyBuildingNum(int count) { armyBuildingNum_ = count; }
    int getGasNum() const { return gasNum_; }
    void setGasNum(int amount) { gasNum_ = amount; }
    int getCrystalNum() const { return crystalNum_; }
    void setCrystalNum(int amount) { crystalNum_ = amount; }
    int getMoneyNum() const { return moneyNum_; }
    void setMoneyNum(int amount) { moneyNum_ = amount; }

    // The commander and the mechas.
    CommanderMechaUI* getCommanderMechaUI() const { return commander_; }
    void addCommanderMechaLayer();
    void openCommanderMecha() { addCommanderMechaLayer(); }
    void setCommanderMechaVisible(bool visible) { setShown(commander_, visible, &GameUI::addCommanderMechaLayer); }
    void removeCommanderMechaLayer() { commander_.remove(); }
    void closeCommanderMechaLayer() { backToHud(commander_); }
    void openCommanderSkillPage();
    /// 0 opens the commander screen on its equipment page.
    int getCommanderEnterType() const { return commanderEnterType_; }
    void setCommanderEnterType(int type) { commanderEnterType_ = type; }

    MechaMainUI* getMechaMainUI() const { return mecha_; }
    void openMechaMainUI();
    void closeMechaMainUI() { mecha_.remove(); }

    // The screens of the troop buildings and the research centre, which their menus open with the server's answers.
    SoldiersMakeUI* getSoldiersMakeUI() const { return production_; }
    void closeSoldiersMakeUI() {
        production_.remove();
        afterArmyScreen();
    }
    MountTroopsUI* getMountTroopsUI() const { return loading_; }
    /// Also sends the troops aboard walking into the lander.
    void closeMountTroopsUI();
    PopulationManageUI* getPopulationManageUI() const { return population_; }
    void closePopulationManageUI();
    ResearchCenterResearchUI* getResearchUI() const { return research_; }
    void closeResearchUI() {
        research_.remove();
        afterArmyScreen();
    }
    /// The research screen over the inventory, asked for by the research centre's uuid: the request goes out here,
    /// and the screen opens on its reply. `close` runs once the screen has gone.
    void openResearchFromInventory(const std::string& centerUUID, int centerLevel, std::function<void()> close);

    // Items.
    ItemUI* getItemUI() const { return inventory_; }
    void addItemLayer();
    void openItem() { addItemLayer(); }
    void setItemVisible(bool visible) { setShown(inventory_, visible, &GameUI::addItemLayer); }
    void removeItemLayer() { inventory_.remove(); }
    void closeItem() { backToHud(inventory_); }

    DoctorMainUI* getDoctorMainUI() const { return workshop_; }
    template <class Workshop>
    void setDoctorMainUI(Workshop* workshop) {
        workshop_.hold(workshop);
    }
    void addDoctorLayer();
    /// `closed` runs after the workshop's close buttons have closed it.
    void openDoctor(std::function<void()> closed = {});
    void setDoctorVisible(bool visible) { setShown(workshop_, visible, &GameUI::addDoctorLayer); }
    void removeDoctorLayer() { workshop_.remove(); }
    void closeDoctor() { backToHud(workshop_); }

    StoreHouseUI* getStoreHouseUI() const { return store_; }
    void addStoreLayer();
    void removeStoreLayer() { store_.remove(); }
    /// The star gate's exploration, which its menu opens with the key counts; opened again, it takes the new counts.
    /// `closed` runs after the screen's close button has closed it.
    void openStarryGateExplore(Building* gate, const VQNet::GCOpenStarryGateData& reply,
                               std::function<void()> closed = {});

    /// A reward popup asked for while one shows is dropped.
    /// Null when one is open already. `closed` runs after its close button has removed it.
    GetItemUI* addGetItemUI(const std::vector<GetItemData>& lines, bool experienceTitle = false,
                            std::function<void()> closed = {});
    void removeGetItemUI() { rewardPopup_.remove(); }

    // Mail, chat and the legion.
    EmailUI* getEmailUI() const { return email_; }
    void addEmailLayer();
    void openEmail() { addEmailLayer(); }
    void setEmailLayerVisible(bool visible) { setShown(email_, visible, &GameUI::addEmailLayer); }
    void removeEmailLayer() { email_.remove(); }
    void closeEmail() { backToHud(email_); }

    ChatUI* getChatUI() const { return chat_; }
    void addChatLayer();
    void openChat() { addChatLayer(); }
    void setChatVisible(bool visible) { setShown(chat_, visible, &GameUI::addChatLayer); }
    void removeChatLayer() { chat_.remove(); }
    void closeChat() { backToHud(chat_); }

    LegionEnterUI* getLegionEnterUI() const { return legion_; }
    void addLegionEnterLayer() { openLegionEnter(0); }
    /// `exitTime`: the rejoin cooldown in milliseconds, from the legion page that the building's menu asked for. The
    /// hub's close buttons then open a fresh menu with `reopen`; its own close action (leaving the legion, going to the
    /// store) ends in `closeLegion`, which opens none.
    void openLegionEnter(int64_t exitTime, std::function<void()> reopen = {}, std::function<void()> closeLegion = {});
    void setLegionEnterVisible(bool visible) { setShown(legion_, visible, &GameUI::addLegionEnterLayer); }
    void removeLegionEnterLayer() { legion_.remove(); }
    void closeLegionEnter() { backToHud(legion_); }

    // The ladder, the rankings and the player search.
    LadderMainUI* getLadderMainUI() const { return ladder_; }
    void addLadderLayer();
    void openLadder() { addLadderLayer(); }
    void setLadderVisible(bool visible) { setShown(ladder_, visible, &GameUI::addLadderLayer); }
    void removeLadderLayer() { ladder_.remove(); }
    void closeLadder() { backToHud(ladder_); }
    /// Has the open ladder search, and show a promotion that the last battle earned.
    void searchLadderOpponents();

    RankMainUI* getRankMainUI() const { return ranking_; }
    void addRankingLayer();
    void openRanking() { addRankingLayer(); }
    void setRankingLayerVisible(bool visible) { setShown(ranking_, visible, &GameUI::addRankingLayer); }
    void removeRankingLayer() { ranking_.remove(); }
    void closeRanking() { backToHud(ranking_); }

    /// Shows the viewed player's profile in place of the ladder and the rankings.
    void addLadderInfo();
    void removeLadderInfo();

    void addSearchPlayerUILayer();
    void openSearchPlayerUI();
    void setSearchPlayerUILayerVisible(bool visible) { setShown(search_, visible, &GameUI::addSearchPlayerUILayer); }
    void removeSearchPlayerUILayer() { search_.remove(); }
    void closeSearchPlayerUI() { backToHud(search_); }
    void searchCloseCallBack(engine::Widget* sender, engine::TouchEvent event);
    int getPrestige() const { return prestige_; }
    void setPrestige(int prestige) { prestige_ = prestige; }
    const std::string& getRankName() const { return rankName_; }
    void setRankName(std::string name) { rankName_ = std::move(name); }
    int getNextSearchLeftTime() const { return nextSearchLeftTime_; }
    void setNextSearchLeftTime(int time) { nextSearchLeftTime_ = time; }
    const std::vector<HumanBaseInfo>& getHumanBaseInfoVector() const { return foundPlayers_; }
    void setHumanBaseInfoVector(std::vector<HumanBaseInfo> players) { foundPlayers_ = std::move(players); }
    /// From now on a radar panel reply opens the player search.
    void listenForRadarPanel();

    // The stage map and bounties.
    PVESceneUI* getPVESceneUI() const { return stageMap_; }
    void addPVELayer();
    /// Gives up the home base for the stage map.
    void openPVE();
    void setPVEVisible(bool visible) { setShown(stageMap_, visible, &GameUI::addPVELayer); }
    void removePVELayer() { stageMap_.remove(); }
    void closePVE() { backToHud(stageMap_); }

    WantedUI* getWantedUI() const { return bounty_; }
    void addWantedUI();
    void openWantedUI() { setWantedUIVisible(true); }
    void setWantedUIVisible(bool visible) { setShown(bounty_, visible, &GameUI::addWantedUI); }
    void removeWantedUI() { bounty_.remove(); }
    void closeWantedUI() { bounty_.remove(); }

    // Achievements and rewards.
    AchieveUI* getAchieveUI() const { return achievements_; }
    void addAchieveLayer();
    void openAchieve() { addAchieveLayer(); }
    void setAchieveVisible(bool visible) { setShown(achievements_, visible, &GameUI::addAchieveLayer); }
    void removeAchieveLayer() { achievements_.remove(); }
    void closeAchieve() { backToHud(achievements_); }
    /// Whose achievements are shown.
    int64_t getHumanUUID() const { return humanUUID_; }
    void setHumanUUID(int64_t uuid) { humanUUID_ = uuid; }

    ContinueLoginUI* getContinueLoginUI() const { return signIn_; }
    void addContinueLoginUI();
    void openContinueLoginUI() { addContinueLoginUI(); }
    void removeContinueLoginUI() { signIn_.remove(); }
    void closeContinueLoginUI() { signIn_.remove(); }

    NoticeBoardUI* getNoticeBoardUI() const { return noticeBoard_; }
    void openNoticeUI();
    void closeNoticeUI();

    DailyTaskUI* getDailyTaskUI() const { return dailyTasks_; }
    void openDailyTaskUI();
    void closeDailyTaskUI() { dailyTasks_.remove(); }

    // The battle.
    FightingUI* getFightingUI() const { return battleHud_; }
    void addFightingLayer(bool visible, bool attackNow);
    void openFightingUI(bool attackNow) { addFightingLayer(true, attackNow); }
    void setFightingLayerVisible(bool visible);
    void removeFightingLayer() { battleHud_.remove(); }
    void closeFightingUI() { battleHud_.remove(); }
    /// Points the tutorial at the commander's button, and its second arrow at his portrait.
    void highlightCommanderButton(bool withPortrait);
    /// Points the tutorial at the first dropship of the battle's troop bar.
    void highlightLanderButton();

    FightResultUI* getFightResultUI() const { return battleResult_; }
    void addFightResultLayer();
    void openFightResult();
    void setFightResultLayerVisible(bool visible) { setShown(battleResult_, visible, &GameUI::addFightResultLayer); }
    void removeFightResultLayer() { battleResult_.remove(); }
    void closeFightResult() { battleResult_.remove(); }
    void FightCityShowResult();
    /// Whether the last battle was won.
    bool getIsSuccess() const { return isSuccess_; }
    void setIsSuccess(bool won) { isSuccess_ = won; }
    /// How the stage map was last left or entered: 1 opened, 2 into a stage, 0 back to the base. Only written.
    int getStageMapMode() const { return stageMapMode_; }
    void setStageMapMode(int mode) { stageMapMode_ = mode; }

    // The info panel over a tapped map object. It hides when the object goes.
    void addViewObjectUI();
    void removeViewObjectUI() { objectPanel_.remove(); }
    void viewObjectUI(TileNode* object);
    /// Moves the panel back over its object.
    void resetViewObjectUI();
    void setObjectUIVisible(bool visible);
    void clearViewObject() { setObjectUIVisible(false); }

    // The screens that a building's menu opens with the server's answer; the menu closes behind them, and `close`
    // runs once the screen has gone.
    void openSoldiersMake(Building* factory, const VQNet::GCOpenBuildTroopsPanelData& reply,
                          std::function<void()> close = {});
    void openMountTroops(Building* lander, const VQNet::GCOpenLoadingSpaceButtonData& reply,
                         std::function<void()> close = {});
    void openPopulationManage(Building* station, const VQNet::GCOpenPopulationManagerPanelData& reply,
                              std::function<void()> close = {});
    void openResearch(Building* centre, const VQNet::GCClickHomeResearchCenterData& reply,
                      std::function<void()> close = {});

    /// The mail to the whole legion, from the legion building's menu, which closes behind it. Its close buttons and a
    /// delivered mail end in `closeLegion`.
    void openLegionMail(std::function<void()> closeLegion = {});
    LegionSupportUI* getLegionSupportUI() const { return legionMail_; }

private:
    /// Fills an empty slot: makes the screen, hands it the host if it takes one, sets it up and adds it to `parent`.
    /// Yields the new screen; null when the slot was taken or there is no such parent.
    template <class T, class SetUp = void (*)(T&)>
    T* openIn(
        engine::Node* parent, ScreenSlot<T>& slot, SetUp setUp = [](T&) {}) {
        T* screen = slot.isOpen() || !parent ? nullptr : T::create();
        if (!screen) return nullptr;

        slot.hold(screen);
        if constexpr (requires { screen->setGameUIDelegate(this); }) screen->setGameUIDelegate(this);
        setUp(*screen);
        parent->addChild(screen);
        return screen;
    }
    /// The same in the base container, where most screens live.
    template <class T, class SetUp = void (*)(T&)>
    T* open(
        ScreenSlot<T>& slot, SetUp setUp = [](T&) {}) {
        return openIn(baseContainer_, slot, std::move(setUp));
    }
    void setShown(AnyScreenSlot& slot, bool visible, void (GameUI::*add)());
    void backToHud(AnyScreenSlot& slot);
    engine::Layer* addContainer();

    void updateChatScreen();
    void moveChatLayerCallback();
    void hideHudBehind(AnyScreenSlot& slot);
    void watchHudCovers();
    /// False for an object that has nothing to show.
    bool fillObjectPanel(TileNode& object);
    void forgetVanishedObject();

    engine::Weak<engine::Layer> baseContainer_;
    engine::Weak<engine::Layer> battleContainer_;

    ScreenSlot<GameMainUI> hud_;
    std::vector<engine::Weak<engine::Node>> hudCovers_;
    bool hudPutAway_ = false;
    ScreenSlot<MainLoginLayer> login_;
    ScreenSlot<RenameUI> rename_;
    ScreenSlot<SettingUI> setting_;
    ScreenSlot<CommonHintUI> attackedTip_;
    ScreenSlot<ShopUI> shop_;
    ScreenSlot<CommanderMechaUI> commander_;
    ScreenSlot<MechaMainUI> mecha_;
    ScreenSlot<ItemUI> inventory_;
    ScreenSlot<DoctorMainUI> workshop_;
    ScreenSlot<StoreHouseUI> store_;
    ScreenSlot<StarryGateExploreUI> starGate_;
    ScreenSlot<GetItemUI> rewardPopup_;
    ScreenSlot<EmailUI> email_;
    ScreenSlot<ChatUI> chat_;
    ScreenSlot<LegionEnterUI> legion_;
    ScreenSlot<LegionSupportUI> legionMail_;
    ScreenSlot<LadderMainUI> ladder_;
    ScreenSlot<RankMainUI> ranking_;
    ScreenSlot<LadderInfoUI> profile_;
    ScreenSlot<SearchPlayerUI> search_;
    ScreenSlot<PVESceneUI> stageMap_;
    ScreenSlot<WantedUI> bounty_;
    ScreenSlot<AchieveUI> achievements_;
    ScreenSlot<ContinueLoginUI> signIn_;
    ScreenSlot<NoticeBoardUI> noticeBoard_;
    ScreenSlot<DailyTaskUI> dailyTasks_;
    ScreenSlot<FightingUI> battleHud_;
    ScreenSlot<FightResultUI> battleResult_;
    ScreenSlot<ViewPlayerBuildingsUI> objectPanel_;
    engine::Weak<TileNode> viewedObject_;
    ScreenSlot<SoldiersMakeUI> production_;
    ScreenSlot<MountTroopsUI> loading_;
    ScreenSlot<PopulationManageUI> population_;
    ScreenSlot<ResearchCenterResearchUI> research_;

    CitySwitch mainToFight_;
    CitySwitch fightToMain_;

    // What a screen's opener leaves for it.
    ShopEnterType enterType_ = ShopEnterType::FromHud;
    int resourceBuildingNum_ = 0;
    int defenseBuildingNum_ = 0;
    int armyBuildingNum_ = 0;
    int gasNum_ = 0;
    int crystalNum_ = 0;
    int moneyNum_ = 0;
    int commanderEnterType_ = 0;
    int prestige_ = 0;
    std::string rankName_;
    int nextSearchLeftTime_ = 0;
    std::vector<HumanBaseInfo> foundPlayers_;
    int64_t humanUUID_ = 0;
    bool isSuccess_ = false;
    int stageMapMode_ = 0;
    /// Over the inventory, with the research list that it asked for.
    void showResearchOverInventory(const std::string& centerUUID, int centerLevel,
                                   const VQNet::GCClickHomeResearchCenterData& reply);
    /// Runs what the opener of the last army screen asked to run when it goes.
    void afterArmyScreen() {
        if (auto close = std::exchange(armyScreenClosed_, {})) close();
    }
    std::function<void()> armyScreenClosed_;
};
