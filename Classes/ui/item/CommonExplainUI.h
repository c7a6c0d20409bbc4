#pragma once

#include <string>
#include <vector>

#include "ui/item/ItemPopup.h"

/// Explains the rules of a screen: localized texts stacked under one title in a scroll area. A touch that no widget
/// takes closes it.
class CommonExplainUI : public ItemPopup {
public:
    static CommonExplainUI* create() { return engine::make<CommonExplainUI>(); }
    bool init() override;

    void loadTextData(const std::vector<std::string>& texts);
    /// The texts of a workshop tab; a tab without any shows the title alone.
    void loadTextData(int page);
    static std::vector<std::string> getExplainTexts(int page);

private:
    /// The title at the top of the scroll area, and the first line's place under it.
    void LoadCommonExplainUIPanel();
    engine::Label* makeLine(const std::string& line);
    /// Shortens the sheet and its scroll area to a text that takes less than the whole area.
    void fitSheetTo(float height);

    engine::Vec2 cursor_;
    float used_ = 0;
};

/// The 22 combat properties, each with a line that explains it. A touch outside the list closes it.
class PropertyDescribeUI : public ItemPopup {
public:
    static PropertyDescribeUI* create() { return engine::make<PropertyDescribeUI>(); }
    void initData();
    void addProperty();
};
