#pragma once

class Building;

/// Asks the base HUD for the star-stone packs, which opens the treasure store, and then closes the menu of the Doctor
/// building that opened the workshop, when a building did.
void openStarStoneStore(Building* doctor);
