#pragma once

#include <string_view>
#include <vector>

#include "ui/Layout.h"

/// Paints progress bars out of picture slices over a named placeholder of a layout.
///
/// Set the layout and the measures, then call a style. The pieces are added to the placeholder's parent, on top of
/// those of earlier calls until `clear` is called. A maximum of 0 is reported, and the pieces that depend on it are
/// left out.
class LoadingBarWidget : public engine::Node {
public:
    static LoadingBarWidget* create() { return engine::make<LoadingBarWidget>(); }

    Layout getLayerUI() const { return layerUI_; }
    void setLayerUI(Layout layout) { layerUI_ = std::move(layout); }
    /// The width that a full fill covers.
    int getBarWidth() const { return barWidth_; }
    void setBarWidth(int width) { barWidth_ = width; }
    int getBarHeight() const { return barHeight_; }
    void setBarHeight(int height) { barHeight_ = height; }
    /// Where the end cap begins inside a fill's picture.
    int getSmallbarWidth() const { return capOffset_; }
    void setSmallbarWidth(int offset) { capOffset_ = offset; }
    /// The width of the end cap.
    int getCutWidth() const { return capWidth_; }
    void setCutWidth(int width) { capWidth_ = width; }

    /// Removes every piece painted so far.
    void clear();

    // A value with a bonus part, written "value + bonus".
    void setRedLoadingBar(std::string_view name, int value, int withBonus, int maximum);
    void setBlueLoadingBar(std::string_view name, int value, int withBonus, int maximum);
    void setGreenLoadingBar(std::string_view name, int value, int withBonus, int maximum);

    // Bars with figures.
    void setBrownLoadingBar(std::string_view name, int value, int maximum, int gain, int loss);
    void setSmallBlueLoadingBar(std::string_view name, int value, int maximum);
    void setSmallGreenLoadingBar(std::string_view name, int value, int maximum);
    void setShopBrownLoadingBar(std::string_view name, int number);
    void addNumbers(std::string_view name, int number);
    void setRedMainLoadingBar(std::string_view name, int value, int maximum);
    void setBlueMainLoadingBar(std::string_view name, int value, int maximum);
    void setGreenMainLoadingBar(std::string_view name, int value, int maximum);
    void setRadLongLoadingBar(std::string_view name, int value, int maximum);

    // Plain bars.
    void setBlueTimeLoadingBar(std::string_view name, int value, int maximum);
    void setTimerLoadingBar(std::string_view name, int value, int maximum);
    void setItemTimerLoadingBar(std::string_view name, int value, int maximum);
    void setHPLoadingBar(std::string_view name, int value, int maximum);
    void setLoadingBar(std::string_view name, int value, int maximum);
    void setInfoLoadingBar(std::string_view name, int value, int maximum);
    void setSearchLoadingBar(std::string_view name, int value, int maximum);
    void setviewLoadingBar(std::string_view name, int value, int maximum);
    void setCommanderLoadingBar(std::string_view name, int value, int maximum);
    /// Measures the placeholder and paints nothing.
    void setHeadLoadingBar(std::string_view name, int value, int maximum);
    void setPalyerLoadingBar(std::string_view name, int value, int maximum);
    void setMainLoadingBar(std::string_view name, int value, int maximum);

    // The present value, and in another colour what an upgrade adds.
    void setLoadingBar(std::string_view name, int current, int next, int maximum);
    void setUpgradeLoadingBar(std::string_view name, int current, int next, int maximum);

private:
    /// A raised fill lies lower in its background, and is never narrower than the cap.
    enum class Form { Plain, Raised };
    enum class Slot { Left, Middle, Right, Sign, Last };

    void measure(std::string_view name);
    /// The pictures of a bar whose value and bonus are shown one over the other.
    struct BonusPictures {
        std::string_view back;
        std::string_view bonusFill;
        std::string_view valueFill;
    };

    void paintBonusBar(std::string_view name, const BonusPictures& pictures, int value, int withBonus, int maximum);
    void paintBar(std::string_view name, std::string_view back, std::string_view fill, int value, int maximum,
                  bool capped);

    void addBackground(std::string_view picture);
    void addMiddleFill(std::string_view picture, int value, int maximum);
    void addTopFill(Form form, std::string_view picture, int value, int maximum);
    void addRightCap(Form form, std::string_view picture, int value, int maximum);
    void addGain(Form form, int current, int next, int maximum);
    void addLabel(Slot slot, std::string_view text);
    void addNumber(Slot slot, int number);
    /// A part of a picture, `x` pixels from the placeholder's left edge.
    void addSlice(Form form, std::string_view picture, int sourceX, int width, int x);
    engine::ImageView* addPicture(std::string_view picture, engine::Vec2 anchor, engine::Vec2 position);
    void addPiece(engine::Widget* piece);

    int widthOf(int value, int maximum) const;
    int gainFillX(Form form, int currentWidth) const;
    int gainCapX(Form form, int current, int next, int maximum) const;

    Layout layerUI_;
    int barWidth_ = 0;
    int barHeight_ = 0;
    int capOffset_ = 0;
    int capWidth_ = 0;
    /// Of the placeholder that was measured last.
    int totalWidth_ = 0;
    engine::Vec2 centre_;
    engine::Weak<engine::Node> canvas_;
    std::vector<engine::Weak<engine::Widget>> pieces_;
};
