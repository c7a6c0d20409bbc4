#pragma once

#include "ui/BaseUI.h"

class PVESceneUI;

/// A treasure stage's chest: it opens, shows its prize for a moment and goes. Nothing else can be touched meanwhile.
class PVETreasure : public BaseUI {
public:
    /// How long the chest stays, whether or not its prize has a picture.
    static constexpr float kSeconds = 3.3f;

    static PVETreasure* create() { return engine::make<PVETreasure>(); }
    bool init() override;
    bool handleTouchBegan(const engine::Touch& /*touch*/) override { return true; }

    void setScreenAdapte();
    void showTreasure();
    void removeTreasure();
    PVESceneUI* getPVESceneUI() const { return stageMap_; }
    void setPVESceneUI(PVESceneUI* stageMap) { stageMap_ = stageMap; }

private:
    PVESceneUI* stageMap_ = nullptr;
};
