#pragma once

/// How much larger than their own size the labels, timers and badges that hang over a map are drawn. The HUD is laid
/// out for a 1136 x 640 window and grows with a larger one, while the base's map keeps its scale, so these grow with
/// the HUD and stay as large beside its texts as in that window. A window no larger than that keeps them at their own
/// size.
float worldLabelScale();

/// The same beside a map that is already drawn at `mapScale` because the window is larger.
float worldLabelScaleOver(float mapScale);
