#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "ui/Layout.h"

namespace engine {
class Label;
}

/// A stage's marker on the star map: its picture, level, name and the button that opens it. All pictures lie in
/// "wbk/ui/pveSceneUI/Img/".
class PVEUI : public engine::Node {
public:
    static PVEUI* create() { return engine::make<PVEUI>(); }
    bool init() override;

    Layout getWidgetByName(std::string_view name) const;
    ButtonHandle getStageButton() const { return layout_.button("StageBtn"); }

    void SetLineIcon(std::string_view picture) const;
    void SetStageIcon(std::string_view picture) const;
    void SetStageBgIcon(std::string_view picture) const;
    void SetHeadImg(std::string_view picture) const;
    void SetNameInfoLbl(std::string_view name) const;
    /// Lays a dark plate under a caption of the star map, which stands on the map's own art, and sizes it to the text.
    static void placeNamePlate(engine::Label& caption);
    void SetLevelInfoLbl(int level) const;

private:
    /// False when the layout lacks one of its widgets.
    bool LoadPVEUIPanel();

    Layout layout_;
};
