#pragma once

#include <functional>
#include <vector>

#include "data/record/ItemInfomation.h"
#include "tile/building/Building.h"
#include "ui/BaseUI.h"

class GetMechaEffectUI;
class ItemOfEquipUI;
class ItemOfMechaUI;
class StarryGateItemUI;
class TipDialogUI;

namespace VQNet {
class GCOpenItInStarryGateData;
}

/// The star gate's two portals, opened once or ten times with keys of their kind. The server draws the items; the
/// reveal shows them one by one, stopping for each mecha.
class StarryGateExploreUI : public BaseUI {
public:
    static constexpr int kTenDraws = 10;

    static StarryGateExploreUI* create() { return engine::make<StarryGateExploreUI>(); }
    bool init() override;

    Building* getStarryGateDelegate() const { return gate_.get(); }
    void setStarryGateDelegate(Building* gate) { gate_ = gate; }
    int getKeyNum1() const { return keys1_; }
    void setKeyNum1(int keys) { keys1_ = keys; }
    int getKeyNum2() const { return keys2_; }
    void setKeyNum2(int keys) { keys2_ = keys; }
    int getOpenTimes() const { return openTimes_; }
    void setOpenTimes(int draws) { openTimes_ = draws; }
    int getOpenType() const { return openType_; }
    void setOpenType(int gate) { openType_ = gate; }

    void setCloseButton(std::function<void()> close);
    void loadTextdata();
    void setOpenBtnArmature(int keys1, int keys2);
    void openGateCallBack(int gate, int draws);

    void showGetMechaEffectUI(const ItemInfomation& mecha);
    /// Whether a mecha's show stands over the reveal.
    bool isShowingMecha() const { return static_cast<bool>(mechaReveal_); }
    void removeGetMechaEffectUI();
    void removeGetItemUI();
    /// Goes on with a ten-draw after a mecha's reveal.
    void continueGetItemEffect();
    /// The particles of a quality from green to gold; none below green or past gold.
    static engine::Armature* getParticleWithQuality(int quality);

private:
    void addArmatureResource();
    void showTipDialog();
    void liftClearOfOpenButtons(engine::Node& frame) const;
    void tipCancelBtnClk();
    void openShopCallBack();
    void openGateHandleCallBack(const VQNet::GCOpenItInStarryGateData& reply);

    Layout layout_;
    engine::Weak<Building> gate_;
    /// The menu's close, which takes this screen away with the menu.
    std::function<void()> close_;
    int keys1_ = 0;
    int keys2_ = 0;
    int openTimes_ = 0;
    int openType_ = 0;
    bool sendAllowed_ = true;
    engine::Weak<StarryGateItemUI> reveal_;
    engine::Weak<GetMechaEffectUI> mechaReveal_;
    engine::Weak<TipDialogUI> keyDialog_;
};

/// Reveals the drawn items, one or two rows of five, each with the effects of its quality; then each can be looked at.
class StarryGateItemUI : public BaseUI {
public:
    static StarryGateItemUI* create() { return engine::make<StarryGateItemUI>(); }
    bool init() override;

    void setStarryGateExploreUI(StarryGateExploreUI* gate) { gate_ = gate; }
    int getOpenTimes() const { return openTimes_; }
    void setOpenTimes(int times) { openTimes_ = times; }
    const std::vector<ItemInfomation>& getItems() const { return items_; }
    void setItems(std::vector<ItemInfomation> items) { items_ = std::move(items); }

    void showGetItems();
    /// The 0.32 s steps of a ten-draw.
    void scheduleShowItemEffect();
    /// Starts the steps of a ten-draw once the big background's movement has ended.
    void onBigBgEndFrameEvent(engine::MovementEvent event, const std::string& movement);
    static const char* getItemBgWithQuality(int quality);
    /// The finds' names give way to a mecha's show, which stands over them, and come back after it.
    void showFindNames(bool shown);

private:
    void showOneItemEffect();
    void showTenItemEffect();
    void showItemEffect();
    void nameFind(engine::ImageView& frame, const ItemInfomation& item);
    void addItem(size_t index, engine::Vec2 at, float fadeSeconds, bool grow);
    void showPickBtn();
    void pickUpItems();
    /// A revealed item's frame is named by the item's uuid.
    void checkCallback(const std::string& frameName);
    void showItemDetail(const std::string& uuid);
    void removeItemDetail();

    StarryGateExploreUI* gate_ = nullptr;
    Layout layout_;
    int openTimes_ = 0;
    std::vector<ItemInfomation> items_;
    size_t shown_ = 0;
    engine::Vec2 next_;
    engine::Weak<ItemOfEquipUI> itemCard_;
    engine::Weak<ItemOfMechaUI> mechaCard_;
};

/// The full-window reveal of a drawn mecha: its figure, its name and its stars lit one by one.
class GetMechaEffectUI : public BaseUI {
public:
    static constexpr int kStars = 5;

    static GetMechaEffectUI* create() { return engine::make<GetMechaEffectUI>(); }
    bool init() override;

    void setStarryGateExploreUI(StarryGateExploreUI* gate) { gate_ = gate; }
    void showGetMecha(const ItemInfomation& mecha);
    /// The show animation of a mecha's art, such as "Character_C_01".
    static std::string showAnimation(const std::string& animationIndex);
    /// At the movement event of a lit star's armature, replaces it by the sweep on the star image of its tag.
    void onPreStarEndFrameEvent(engine::Armature* star, engine::MovementEvent event, const std::string& movement);

private:
    void mechaCallback();
    void showStarEffect();
    void showPickBtn();
    void pickUpMecha();
    engine::Armature* addFullScreen(std::string_view movement, int z, float y, bool cover);

    StarryGateExploreUI* gate_ = nullptr;
    Layout layout_;
    ItemInfomation mecha_;
    int lit_ = 0;
    std::string animation_;
    engine::Weak<engine::Armature> show_;
};
