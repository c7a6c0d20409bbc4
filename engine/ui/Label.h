#pragma once

#include <string>
#include <string_view>

#include "engine/render/TextBlock.h"
#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Text in a TrueType face, in a layout or anywhere else in the scene. Its size is right at once after every change.
class Label : public Widget {
public:
    /// A label for layouts: like every widget's, its children count from its anchor.
    static Label* create() { return make<Label>(); }
    /// A free-standing label: like a sprite's, its children count from its lower left corner.
    static Label* create(std::string_view text, std::string_view font, float fontSize);

    virtual void setText(std::string_view text);
    const std::string& getText() const { return text_; }

    void setStyle(TextStyle style);
    const TextStyle& getStyle() const { return style_; }
    void setFontName(std::string_view font);
    void setFontSize(float size);
    /// A width above 0 wraps the lines; a height of 0 grows with them.
    void setTextArea(Size box);
    void setAlignment(Align align);
    void setVerticalAlignment(VerticalAlign align);
    void setOutline(Color color, float width);
    /// Shrinks a wider text to this width; 0 turns that off.
    void setMaxWidth(float width);

protected:
    void draw(Canvas& canvas) override;
    /// What is drawn for the text.
    virtual std::string shownText() const { return text_; }
    virtual TextStyle shownStyle() const { return style_; }
    void layOut();
    const TextBlock& block() const { return block_; }

private:
    std::string text_;
    TextStyle style_;
    TextBlock block_;
};

/// Text drawn from a picture of equal cells, one for each character code from `first` on.
class AtlasLabel : public Widget {
public:
    static AtlasLabel* create() { return make<AtlasLabel>(); }
    static AtlasLabel* create(std::string_view text, std::string_view file, Size cell, char first);

    void setAtlas(std::string_view file, Size cell, char first);
    void setText(std::string_view text);
    const std::string& getText() const { return text_; }

protected:
    void draw(Canvas& canvas) override;

private:
    std::string text_;
    SpriteFrame atlas_;
    Size cell_;
    char first_ = '0';
};

}  // namespace engine
