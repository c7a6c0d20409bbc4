/*
 * Runs the workshop window: it builds the tab bar, shows the atom store first and asks the server
 * for the atoms and the store's goods. A tab tap swaps the content, removing the old panel before
 * the new one is added. The store and the workshop panel are children of the layout and are held
 * here by weak references, so each use checks whether they still exist. The server's reply sets
 * the atom count and passes it to whichever of the two is open.
 */
#include "ui/workshop/DoctorMainUI.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "main/MainScene.h"
#include "net/data/Doctor.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/Building.h"
#include "ui/workshop/DoctorCommonUI.h"
#include "ui/workshop/DoctorDocUI.h"

namespace {

// Two widgets, button and target, open the same page; button also carries the title and the
// selected look.
struct TabButton {
    EDoctor_Page_Type page;
    const char* button;
    const char* target;
    const char* title;
};
constexpr std::array<TabButton, 6> kTabs{{
    {EDoctor_Page_Type::AtomStore, "DocBtn", "Button_2316", "STR_DOCTOR_MAIN_SHOP"},
    {EDoctor_Page_Type::Dismantle, "DestroyBtn", "Button_2317", "STR_DOCTOR_MAIN_DESTROY"},
    {EDoctor_Page_Type::Compose, "ComposeBtn", "Button_2318", "STR_DOCTOR_MAIN_COMPOSE"},
    {EDoctor_Page_Type::Inlay, "ImproveBtn", "Button_2319", "STR_DOCTOR_MAIN_IMPROVE"},
    {EDoctor_Page_Type::FuseStones, "StoneMixBtn", "Button_2320", "STR_DOCTOR_MAIN_STONE"},
    {EDoctor_Page_Type::Refine, "RefineBtn", "Button_2324", "STR_REFINE_ATTRIBUTE"},
}};

constexpr const char* kSelected = "wbk/ui/common/ui_btn_green_selected_main1.png";
constexpr const char* kNormal = "wbk/ui/common/ui_btn_blue_selected_main1.png";

}  // namespace

bool DoctorMainUI::init() {
    fitToWindow();
    makeModal();
    layout_ = loadCentred("wbk/ui/ui_doctorMainUI.json");

    const ImageHandle background = layout_.image("Background");
    const engine::Size cover = getTargetSize();
    const engine::Size picture = background->getContentSize();
    // An unloaded picture of size zero would otherwise be a division by zero.
    if (picture.width > 0 && picture.height > 0) {
        const float xScale = cover.width / picture.width;
        const float yScale = cover.height / picture.height;
        engine::log(fmt::format("xScale:{:f} yScale:{:f}", xScale, yScale));
        // The larger factor covers the window in both directions without distortion. A 1000x750
        // picture in a 1200x600 window gives 1.2 and 0.8, and is scaled by 1.2. A picture that is
        // already large enough keeps its size.
        if (xScale > 1 || yScale > 1) background->setScale(std::max(xScale, yScale));
    }

    LoadDoctorMainPanle();
    addAtomStore()->SetSubNodeTouchEnable(true);
    showSelected(EDoctor_Page_Type::AtomStore);
    InitData();
    return true;
}

/// The tab bar and the atom counter; whoever opens the workshop binds the close buttons.
void DoctorMainUI::LoadDoctorMainPanle() {
    for (const TabButton& tab : kTabs) {
        layout_.button(tab.button).show(tab.title);
        for (const char* name : {tab.button, tab.target}) {
            layout_.button(name).onTap(Sound::Tab, [this, page = tab.page] {
                // The atom store needs its own path, because openPage removes the store and builds
                // a workshop panel.
                page == EDoctor_Page_Type::AtomStore ? OpenDocBtnClk() : openPage(page);
            });
        }
    }
    layout_.label("YuanZiLabel").show("STR_DOCTOR_MAIN_YUANZI");
    layout_.label("YuanZiNum").showNumber(0);
}

// The layout owns the store as its child. store_ just observes it and reads as empty once the
// store is removed, which tells OpenDocBtnClk to build a new one.
DoctorDocUI* DoctorMainUI::addAtomStore() {
    DoctorDocUI* store = DoctorDocUI::create(this);
    layout_->addChild(store);
    store_ = store;
    return store;
}

void DoctorMainUI::SetSubNodeTouchEnable(bool enabled) {
    for (const char* name :
         {"DocBtn", "DestroyBtn", "ComposeBtn", "ImproveBtn", "StoneMixBtn", "CloseBtn", "Button_2301"}) {
        layout_.button(name)->setTouchEnabled(enabled);
    }
}

void DoctorMainUI::InitData() {
    MainScene::shareInstance()->startLoginLoading();
    // Registered before the request goes out, so the reply finds its handler. The loading sign
    // started above stays until that handler stops it.
    onReply(MessageId::OpenDoctorPannelReply, this, &DoctorMainUI::openDoctorDataHanle);
    send(VQNet::CGOpenDoctorPannelData());
}

void DoctorMainUI::openDoctorDataHanle(const VQNet::GCOpenDoctorPannelData& reply) {
    offReply(MessageId::OpenDoctorPannelReply, this);
    MainScene::shareInstance()->stopLoginLoading();
    atoms_ = reply.atom();
    const LabelHandle count = getDoctorInfoLbl();
    count->setVisible(true);
    count.showNumber(atoms_);
    // The player may have changed tabs while waiting, so the store can be gone by now.
    if (DoctorDocUI* store = store_.get()) store->SetSellItemInfo(reply.store().atomstore(), reply.time());
    // A panel opened before the reply, from the inventory, counts from it too.
    if (DoctorCommonUI* panel = panel_.get()) panel->setAtoms(atoms_);
}

void DoctorMainUI::showSelected(EDoctor_Page_Type page) {
    for (const TabButton& tab : kTabs) {
        const char* look = tab.page == page ? kSelected : kNormal;
        layout_.button(tab.button)->loadTextures(look, look);
    }
}

void DoctorMainUI::OpenDocBtnClk() {
    page_ = EDoctor_Page_Type::AtomStore;
    showSelected(page_);
    if (!store_) {
        addAtomStore()->SetSubNodeTouchEnable(false);
        // The count stays hidden until the reply brings a fresh one and shows it again.
        getDoctorInfoLbl()->setVisible(false);
        InitData();
    }
    if (DoctorCommonUI* panel = panel_.get()) panel->removeFromParent();
}

void DoctorMainUI::openPage(EDoctor_Page_Type page) {
    // A tap on the open tab does nothing; rebuilding the panel would lose what the player has
    // placed in it.
    if (page == page_) return;
    page_ = page;
    showSelected(page);
    if (DoctorDocUI* store = store_.get()) store->removeFromParent();
    if (DoctorCommonUI* panel = panel_.get()) panel->removeFromParent();

    DoctorCommonUI* panel = DoctorCommonUI::create(this);
    layout_->addChild(panel);
    panel_ = panel;
    // Before the first reply atoms_ is still 0; the handler then corrects the panel through
    // setAtoms.
    panel->openPage(page, atoms_);
}
