#pragma once

#include "engine/core/Object.h"

/// The base of the factories that make map objects.
class TileFactory : public engine::Object {};
