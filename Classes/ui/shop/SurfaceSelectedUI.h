#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"
#include "ui/Layout.h"

namespace engine {
class TouchGroup;
}

/// A strip at the bottom of the screen about a selected object on the map: its picture, title and description, two
/// icons, and a button that collects by itself. Set the texts and pictures, then call `initData`, `initLayout` and
/// `setData`.
class SurfaceSelectedUI : public engine::Layer {
public:
    using Handler = std::function<void()>;

    static constexpr std::string_view kLayout = "wbk/ui/ui_surfaceSelected.json";

    static SurfaceSelectedUI* create() { return engine::make<SurfaceSelectedUI>(); }

    const std::string& getTitleName() const { return titleName_; }
    void setTitleName(std::string title) { titleName_ = std::move(title); }
    const std::string& getImageBuildingPath() const { return imageBuildingPath_; }
    void setImageBuildingPath(std::string path) { imageBuildingPath_ = std::move(path); }
    const std::string& getDescribeText() const { return describeText_; }
    void setDescribeText(std::string description) { describeText_ = std::move(description); }
    const std::string& getIconFilePath1() const { return iconFilePath1_; }
    void setIconFilePath1(std::string path) { iconFilePath1_ = std::move(path); }
    const std::string& getIconFilePath2() const { return iconFilePath2_; }
    void setIconFilePath2(std::string path) { iconFilePath2_ = std::move(path); }
    // Two figures that travel with the strip; it does not show them.
    const std::string& getNum1() const { return num1_; }
    void setNum1(std::string figure) { num1_ = std::move(figure); }
    const std::string& getNum2() const { return num2_; }
    void setNum2(std::string figure) { num2_ = std::move(figure); }
    /// What the automatic-collect button does.
    const Handler& getSelector() const { return selector_; }
    void setSelector(Handler collect) { selector_ = std::move(collect); }
    /// The size of the row that `initLayout` makes.
    engine::Size getSizes() const { return sizes_; }
    void setSizes(engine::Size size) { sizes_ = size; }

    /// Loads the layout, centred along the bottom of the window.
    void initData(std::string_view path = kLayout);
    /// Adds an empty horizontal row of the stored size at that point.
    void initLayout(engine::Vec2 point);
    void setData();

    Layout getLayout() const { return layout_; }
    engine::Panel* getRow() const { return row_; }

private:
    std::string titleName_;
    std::string imageBuildingPath_;
    std::string describeText_;
    std::string iconFilePath1_;
    std::string iconFilePath2_;
    std::string num1_;
    std::string num2_;
    Handler selector_;
    engine::Size sizes_;
    engine::Weak<engine::TouchGroup> touchGroup_;
    Layout layout_;
    engine::Panel* row_ = nullptr;
};
