#pragma once

#include "ui/BaseUI.h"

class PVESceneUI;
struct StageInfoMessage;
enum class EPVE_MAP_STAGE_TYPE : int;

/// The popup of one stage: its level, name and yields, with Attack, View and a third button that the star map makes
/// Change or Sweep.
class PVETipUI : public BaseUI {
public:
    static PVETipUI* create() { return engine::make<PVETipUI>(); }
    bool init() override;
    bool handleTouchBegan(const engine::Touch& touch) override;

    void loadStageInfoData(const StageInfoMessage& stage);

    LabelHandle getTimeLbl() const { return layout_.label("time"); }
    ButtonHandle getAttackBtn() const { return layout_.button("attackBtn"); }
    ButtonHandle getCheckBtn() const { return layout_.button("checkBtn"); }
    ButtonHandle getModifyBtn() const { return layout_.button("changeBtn"); }
    EPVE_MAP_STAGE_TYPE getStageType() const { return stageType_; }
    void setStageType(EPVE_MAP_STAGE_TYPE type) { stageType_ = type; }
    PVESceneUI* getPVESceneUI() const { return stageMap_; }
    void setPVESceneUI(PVESceneUI* stageMap) { stageMap_ = stageMap; }

private:
    void LoadPVETipUIPanel();

    Layout layout_;
    EPVE_MAP_STAGE_TYPE stageType_{};
    PVESceneUI* stageMap_ = nullptr;
};
