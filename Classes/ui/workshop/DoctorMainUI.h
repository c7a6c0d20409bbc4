#pragma once

#include "tile/building/Building.h"
#include "ui/BaseUI.h"

class DoctorDocUI;
class DoctorCommonUI;

namespace VQNet {
class GCOpenDoctorPannelData;
}

/// The tabs of the workshop, numbered as the explanation texts are.
enum class EDoctor_Page_Type { AtomStore = 0, Dismantle = 1, Inlay = 2, Compose = 4, FuseStones = 5, Refine = 7 };

/// The workshop's window: its tab bar, the atom count and one panel at a time, the atom store or the workshop panel
/// made anew for the chosen tab. Whoever opens it binds "CloseBtn" and "Button_2301".
class DoctorMainUI : public BaseUI {
public:
    static DoctorMainUI* create() { return engine::make<DoctorMainUI>(); }
    bool init() override;

    /// Asks for the panel's data: the atoms and the atom store's goods.
    void InitData();
    void SetSubNodeTouchEnable(bool enabled);

    EDoctor_Page_Type getCurrentPage() const { return page_; }
    int getCurrentYuanZi() const { return atoms_; }
    void setCurrentYuanZi(int atoms) { atoms_ = atoms; }
    LabelHandle getDoctorInfoLbl() const { return layout_.label("YuanZiNum"); }
    /// The Doctor building whose menu opened the workshop, if any.
    Building* getDoctor() const { return doctor_.get(); }
    void setDoctor(Building* doctor) { doctor_ = doctor; }
    Layout getLayout() const { return layout_; }

    // The tabs, also for openers that press one on the player's behalf.
    void OpenDocBtnClk();
    void OpenDestroyBtnClk() { openPage(EDoctor_Page_Type::Dismantle); }
    void OpenComposeBtnClk() { openPage(EDoctor_Page_Type::Compose); }
    void ImproveBtnClk() { openPage(EDoctor_Page_Type::Inlay); }
    void StoneMixBtnClk() { openPage(EDoctor_Page_Type::FuseStones); }
    void RefineBtnClk() { openPage(EDoctor_Page_Type::Refine); }

    DoctorDocUI* getAtomStore() const { return store_.get(); }
    DoctorCommonUI* getWorkshopPanel() const { return panel_.get(); }

private:
    void LoadDoctorMainPanle();
    void openPage(EDoctor_Page_Type page);
    void showSelected(EDoctor_Page_Type page);
    void openDoctorDataHanle(const VQNet::GCOpenDoctorPannelData& reply);
    DoctorDocUI* addAtomStore();

    Layout layout_;
    EDoctor_Page_Type page_ = EDoctor_Page_Type::AtomStore;
    int atoms_ = 0;
    engine::Weak<Building> doctor_;
    engine::Weak<DoctorDocUI> store_;
    engine::Weak<DoctorCommonUI> panel_;
};
