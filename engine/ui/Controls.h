#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Canvas.h"
#include "engine/render/TextBlock.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a picture. It takes the picture's size on every load until a size is set, and stretches or
/// slices every picture to that size from then on.
class PictureWidget : public Widget {
public:
    void setContentSize(Size size) override;
    /// Draws the picture as nine slices; without insets it is cut in thirds.
    void setSliced(std::optional<Insets> insets = std::nullopt);
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

protected:
    bool isSliced() const { return sliced_; }
    void fitTo(const SpriteFrame& picture);
    void drawPicture(Canvas& canvas, const SpriteFrame& picture, const Rect& target, Color tint) const;

private:
    std::optional<Insets> insets_;
    bool sliced_ = false;
    bool sizeFixed_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
};

class ImageView : public PictureWidget {
public:
    static ImageView* create(std::string_view file = {});

    /// A missing file leaves the image blank.
    void loadTexture(std::string_view file);
    void setFrame(SpriteFrame frame);
    const std::string& getFile() const { return file_; }
    /// Draws only these pixels of the picture (origin top left), placed by the anchor. The content size stays.
    void setTextureRect(const Rect& rect) { crop_ = rect; }
    Rect getTextureRect() const { return crop_.value_or(Rect({}, picture_.size)); }

protected:
    void draw(Canvas& canvas) override;

private:
    std::string file_;
    SpriteFrame picture_;
    std::optional<Rect> crop_;
};

/// Three faces and a title; touchable from the start. A face without a picture is the normal one, darkened or grey.
class Button : public PictureWidget {
public:
    static Button* create(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});
    Button();

    void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled = {});
    void loadTextureNormal(std::string_view file);
    void loadTexturePressed(std::string_view file);
    void loadTextureDisabled(std::string_view file);
    const std::string& getNormalFile() const { return normalFile_; }

    /// A title that is wider than the button is shrunk to fit.
    void setTitleText(std::string_view text);
    const std::string& getTitleText() const { return title_; }
    void setTitleStyle(TextStyle style);
    void setTitleFontName(std::string_view font);
    void setTitleFontSize(float size);
    void setTitleColor(Color color) { titleStyle_.color = color; }
    /// Draws the title with an outline, so that it reads on any face.
    void setTitleOutline(Color color, float width);
    Color getTitleColor() const { return titleStyle_.color; }
    /// Where the title is drawn, in the button's own space; empty without a title.
    Rect getTitleBounds() const;

protected:
    void draw(Canvas& canvas) override;

private:
    void drawFace(Canvas& canvas);

    std::string normalFile_;
    SpriteFrame normal_, pressed_, disabled_;
    std::string title_;
    TextStyle titleStyle_;
    TextBlock titleBlock_;
    /// The width that the title was laid out for; negative after a change.
    float titleRoom_ = -1;
};

class LoadingBar : public PictureWidget {
public:
    enum class Direction { FromLeft, FromRight };

    static LoadingBar* create(std::string_view file = {});

    void loadTexture(std::string_view file);
    /// A value outside 0 to 100 is ignored.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }

protected:
    void draw(Canvas& canvas) override;

private:
    SpriteFrame picture_;
    Direction direction_ = Direction::FromLeft;
    int percent_ = 100;
};

/// A thumb on a track; touchable from the start. Its range starts as 0 to 100.
class Slider : public PictureWidget {
public:
    static Slider* create(std::string_view track = {}, std::string_view progress = {}, std::string_view thumb = {});

    void setRange(float minimum, float maximum);
    float getMaximum() const { return maximum_; }
    /// Clamped to the range. The callback fires for this too.
    void setValue(float value);
    float getValue() const { return value_; }
    void onValueChanged(std::function<void(float value)> callback) { changed_ = std::move(callback); }
    /// The track and wherever the thumb reaches.
    Rect getLocalBounds() const override;

protected:
    void draw(Canvas& canvas) override;
    void trackTouch(TouchEvent event, const Touch& touch) override;

private:
    SpriteFrame track_, progress_, thumb_;
    std::function<void(float)> changed_;
    float minimum_ = 0;
    float maximum_ = 100;
    float value_ = 0;
};

/// A container, anchored at (0, 0), with an optional fill or picture behind its children.
class Panel : public PictureWidget {
public:
    /// A flow places the child widgets one after another, from the top or from the left.
    enum class Flow { None, Vertical, Horizontal };

    static Panel* create(Size size = {});
    Panel();

    void setFill(Color fill) { fill_ = fill; }
    void setBackground(std::string_view file);
    /// Whether it paints a fill or a picture behind its children.
    bool hasBackdrop() const { return fill_.a > 0 || background_; }
    void setClipping(bool clipping) { clipping_ = clipping; }
    bool isClipping() const { return clipping_; }
    void setFlow(Flow flow, float gap = 0);
    void sortAllChildren() override;

protected:
    static void lineUp(const std::vector<Widget*>& widgets, Vec2 topLeft, Flow flow, float gap);

    void draw(Canvas& canvas) override;
    void drawWithChildren(Canvas& canvas) override;
    bool clipsAt(Vec2 local) const override;

private:
    SpriteFrame background_;
    Color fill_ = colors::clear;
    Flow flow_ = Flow::None;
    float gap_ = 0;
    bool clipping_ = false;
};

}  // namespace engine
