#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/record/ItemInfomation.h"
#include "data/record/RewardRecords.h"
#include "ui/BaseUI.h"
#include "ui/workshop/DoctorMainUI.h"

class CommonExplainUI;
class ItemData;
class DoctorSprite;
class ItemOfEquipUI;
class ItemOfMechaUI;
class LackStarStoneUI;
class TipDialogUI;

namespace VQNet {
class GCMoveItemData;
class GCBreakItemData;
class GCPutItemForComposeData;
class GCComposeItemData;
class GCImproveItemData;
class GCRemoveStoneData;
class GCStoneMixData;
class GCRefreshItemData;
}  // namespace VQNet

/// The workshop panel, made anew for each workshop tab: the item list of the tab on the left, and the tab's section
/// of sockets on the right. Items go into a socket by a sideways drag from the list or by the button of their card,
/// and back by a drag onto the list or the card's button. The server judges every action; the panel sends each request
/// once and applies the reply to what it sent.
class DoctorCommonUI : public BaseUI {
public:
    explicit DoctorCommonUI(DoctorMainUI* host) : host_(host) {}
    static DoctorCommonUI* create(DoctorMainUI* host) { return engine::make<DoctorCommonUI>(host); }
    bool init() override;
    /// Keeps the stone section's middle named, or explained while it is empty on the fusion tab.
    void update(float dt) override;

    /// Builds the lists, the grid and the section of the page, with the host's atoms.
    void openPage(EDoctor_Page_Type page, int atoms);

    void InitItemData();
    void InitDestroyItemScrollView();
    /// The marks at the list's top and foot that say more cards lie beyond the view.
    void showMoreCards();
    void SetItemSellData(bool sort);

    // The four sections; the host shows the one of its tab and hides the others.
    void ShowDoctorDestroyPanel();
    void HideDoctorDestroyPanel();
    void ShowDoctorImprovePanel();
    void HideDoctorImprovePanel();
    /// Shows the compose or the fusion variant, by the tab.
    void ShowDoctorStonePanel();
    void HideDoctorStonePanel();
    void ShowDoctorRefinePanel();
    void HideDoctorRefinePanel();
    /// Adds to the atom counter; a result below 0 changes nothing.
    void updataYuanZiNum(int delta);
    void setAtoms(int atoms);
    void addToastWidget(std::string_view textId);
    /// The cards of the item list, in the order shown.
    const std::vector<ItemRef>& shownList() const;

private:
    /// A socket of a section: its button, its icon and the picture of its item's quality.
    struct Socket {
        Layout button;
        DoctorSprite* icon = nullptr;
        bool filled() const;
    };

    EDoctor_Page_Type page() const { return host_->getCurrentPage(); }
    std::vector<ItemRef>& shownList();
    ItemData& bag() const;

    // The frame.
    void bindSections();
    void showSection(EDoctor_Page_Type page);
    Socket makeSocket(Layout button, float scale, int tag);
    void fillCard(engine::Widget& card, const ItemInfomation& item, int index);
    void showDropHints();
    void nameUnder(const Socket& socket, std::string_view labelName);
    int shownCount(int index, const ItemInfomation& item) const;
    void retreatCallback(DoctorSprite& icon, int event);
    void retreatToItemScrollCallback(DoctorSprite& icon, int event);
    void moveDragged(DoctorSprite& icon);
    /// Where a dragged card was let go, and its item.
    struct Drop {
        engine::Vec2 at;
        ItemRef item;
        int index;
    };
    /// Removes the dragged copy; empty when the card no longer stands for an item of the list.
    std::optional<Drop> takeDropped();
    /// Hands a drop to the handler of the tab, which tests it against the tab's sockets.
    void dropDragged();
    void DestroyItemPageMoveEnd();
    void ComposeItemPageMoveEnd();
    /// A drop on the fusion sockets, or with the flag, the button of a stone's card.
    void StoneItemPageMoveEnd(bool fromCard);
    void ImproveItemPageMoveEnd();
    void RefineItemPageMoveEnd();
    bool isOver(const Layout& socket, engine::Vec2 world) const;
    bool isTouchInnerScrollView(engine::Vec2 world) const;
    void takeOut(DoctorSprite& icon);
    void checkItemDetail(const std::string& uuid, bool fromSocket);
    void useItemCallback();
    void removeItemInfo();
    void explainCallback();
    void removeExplainUI();
    /// Shrinks or grows a socket's picture to the quality tile that lies under it, inside the socket's frame.
    static void fitInto(engine::Node& picture, engine::Size box);
    void setDocSpr(Socket& socket, float scale);
    void setQualityImg(Socket& socket, int quality, bool show);
    static std::string getDocQualityImg(int quality);
    int indexOfUuid(const std::string& uuid) const;
    /// The card of a stack's last bag cell, the one that holds the remainder; `otherwise` when no card shows it.
    static int lastCardOf(const std::vector<ItemRef>& list, const std::string& uuid, int otherwise);

    // Dismantle.
    void LoadDoctorDestroyPanel();
    void putUpDestroyEquip(Socket& socket, const ItemRef& item);
    void DestroyItemDoubleCLK();
    void DestroyItemToItemScrollViewDoubleCLK(Socket& socket);
    void autoAddDismantle();
    void moveItem();
    void moveItemHandle(const VQNet::GCMoveItemData& reply);
    void SetDestroyGetImage(const VQNet::GCMoveItemData& reply);
    void setDestoryScrollview(const std::vector<GetItemData>& lines);
    void destroyCallback() { destroyMoveItem(); }
    void destroyMoveItem();
    void destroyMoveItemHandle(const VQNet::GCBreakItemData& reply);
    void countGains(const VQNet::GCBreakItemData& reply);
    /// Shows the gains of the last preview as what the dismantling gave.
    void setDestoryGetItem();

    // Compose.
    void LoadDoctorStonePanel();
    void InitComposeItem();
    void putUpComposeEquip(Socket& socket, const ItemRef& item, bool main);
    void ComposeItemDoubleClk();
    void putDownComposeEquip(Socket& socket);
    void ComposeItemToItemScrollViewDoubleCLK();
    void autoAddCompose();
    /// The auto-add buttons: fills the dismantle sockets, the compose sockets or the fusion sockets, by the tab.
    void autoAddItem();
    /// The action button of the stone section: composes on the compose tab, fuses on the fusion tab.
    void stoneBtnCallback();
    void composeMoveItem();
    void composeMoveHandle(const VQNet::GCPutItemForComposeData& reply);
    void setComposeQualityPercent(float success);
    void composeItem();
    void composeHandle(const VQNet::GCComposeItemData& reply);
    void setComposeRedayArmature(Socket& socket, bool show);
    void addComposeAction();
    void playMiddleEffect();
    void emptySocket(Socket& socket);

    // Inlay and stone removal.
    void LoadDoctorImprovePanel();
    void InitImproveItem();
    void putUpImproveEquip(const ItemRef& item);
    void putUpImproveStone(int socket, const ItemRef& stone);
    void putUpRemoveStone(int socket, const ItemInfomation& stone);
    void putDownImproveStone(int socket);
    void ImproveItemToItemScrollViewDoubleCLK();
    void ImproveItemDoubleClk();
    void setImproveStone(int socket, int price, bool inlay, bool reset);
    void showStoneGain(int socket, const ItemInfomation* stone);
    void improveBtnCallback(int socket);
    /// The inlay or removal sent last: its socket, piece and stone, to which the reply applies. Nothing holds back
    /// a second request; the server judges each one.
    struct Pending {
        int socket;
        std::string piece;
        std::string stone;
        int price;
    };
    void improveMoveItem(int socket);
    void sendImproveMsg(int socket);
    void improveHandle(const VQNet::GCImproveItemData& reply);
    void setImproveResult(const Pending& sent, const std::string& stoneUuid);
    /// The removal dialog's OK.
    void removeStoneSure(int socket);
    void removeStoneItem(int socket);
    void sendRemoveMsg(int socket);
    void removeStoneHandle(const VQNet::GCRemoveStoneData& reply);
    /// Takes one stone from its stack's cards, as the list shows it.
    void takeStoneFromCards(const ItemRef& stone, int index);
    void returnSingleStone(const ItemRef& stone, int formerIndex);
    void giveBackToCard(const ItemRef& stone, int index);
    void writeSocket(const std::string& pieceUuid, int socket, const std::string& stoneUuid);

    // Stone fusion.
    void putUpStoneMix(const ItemRef& stone, int index);
    void stoneMoveItem();
    void stoneHandle(const VQNet::GCStoneMixData& reply);
    void stoneCancelMix();
    /// Fills the free outer sockets with stones like the first one placed.
    void StoneItemDoubleClk();

    // Refine.
    void LoadDoctorRefinePanel();
    void InitRefineItem();
    void putUpRefineItem(const ItemRef& item, int index);
    void putDownRefineItem();
    void showRefineMaterialHeld();
    void displayItemAttribute(const ItemInfomation& item);
    void refineBtnClk();
    void refineItem();
    void sendRefine();
    void closeRefineDialog();
    void refineItemHandleCallback(const VQNet::GCRefreshItemData& reply);
    void setRefineArmature(bool show);

    DoctorMainUI* host_;
    Layout layout_;
    /// The item list's box as the layout draws it, and its top edge in the panel.
    engine::Size listBox_{};
    float listTop_ = 0;
    int atoms_ = 0;
    int titanium_ = 0;

    std::vector<ItemRef> dismantleList_;
    std::vector<ItemRef> composeList_;
    std::vector<ItemRef> inlayList_;
    std::vector<ItemRef> stoneList_;
    std::map<std::string, ItemRef> placed_;

    engine::Weak<DoctorSprite> handled_;
    engine::Weak<DoctorSprite> dragged_;
    bool dragging_ = false;
    std::string detailUuid_;
    bool detailFromSocket_ = false;
    engine::Weak<ItemOfEquipUI> itemCard_;
    engine::Weak<ItemOfMechaUI> mechaCard_;
    engine::Weak<CommonExplainUI> explain_;
    engine::Weak<TipDialogUI> dialog_;
    engine::Weak<LackStarStoneUI> lackStars_;

    // Dismantle: five sockets, the pieces in them in placing order, the preview, and the pieces being broken.
    std::array<Socket, 5> dismantleSockets_{};
    std::vector<std::string> selection_;
    std::vector<GetItemData> preview_;
    std::vector<std::string> breaking_;

    // Compose and fusion: the middle socket and the four outer ones.
    Socket middle_;
    std::array<Socket, 4> outer_{};
    int mainLevel_ = 0;
    int mainQuality_ = 0;
    std::vector<std::string> composeSelection_;
    /// The fused stack's icon, level and quality, when the fusion was sent.
    ItemInfomation fused_;
    int fusionCard_ = -1;
    int fusionCount_ = 0;

    // Inlay: the equipment socket, three stone sockets and the stone kinds in them.
    Socket equipSocket_;
    std::array<Socket, 3> stoneSockets_{};
    int placedKind_ = 0;
    std::map<int, int> sparTypes_;
    std::map<int, int> cardCounts_;
    std::optional<Pending> pendingStone_;

    // Refine.
    Socket refineSocket_;
    int refinePrice_ = 0;
    engine::Weak<TipDialogUI> refineDialog_;
};
