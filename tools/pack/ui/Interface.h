#pragma once

#include <map>

#include "pack/core/Plan.h"

namespace pack {

/// Plans the text table, the fonts, the drawn pictures and the layouts of all features.
/// `otherTexts`, by id, join those of the texts.json files.
void planInterface(Plan& plan, const std::map<std::string, std::string>& otherTexts);

}  // namespace pack
