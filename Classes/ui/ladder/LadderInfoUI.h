#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/record/ItemInfomation.h"
#include "ui/BaseUI.h"

class DescribeWidget;
class ItemOfEquipUI;
class ItemOfMechaUI;
class LadderMainUI;
namespace VQNet {
class GCPersonalInfoData;
}

/// A ladder profile: name, league, counters, honour cups and the commander with what it wears. The ladder's profile
/// tab shows the player's own; the screen host shows another player's as a card.
class LadderInfoUI : public BaseUI {
public:
    static LadderInfoUI* create() { return engine::make<LadderInfoUI>(); }
    bool init() override;

    ButtonHandle getCloseBtn() const { return layout_.button("Button_212"); }
    LadderMainUI* getLadderMailUI() const { return hub_; }
    void setLadderMailUI(LadderMainUI* hub) { hub_ = hub; }

    /// Asks for the player's own profile.
    void initData();
    /// Fits the card to the window.
    void setAdapter();
    void setNickName(const std::string& name);
    void setGroupIcon(const std::string& path);
    void setGroupIcon(int league);
    void setMatchNumLbl(int rank, int score, int wins, int rewardScore, int totalWins, int bestScore);
    void setHonorScrollView(const std::vector<int>& cups);
    /// The player's own worn equipment.
    void setItemDeque();
    void setItemDeque(const std::vector<ItemInfomation>& items);
    void setCommanderPanel(int exp, int expMax, int level);
    void setBGKuangVisible(bool on);
    void setSubNodeTouchEnable(bool on);

    /// An armour or weapon kind's type line and description.
    struct KindTexts {
        const char* typeLine;
        const char* description;
    };

private:
    void selfMatchInfoHandle(const VQNet::GCPersonalInfoData& reply);
    void setCommanderIcon();
    /// The worn mecha, or the large commander figure when none is worn.
    void showFigure();
    /// The frame of a worn piece's quality; another quality keeps the button's picture.
    void setDressEquipQualityImg(const ButtonHandle& button, int quality, bool mecha);
    /// An armour or weapon kind's icon, tagged with the kind, which explains the kind when tapped.
    void showKind(const ImageHandle& icon, int kind, const std::array<const char*, 5>& pictures,
                  std::function<void()> explain);
    void viewArmorCallback();
    void viewWeaponCallback();
    /// The kind's description, placed by `at`: the icon's place in the space of its holder.
    void describeKind(const ImageHandle& icon, const char* title, const std::array<KindTexts, 4>& texts,
                      engine::Vec2 at);
    void viewDifferentArmature();
    void viewInformationCallback(const std::string& uuid);
    void removeItemInfo();

    Layout layout_;
    LadderMainUI* hub_ = nullptr;
    std::vector<ItemInfomation> items_;
    /// The equipment buttons, 0 the mecha's; each is named by the item that it shows.
    std::vector<ButtonHandle> slots_;
    engine::Weak<ItemOfEquipUI> equipmentCard_;
    engine::Weak<ItemOfMechaUI> mechaCard_;
    engine::Weak<DescribeWidget> detail_;
    /// How far the layout stands left of its place as a tab, while it is a card.
    float cardShift_ = 0;
};
