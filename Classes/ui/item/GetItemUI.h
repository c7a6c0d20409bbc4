#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/BaseUI.h"

struct GetItemData;

/// Shows one set of gains in a row under a chest. The caller binds the close button and removes the popup.
class GetItemUI : public BaseUI {
public:
    static GetItemUI* create() { return engine::make<GetItemUI>(); }
    bool init() override;

    /// With `adapt` the popup scales itself to the window over a dim backdrop; else it takes its parent's scale.
    void initData(bool adapt, bool experienceTitle);
    void addItem(const std::vector<GetItemData>& lines);
    void setCloseButton(std::function<void()> close);
    engine::Widget* getCloseButton() const;

    /// The width of the row last laid out.
    float getRowWidth() const { return rowWidth_; }

private:
    /// A dark plate behind the words of line `index`, which cover `words` of its background.
    static void addPlate(engine::Node& background, engine::Rect words, size_t index);

    Layout layout_;
    float rowWidth_ = 0;
};

/// The icon scale of a reward line's kind, which both reward popups use.
float rewardIconScale(const GetItemData& line);
/// What a reward line gives, by name: its item's, or its currency's by the picture it carries; empty when unknown.
std::string rewardName(const GetItemData& line);
