#pragma once

#include <functional>

#include "engine/ui/ScrollView.h"

/// Where the arrows of `markMore` stand.
struct MoreMarkPlaces {
    /// From the view's edge to the arrow's near side; a negative gap puts the arrow inside the view, over its edge.
    float gap = 3;
    /// A view that keeps the gap after its last whole row or card inside it names that gap, so that the far arrow
    /// stands as near the rows as the other.
    float trailingGap = 0;
    /// Across the list: from the middle of the view's side, towards its right for a vertical list and its top for a
    /// horizontal one.
    float across = 0;
    /// Of the arrows' pictures; smaller arrows suit a list with little room past its ends.
    float scale = 1;
    /// Which of the list's rows or cards are worth turning to, for a list that also holds filler (the empty cells of a
    /// grid): then an arrow shows only while one of those lies past the view that way, and a tap brings it. Left
    /// empty, every row counts, and a list whose rows are made as they come in sight (a table) runs on as far as it
    /// scrolls.
    std::function<bool(const engine::Node&)> counts;
    /// For a list whose view cuts its rows wherever they fall (rows of unlike heights in a view of a set size), the
    /// colour that lies under the rows: the part of a row that the far edge cuts is covered in it, so that the list
    /// shows its rows whole and ends on the last whole one, above its arrow. Clear, the cut row shows as it falls.
    engine::Color veil = engine::colors::clear;
};

/// Of the arrows above and below a list, which stand in the narrow margins there: as tall as a line of small text.
inline constexpr float kColumnMarkScale = 0.56f;

/// Arrows past the two ends of a list, each shown while the list runs on past its view that way, so that a player sees
/// that more rows or cards follow; a tap on one turns the list on to the first row or card that it cut or hid that
/// way. Beside a horizontal list they are named "MoreBefore" and "MoreAfter", above and below a vertical one
/// "MoreAbove" and "MoreBelow"; a veil over the far edge is named "MoreVeil". They are added to the list's parent,
/// which must hold it already, and follow the list every frame: what it shows, and the size and place of its view; they
/// go when the list goes. Marking a list again replaces its arrows. The list's own scroll callback is left to its
/// screen.
void markMore(engine::ScrollView& list, const MoreMarkPlaces& places = {});
