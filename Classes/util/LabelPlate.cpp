/*
 * Keeps one coloured plate behind a label, found again by its child name and refitted at each
 * call.
 */
#include "util/LabelPlate.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"

void placeLabelPlate(engine::Label& label, const char* name, engine::Color fill, engine::Vec2 padding) {
    auto* plate = dynamic_cast<engine::ColorLayer*>(label.getChildByName(name));
    // `fill` counts only here: a plate that exists already keeps its colour.
    if (!plate) {
        plate = engine::ColorLayer::create(fill);
        plate->setName(name);
        label.addChild(plate, -1);
    }
    // The text's own rectangle, wherever its children count from.
    const engine::Rect text = label.getLocalBounds();
    plate->setContentSize({text.size.width + 2 * padding.x, text.size.height + 2 * padding.y});
    plate->setPosition(text.origin - padding);
}
