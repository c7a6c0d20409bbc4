#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/BaseUI.h"

/// The bar at the bottom of the screen that a building's menu shows first: its name over a centred row of buttons.
///
/// Set it up in this order: `initLayer`, the button pictures, `initLayoutWithY`, the buttons, `setAllButtonPosition`.
class BuildingSelectedUI : public BaseUI {
public:
    static constexpr int kIconTag = 123;

    /// How a row of buttons is spread, in design pixels.
    struct RowMetrics {
        float width = 0;
        /// On either side of each button.
        float margin = 0;
    };
    static RowMetrics measureRow(size_t buttons, float buttonWidth);

    static BuildingSelectedUI* create() { return engine::make<BuildingSelectedUI>(); }
    bool init() override;

    /// Only the first call of each counts.
    void initLayer(std::string_view file);
    void initLayoutWithY(float y);
    /// Yields the button, for the caller to name and to give a handler.
    ButtonHandle addButton(std::string_view label, std::string_view icon);
    void setAllButtonPosition();
    void setData(std::string_view name);
    void setLevelUnvisible() { layout_.label("Level")->setVisible(false); }
    const std::vector<ButtonHandle>& getButtons() const { return buttons_; }
    /// The button row's rectangle in the bar's space: its place across, and its height above the bar's foot as the
    /// buttons' margin gives it.
    engine::Rect getRowRect() const { return rowRect_; }

    // These apply to the buttons that are added afterwards.
    const std::string& getNormalFileName() const { return normalFile_; }
    void setNormalFileName(std::string file) { normalFile_ = std::move(file); }
    const std::string& getSelectedFileName() const { return selectedFile_; }
    void setSelectedFileName(std::string file) { selectedFile_ = std::move(file); }
    const std::string& getCostString() const { return cost_; }
    void setCostString(std::string cost) { cost_ = std::move(cost); }

    engine::Size getBackgroundSize() const { return backgroundSize_; }
    void setBackgroundSize(engine::Size size) { backgroundSize_ = size; }
    int getLevelNum() const { return level_; }
    void setLevelNum(int level) { level_ = level; }

private:
    Layout layout_;
    PanelHandle row_;
    std::vector<ButtonHandle> buttons_;
    engine::Rect rowRect_;
    engine::Size backgroundSize_;
    std::string normalFile_;
    std::string selectedFile_;
    std::string cost_;
    int level_ = 0;
};
