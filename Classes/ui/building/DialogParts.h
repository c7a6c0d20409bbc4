#pragma once

#include <cstdint>
#include <string_view>

#include "ui/Layout.h"

/// The colours, labels and glows that the building dialogs are put together from.
namespace dialog {

inline constexpr engine::Color kCyan{15, 222, 248};
inline constexpr engine::Color kGreen{77, 195, 20};
inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kWhite{255, 255, 255};

inline constexpr std::string_view kStarStoneIcon = "wbk/ui/common/ui_icon_starstone.png";
inline constexpr std::string_view kGasIcon = "wbk/ui/common/ui_icon_wasi.png";
inline constexpr std::string_view kWorkerIcon = "wbk/ui/common/ui_icon_worker_s.png";

/// Of the figures in a panel's value rows, and of whatever stands among them.
inline constexpr float kRowFontSize = 20;

/// Of the glow on a popup's OK button.
inline constexpr float kPopupGlowScale = 0.8f;

/// A finished text in the text font.
engine::Label* textLabel(std::string_view content, float fontSize, engine::Color color = kWhite);
engine::Label* numberLabel(std::string_view figures, float fontSize, engine::Color color = kWhite);
engine::Label* numberLabel(int64_t number, float fontSize, engine::Color color = kWhite);

/// Red when the player has fewer star stones than that, else cyan.
engine::Color starPriceColor(int64_t price);

/// Adds nodes side by side to a host, outwards from its origin. Widths count in whole pixels.
class Line {
public:
    enum class Grows { Rightwards, Leftwards };

    explicit Line(engine::Node* host, Grows direction = Grows::Rightwards) : host_(host), direction_(direction) {}

    Line& add(engine::Node* node, int gapBefore = 0);
    /// A picture, made as tall as a line of text.
    Line& addIcon(std::string_view path, int gapBefore = 0);
    /// How far the line reaches from its host's origin.
    int extent() const { return extent_; }

private:
    engine::Node* host_;
    Grows direction_;
    int extent_ = 0;
};

/// Binds the main button of a dialog, which glows while it waits and flares when it is pressed.
void bindGlowing(const ButtonHandle& button, Sound sound, Layout::TapHandler handler, float glowScale = 1);

}  // namespace dialog
