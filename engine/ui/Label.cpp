/*
 * Implements text widgets whose content size follows their text. Label changes its style or text
 * and then calls layOut, which rebuilds the text block and copies its size to the node. AtlasLabel
 * needs no block: its size is a cell count, and draw picks each cell from the picture by character
 * code.
 */
#include "engine/ui/Label.h"

#include "engine/render/Canvas.h"

namespace engine {

Label* Label::create(std::string_view text, std::string_view font, float fontSize) {
    Label* label = create();
    label->setOrigin(Origin::Corner);
    label->style_.font = font;
    label->style_.fontSize = fontSize;
    label->style_.align = Align::Center;
    // The style is filled in directly beforehand, so that the text is laid out once.
    label->setText(text);
    return label;
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    layOut();
}

void Label::setFontName(std::string_view font) {
    if (font == style_.font) return;
    style_.font = font;
    layOut();
}

void Label::setFontSize(float size) {
    style_.fontSize = size;
    layOut();
}

void Label::setTextArea(Size box) {
    style_.box = box;
    layOut();
}

void Label::setAlignment(Align align) {
    style_.align = align;
    layOut();
}

void Label::setVerticalAlignment(VerticalAlign align) {
    style_.verticalAlign = align;
    layOut();
}

void Label::setOutline(Color color, float width) {
    style_.outline = color;
    style_.outlineWidth = width;
    layOut();
}

void Label::setMaxWidth(float width) {
    style_.maxWidth = width;
    layOut();
}

void Label::layOut() {
    // Goes through the virtual hooks, so a subclass can show something other than the stored text
    // and style.
    block_.set(shownText(), shownStyle());
    Node::setContentSize(block_.getSize());
}

void Label::draw(Canvas& canvas) {
    // Colours are applied here and not in the layout, so tinting the node needs no new layout.
    block_.draw(canvas, getLocalBounds().origin, style_.color * getColor(), style_.outline);
}

AtlasLabel* AtlasLabel::create(std::string_view text, std::string_view file, Size cell, char first) {
    AtlasLabel* label = create();
    label->setAtlas(file, cell, first);
    label->setText(text);
    return label;
}

void AtlasLabel::setAtlas(std::string_view file, Size cell, char first) {
    atlas_ = SpriteFrame::fromFile(file);
    cell_ = cell;
    first_ = first;
    // Recomputes the size for the new cell. The copy keeps the argument from pointing into the
    // string being assigned.
    setText(std::string(text_));
}

void AtlasLabel::setText(std::string_view text) {
    text_ = text;
    // Every byte takes one cell: "123" with 20 x 30 cells measures 60 x 30.
    setContentSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void AtlasLabel::draw(Canvas& canvas) {
    if (!atlas_ || cell_.empty()) return;
    const int columns = static_cast<int>(atlas_.size.width / cell_.width);
    const int rows = static_cast<int>(atlas_.size.height / cell_.height);
    Vec2 pen = getLocalBounds().origin;
    canvas.setDrawingText(true);
    for (const char character : text_) {
        // With '0' first and 5 columns of 20 x 30 cells, '7' has index 7 and lies at column 2, row
        // 1, corner (40, 30). A character outside the picture leaves a gap, as the pen still moves
        // on.
        if (const int index = character - first_; index >= 0 && index < columns * rows) {
            const Vec2 corner(index % columns * cell_.width, index / columns * cell_.height);
            canvas.drawTexture(*atlas_.texture, {corner, cell_}, {pen, cell_}, getColor());
        }
        pen.x += cell_.width;
    }
    canvas.setDrawingText(false);
}

}  // namespace engine
