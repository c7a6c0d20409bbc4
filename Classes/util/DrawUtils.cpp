/*
 * Builds outlined and shadowed labels by stacking copies of a text under one parent, and registers
 * animation files from a folder and file names. The label returned is the bottom copy, so moving
 * it moves the whole stack, but its own colour is that of the outline or shadow. For both styles
 * together, the outlined stack is built first and then laid on the shadow.
 */
#include "util/DrawUtils.h"

#include <string>

#include "engine/anim/Armature.h"
#include "engine/ui/Label.h"

using engine::Color;
using engine::Label;
using engine::Vec2;

namespace {

Label* makeLabel(std::string_view text, std::string_view font, float size, Color color) {
    Label* label = Label::create(text, font, size);
    label->setColor(color);
    return label;
}

// The offset counts from the centre of the base, not from its corner.
void stack(Label* base, Label* top, Vec2 offset) {
    top->setPosition(base->getContentSize().centre() + offset);
    base->addChild(top);
}

/// The shadow fades through its text colour, because a node's opacity would reach the text on top of it.
Label* withShadow(Label* text, float offset, int opacity) {
    Label* shadow = Label::create(text->getText(), text->getStyle().font, text->getStyle().fontSize);
    engine::TextStyle style = shadow->getStyle();
    // The opacity is cut to one byte, so callers should stay within 0 to 255.
    style.color = {0, 0, 0, static_cast<uint8_t>(opacity)};
    shadow->setStyle(style);
    stack(shadow, text, {-offset, offset});
    return shadow;
}

void loadEffect(std::string_view folder, const std::string& name, const char* pictureExtension) {
    // The three files share one base name: "spark" with ".png" loads spark.png, spark.plist and
    // spark.ExportJson.
    DrawUtils::loadPathArmature(folder, name + pictureExtension, name + ".plist", name + ".ExportJson");
}

}  // namespace

Label* DrawUtils::createStrokeTTF(std::string_view text, std::string_view font, float size, Color color,
                                  float strokeWidth, Color strokeColor) {
    Label* leftCopy = makeLabel(text, font, size, strokeColor);
    // The base is the left copy, so the others are shifted by one more width. With a width of 2
    // they sit at (4, 0), (2, 2) and (2, -2), and the face at (2, 0) has a copy 2 away on every
    // side.
    for (const Vec2 direction : {Vec2(2, 0), Vec2(1, 1), Vec2(1, -1)}) {
        stack(leftCopy, makeLabel(text, font, size, strokeColor), direction * strokeWidth);
    }
    stack(leftCopy, makeLabel(text, font, size, color), {strokeWidth, 0});
    return leftCopy;
}

Label* DrawUtils::createShodowTTF(std::string_view text, std::string_view font, float size, Color color,
                                  float shadowOffset, int shadowOpacity) {
    return withShadow(makeLabel(text, font, size, color), shadowOffset, shadowOpacity);
}

Label* DrawUtils::createStrokeAndShodowTTF(std::string_view text, std::string_view font, float size, Color color,
                                           float strokeWidth, Color strokeColor, float shadowOffset,
                                           int shadowOpacity) {
    return withShadow(createStrokeTTF(text, font, size, color, strokeWidth, strokeColor), shadowOffset, shadowOpacity);
}

void DrawUtils::loadPathArmature(std::string_view folder, std::string_view image, std::string_view plist,
                                 std::string_view description) {
    const auto inFolder = [folder](std::string_view file) { return std::string(folder).append(file); };
    engine::armatures::add(inFolder(image), inFolder(plist), inFolder(description));
}

void DrawUtils::loadPvrEffectArmature(std::string_view folder, std::string_view name) {
    loadEffect(folder, std::string(name), ".pvr.ccz");
}

void DrawUtils::loadPngEffectArmature(std::string_view folder, std::string_view name) {
    loadEffect(folder, std::string(name), ".png");
}
