/*
 * Implements the picture-based controls: images, buttons, bars, sliders and panels. Loading a
 * picture goes through fitTo, which sizes the widget until a size is set explicitly, and drawing
 * mostly goes through drawPicture, which picks between slicing and stretching. Button lays its
 * title out lazily while drawing, whereas Slider turns touches into values and Panel positions its
 * child widgets when children are sorted. Local bounds are the common frame for drawing, clipping
 * and touch arithmetic, so a change to them affects all three.
 */
#include "engine/ui/Controls.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr Color kPressedTint{185, 185, 185};
constexpr float kTitleMargin = 10;

/// The left or right `share` of a rectangle.
Rect partOf(const Rect& whole, float share, bool fromRight) {
    const float width = whole.size.width * share;
    return {fromRight ? whole.maxX() - width : whole.minX(), whole.minY(), width, whole.size.height};
}

}  // namespace

void PictureWidget::setContentSize(Size size) {
    // From here on fitTo leaves the size alone. fitTo itself calls the Widget version, because
    // going through this override would fix the size at the first load.
    sizeFixed_ = true;
    Widget::setContentSize(size);
}

void PictureWidget::setSliced(std::optional<Insets> insets) {
    sliced_ = true;
    insets_ = insets;
}

void PictureWidget::fitTo(const SpriteFrame& picture) {
    if (!sizeFixed_ && picture) Widget::setContentSize(picture.size);
}

void PictureWidget::drawPicture(Canvas& canvas, const SpriteFrame& picture, const Rect& target, Color tint) const {
    if (sliced_) {
        // Without insets the thirds are worked out from the picture passed in, so each face of a
        // button gets cuts that match its own size. Flips apply only to the unsliced branch.
        canvas.drawNineSlice(picture, insets_.value_or(thirdsOf(picture.size)), target, tint);
    } else {
        canvas.drawFrame(picture, target, tint, flipX_, flipY_);
    }
}

ImageView* ImageView::create(std::string_view file) {
    auto* image = make<ImageView>();
    image->loadTexture(file);
    return image;
}

void ImageView::loadTexture(std::string_view file) {
    setFrame(SpriteFrame::fromFile(file));
    file_ = file;
}

void ImageView::setFrame(SpriteFrame frame) {
    picture_ = std::move(frame);
    // A crop is in pixels of the old picture, so it has to be set again after each load.
    crop_.reset();
    fitTo(picture_);
}

void ImageView::draw(Canvas& canvas) {
    if (!picture_) return;
    if (!crop_) return drawPicture(canvas, picture_, getLocalBounds(), getColor());

    // The crop counts from the picture's own corner, so it is shifted by where the picture sits in
    // its texture, then trimmed to the picture's edges.
    const Rect source = Rect(picture_.rect.origin + crop_->origin, crop_->size).intersected(picture_.rect);
    // Keeps the scale of the whole picture. A 100 x 50 picture shown at 200 x 100 is doubled, so a
    // 30 x 20 crop is drawn at 60 x 40; with an anchor of (0.5, 0.5) its corner lies at (-30,
    // -20).
    const Size size(source.size.width * getContentSize().width / picture_.size.width,
                    source.size.height * getContentSize().height / picture_.size.height);
    const Vec2 corner(-getAnchorPoint().x * size.width, -getAnchorPoint().y * size.height);
    drawPicture(canvas, {picture_.texture, source, {}, source.size}, {corner, size}, getColor());
}

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    auto* button = make<Button>();
    button->loadTextures(normal, pressed, disabled);
    return button;
}

Button::Button() {
    setTouchEnabled(true);
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(std::string_view file) {
    normalFile_ = file;
    normal_ = SpriteFrame::fromFile(file);
    // Only the normal face decides the button's size; the other faces are stretched to it.
    fitTo(normal_);
}

void Button::loadTexturePressed(std::string_view file) {
    pressed_ = SpriteFrame::fromFile(file);
}

void Button::loadTextureDisabled(std::string_view file) {
    disabled_ = SpriteFrame::fromFile(file);
}

void Button::setTitleText(std::string_view text) {
    title_ = text;
    // Marks the layout as stale. The room computed in draw is never below 0, so -1 always differs
    // and forces a new layout. Every setter that affects the text's shape must do this; a plain
    // colour change need not, as the colour is passed when drawing.
    titleRoom_ = -1;
}

void Button::setTitleStyle(TextStyle style) {
    titleStyle_ = std::move(style);
    titleRoom_ = -1;
}

void Button::setTitleOutline(Color color, float width) {
    titleStyle_.outline = color;
    titleStyle_.outlineWidth = width;
    titleRoom_ = -1;
}

void Button::setTitleFontName(std::string_view font) {
    titleStyle_.font = font;
    titleRoom_ = -1;
}

void Button::setTitleFontSize(float size) {
    titleStyle_.fontSize = size;
    titleRoom_ = -1;
}

void Button::drawFace(Canvas& canvas) {
    if (!isBright()) {
        // Grey stands in for a missing disabled picture. A grey state that is already on stays on,
        // and the old state is put back so that the title and later drawing are unaffected.
        const bool wasGrey = std::exchange(canvas.state().grey, canvas.state().grey || !disabled_);
        drawPicture(canvas, disabled_ ? disabled_ : normal_, getLocalBounds(), getColor());
        canvas.state().grey = wasGrey;
    } else if (isHighlighted() && !pressed_) {
        drawPicture(canvas, normal_, getLocalBounds(), getColor() * kPressedTint);
    } else {
        drawPicture(canvas, isHighlighted() ? pressed_ : normal_, getLocalBounds(), getColor());
    }
}

void Button::draw(Canvas& canvas) {
    drawFace(canvas);
    if (title_.empty()) return;

    const float room = std::max(0.0f, getContentSize().width - 2 * kTitleMargin);
    // Lays out again only after a change of title, style or button width. A width of 120 leaves a
    // room of 100. Alignment and maximum width are overwritten here, so those given in
    // setTitleStyle have no effect.
    if (std::exchange(titleRoom_, room) != room) {
        titleStyle_.align = Align::Center;
        titleStyle_.maxWidth = room;
        titleBlock_.set(title_, titleStyle_);
    }
    const Vec2 corner = getLocalBounds().centre() - titleBlock_.getSize().centre();
    titleBlock_.draw(canvas, corner, titleStyle_.color, titleStyle_.outline);
}

Rect Button::getTitleBounds() const {
    if (title_.empty()) return {};
    TextStyle style = titleStyle_;
    style.align = Align::Center;
    style.maxWidth = std::max(0.0f, getContentSize().width - 2 * kTitleMargin);
    // Measures with a block of its own, because titleBlock_ is only brought up to date by draw.
    // The alignment and width must match those used there, or the bounds drift from what is shown.
    TextBlock block;
    block.set(title_, style);
    const Size size = block.getSize();
    return {getLocalBounds().centre() - size.centre(), size};
}

LoadingBar* LoadingBar::create(std::string_view file) {
    auto* bar = make<LoadingBar>();
    bar->loadTexture(file);
    return bar;
}

void LoadingBar::loadTexture(std::string_view file) {
    picture_ = SpriteFrame::fromFile(file);
    fitTo(picture_);
}

void LoadingBar::setPercent(int percent) {
    if (percent >= 0 && percent <= 100) percent_ = percent;
}

void LoadingBar::draw(Canvas& canvas) {
    const float share = static_cast<float>(percent_) / 100;
    const bool fromRight = direction_ == Direction::FromRight;
    // An unsliced bar crops the picture by the same share as the target, so it is uncovered rather
    // than squeezed. A sliced bar keeps the whole picture and narrows only the target, which
    // leaves its corners intact.
    const Rect source = isSliced() ? picture_.rect : partOf(picture_.rect, share, fromRight);
    drawPicture(canvas, {picture_.texture, source, {}, source.size}, partOf(getLocalBounds(), share, fromRight),
                getColor());
}

Slider* Slider::create(std::string_view track, std::string_view progress, std::string_view thumb) {
    auto* slider = make<Slider>();
    slider->track_ = SpriteFrame::fromFile(track);
    slider->progress_ = SpriteFrame::fromFile(progress);
    slider->thumb_ = SpriteFrame::fromFile(thumb);
    slider->fitTo(slider->track_);
    slider->setTouchEnabled(true);
    return slider;
}

void Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    // A maximum below the minimum collapses the range to one value, which keeps the bounds valid
    // for std::clamp.
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, minimum_, maximum_);
    // Calls a copy, so the callback may replace itself through onValueChanged without destroying
    // the function that is running. It fires even when the value is unchanged.
    if (const auto changed = changed_) changed(value_);
}

Rect Slider::getLocalBounds() const {
    const Rect track = Widget::getLocalBounds();
    // Adds half a thumb at either end: a 200 x 10 track with a 30 x 40 thumb gives 230 x 40 around
    // the same centre. Code that needs the track alone asks Widget::getLocalBounds.
    const Size reach(track.size.width + thumb_.size.width, std::max(track.size.height, thumb_.size.height));
    return {track.centre() - reach.centre(), reach};
}

void Slider::trackTouch(TouchEvent event, const Touch& touch) {
    const Rect track = Widget::getLocalBounds();
    if ((event == TouchEvent::Pressed || event == TouchEvent::Moved) && !track.size.empty()) {
        // On a 200 wide track with the range 0 to 100, a touch 50 from the left edge gives 25. A
        // touch beyond an end extrapolates, and setValue clamps it.
        setValue(
            std::lerp(minimum_, maximum_, (convertToNodeSpace(touch.location).x - track.minX()) / track.size.width));
    }
    Widget::trackTouch(event, touch);
}

void Slider::draw(Canvas& canvas) {
    const Rect track = Widget::getLocalBounds();
    // A range of zero length counts as empty, which avoids a division by zero.
    const Rect filled = partOf(track, maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0, false);
    drawPicture(canvas, track_, track, getColor());
    drawPicture(canvas, progress_, filled, getColor());
    canvas.drawFrame(thumb_, {Vec2(filled.maxX(), track.centre().y) - thumb_.size.centre(), thumb_.size}, getColor());
}

Panel* Panel::create(Size size) {
    auto* panel = make<Panel>();
    panel->setContentSize(size);
    return panel;
}

Panel::Panel() {
    setAnchorPoint({0, 0});
}

void Panel::setBackground(std::string_view file) {
    background_ = SpriteFrame::fromFile(file);
    // The picture gives its size only to a panel without one. This also fixes the size, so a later
    // background is stretched to it.
    if (getContentSize() == Size()) setContentSize(background_.size);
}

void Panel::setFlow(Flow flow, float gap) {
    flow_ = flow;
    gap_ = gap;
}

void Panel::sortAllChildren() {
    Widget::sortAllChildren();
    if (flow_ != Flow::None) lineUp(getWidgets(), {getLocalBounds().minX(), getLocalBounds().maxY()}, flow_, gap_);
}

void Panel::lineUp(const std::vector<Widget*>& widgets, Vec2 topLeft, Flow flow, float gap) {
    for (Widget* widget : widgets) {
        const Rect box = widget->getBoundingBox();
        // Moves the widget by the distance between its box's top left corner and the pen, so
        // neither anchor nor earlier position matters, and repeating the pass changes nothing. In
        // a vertical flow with a gap of 10, a box 40 high at a top of 300 puts the next top at
        // 250.
        widget->setPosition(widget->getPosition() + topLeft - Vec2(box.minX(), box.maxY()));
        topLeft += flow == Flow::Vertical ? Vec2(0, -box.size.height - gap) : Vec2(box.size.width + gap, 0);
    }
}

void Panel::draw(Canvas& canvas) {
    canvas.fillRect(getLocalBounds(), fill_);
    drawPicture(canvas, background_, getLocalBounds(), getColor());
}

void Panel::drawWithChildren(Canvas& canvas) {
    if (!clipping_) return Widget::drawWithChildren(canvas);
    // The panel's own fill and picture are clipped along with the children. clipsAt tests the same
    // rectangle, so the two have to change together.
    canvas.clipToRect(getLocalBounds(), [&] { Widget::drawWithChildren(canvas); });
}

bool Panel::clipsAt(Vec2 local) const {
    return clipping_ && !getLocalBounds().contains(local);
}

}  // namespace engine
