#pragma once

#include "ui/item/PropertyPopups.h"

/// The commander's base and special properties on one sheet beside a point. No screen opens it: the commander
/// screen's Detail tab lists the totals.
class CommanderPropertyUI : public PropertySheet {
public:
    static CommanderPropertyUI* create() { return engine::make<CommanderPropertyUI>(); }
    CommanderPropertyUI() : PropertySheet({{0, 10}, {420, 320}}) {}

    /// Places the sheet beside `point`, in window space.
    void initData(engine::Vec2 point);
    void setPropertyText();
};
