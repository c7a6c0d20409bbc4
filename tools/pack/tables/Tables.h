#pragma once

#include <map>
#include <string>

#include "pack/core/Plan.h"

namespace pack {

/// Writes the client's tables in Data/ from content/balance, and copies that folder for the stand-in server.
void planTables(Plan& plan);

/// The names and descriptions in content/balance, by text id.
std::map<std::string, std::string> balanceTexts(const Plan& plan);

}  // namespace pack
