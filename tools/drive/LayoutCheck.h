#pragma once

#include <string>
#include <vector>

namespace drive {

/// Looks at what the scene draws now, quad by quad, as the player would, and names each defect with its screen and
/// widgets: a raw text id; two texts of one screen whose glyphs meet; a text of the frontmost screens that something
/// drawn later covers; a text that runs past its own box, its button, or the picture, panel or cell that holds it; a
/// widget of the frontmost screens partly outside the window; and a control of theirs that something drawn later hides.
///
/// The frontmost screens are the last one that swallows every touch, with what lies in it or is drawn after it; the
/// whole scene when no screen does. An overlay, a layer over them that takes no touch, covers them too, unless what it
/// draws there is put up for a moment and goes by itself; its texts never print on theirs. Only what is drawn counts:
/// hidden and fully transparent nodes and what a clip cuts away do not, and a cover must be mostly opaque where it
/// lies. A widget's layout names the widgets that it overlaps on purpose (`overlaps`, which also covers its
/// descendants, and "window" for the window's edge); no mark lets the glyphs of two texts meet.
std::vector<std::string> checkLayout();

}  // namespace drive
