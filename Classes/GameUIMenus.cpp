// The screen host's screens that building menus open.

#include "GameUI.h"
#include "util/NotBuiltYet.h"

