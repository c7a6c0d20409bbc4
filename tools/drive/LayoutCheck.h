#pragma once

#include <string>
#include <vector>

namespace engine {
struct Bitmap;
}

namespace drive {

/// What a look at the frame finds, line by line, each with its screen and widgets.
struct Findings {
    /// What every strict run fails on.
    std::vector<std::string> layout;
    /// What the rules of reading find: a text that does not stand out from what borders it, and a text that something
    /// drawn later partly hides.
    std::vector<std::string> reading;
};

/// Looks at what the scene draws now, quad by quad, as the player would, and names each defect with its screen and
/// widgets: a raw text id; two texts of one screen whose glyphs meet; a text of the frontmost screens that something
/// drawn later covers; a text that runs past its own box, its button, or the picture, panel or cell that holds it; a
/// widget of the frontmost screens partly outside the window; and a control of theirs that something drawn later hides.
///
/// The frontmost screens are the last one that swallows every touch, with what lies in it or is drawn after it; the
/// whole scene when no screen does. An overlay, a layer over them that takes no touch, covers them too, unless what it
/// draws there is put up for a moment and goes by itself; its texts never print on theirs, but two such passing texts
/// may print on each other. Only what is drawn counts: hidden and fully transparent nodes and what a clip cuts away do
/// not, and a cover must be mostly opaque where it lies. A widget's layout names the widgets that it overlaps on
/// purpose (`overlaps`, which also covers its descendants, and "window" for the window's edge); no mark lets the
/// glyphs of two texts meet.
///
/// The rules of reading: a text of any layer of which something opaque drawn later hides a part and leaves a part
/// showing (rows that a scrolling list cuts at its edges aside); and, given the frame as drawn (`frame`, of the
/// window's size, origin top left), a text of the frontmost screens whose fill does not stand out from the pixels
/// that border its strokes by the contrast that WCAG 2 asks (4.5 under 24 pixels, 3 from 24) at 90 % of them. An
/// outline that the text draws is what borders it; what passes over it for a moment counts while it stands.
Findings inspectFrame(const engine::Bitmap* frame);

/// The layout's findings alone, without the frame.
std::vector<std::string> checkLayout();

}  // namespace drive
