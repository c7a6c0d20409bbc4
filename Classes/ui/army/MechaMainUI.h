/*
 * Declares a mecha screen that works by message and reply. The inline senders each fix a message
 * id and a wait flag and pass both to sendSelected, so requests made through them share one route.
 * Replies come back to the handlers as const references to records, and the two panel record types
 * are also what setMechaIntensify and setMechaImprove take to draw their pages. The flags and
 * numbers at the end of the class hold state between those calls.
 */
#pragma once

#include <string>
#include <vector>

#include "data/record/ItemInfomation.h"
#include "net/data/MessageId.h"
#include "ui/BaseUI.h"

// Forward declarations are enough here because these types appear only behind pointers and
// references; a source file that uses their members needs the full headers.
class GameUI;

namespace VQNet {
class GCMechaAdvanceData;
class GCMechaBlessData;
class GCMechaGrowthPanelData;
class GCMechaImproveData;
class GCMechaUpgradeData;
class GCMechaUpgradePanelData;
}  // namespace VQNet

namespace engine {
class Armature;
}  // namespace engine

/// The mechas in the bag: a head icon each, the chosen one's figure, stars, level and growth, and four pages: its
/// attributes, its skills, improving its growth and intensifying its level. Advancing spends slices for the next
/// quality. The bag store owns the records; the screen keeps the chosen one's uuid and looks it up after each reply.
class MechaMainUI : public BaseUI {
public:
    // Numbering starts at 1, so a zero-based tab index needs one added before a cast: index 2
    // becomes 3, Improve.
    enum class MechaPageType { Attributes = 1, Skills = 2, Improve = 3, Intensify = 4 };

    static MechaMainUI* create() { return engine::make<MechaMainUI>(); }
    bool init() override;

    GameUI* getGameUIDelegate() const { return host_; }
    // Only the plain pointer is stored, which does not keep the host alive; it stays null until
    // this is called.
    void setGameUIDelegate(GameUI* host) { host_ = host; }

    void initMechaData();
    void setMechaDisplay();

private:
    ItemRef selected() const;
    void select(int index);
    void setSelectedMecha(const ItemInfomation& mecha);
    void showSlices(const ItemInfomation& mecha);
    void showFigure(const ItemInfomation& mecha);
    void setCurPageType(MechaPageType page);
    void setMechaAttribute(const ItemInfomation& mecha);
    void setMechaSkill(const ItemInfomation& mecha);
    // Left out, shownMinus is four zeros; a shorter list is padded, so {5} arrives as 5, 0, 0, 0.
    void showBaseValues(Layout page, const ItemInfomation& mecha, const std::array<int, 4>& shownMinus = {});
    void showGains(Layout page, const std::array<int, 4>& gains);
    /// A value placed `gap` after the end of its caption.
    static void showAfterCaption(Layout page, const char* caption, const char* value, const std::string& figures,
                                 float gap);

    // Static, so it can be passed to a sort as an ordinary function; a sort needs a strict order,
    // with false for equal items.
    static bool mechaMainCompare(const ItemRef& a, const ItemRef& b);

    // The wait flag is true for upgrading and improving, and false for opening either panel and
    // for blessing.
    void sendSelected(MessageId id, bool wait);
    void sendUpgradePanelMsg() { sendSelected(MessageId::MechaOpenUpgradePanel, false); }
    void sendIntensifyMsg() { sendSelected(MessageId::MechaUpgrade, true); }
    void sendGrowthPanelMsg() { sendSelected(MessageId::MechaOpenGrowthPanel, false); }
    void sendImproveMsg() { sendSelected(MessageId::MechaImprove, true); }
    void sendBlessMsg() { sendSelected(MessageId::MechaBless, false); }
    void intensifyTapped();
    void improveTapped();
    void blessTapped();
    void advanceBtnClk();
    void upgradePanelHandleCallback(const VQNet::GCMechaUpgradePanelData& panel);
    void intensifyHandleCallback(const VQNet::GCMechaUpgradeData& reply);
    void growthPanelHandleCallback(const VQNet::GCMechaGrowthPanelData& panel);
    void blessHandleCallback(const VQNet::GCMechaBlessData& reply);
    void improveHandleCallback(const VQNet::GCMechaImproveData& reply);
    void setMechaImproveAfter(const VQNet::GCMechaImproveData& reply);
    void advanceHandleCallback(const VQNet::GCMechaAdvanceData& reply);
    void setMechaIntensify(const VQNet::GCMechaUpgradePanelData& panel);
    // The two flags are adjacent bools, so swapping them still compiles; check their order at each
    // call.
    void setMechaImprove(const VQNet::GCMechaGrowthPanelData& panel, bool afterImprove, bool afterBless);
    void showMoreHeads();
    // The last parameter is a reference, so the result lands in the caller's own flag; its
    // underscore avoids the keyword and does not mark a member.
    void showMaterial(Layout page, int templateId, int needed, int titaniumNeeded, bool& short_);

    engine::Armature* effect(int tag, std::string_view file, engine::Vec2 position);
    void playIntensifyEffect();
    void playImproveEffect();
    void showImproveResult(int outcome);
    // Writing struct here also declares the type, so this header needs no include for it.
    void showSkillDetailUI(const struct SkillProperty& skill);

    Layout layout_;
    GameUI* host_ = nullptr;
    std::vector<std::string> mechas_;
    std::vector<Layout> icons_;
    // -1 stands for no choice and must never be used to index a vector.
    int selectedIndex_ = -1;
    MechaPageType page_ = MechaPageType::Attributes;
    // The shortage and level flags start true, so the state before any panel data counts as not
    // affordable.
    bool intensifyShort_ = true;
    bool levelTooLow_ = true;
    bool improveShort_ = true;
    bool slicesShort_ = true;
    int pendingTitanium_ = 0;
    float blessBonus_ = 0;
    int lastOutcome_ = 0;
    int blessCount_ = 0;
    int blessCost_ = 0;
    int blessLimit_ = 0;
    float fixRate_ = 0;
    engine::Weak<BaseUI> resultPopup_;
    engine::Weak<BaseUI> skillDetail_;
};
