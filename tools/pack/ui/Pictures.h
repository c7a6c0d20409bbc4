#pragma once

#include <optional>

#include "pack/ui/Recipe.h"

namespace pack {

/// Plans the pictures and sheets of all features' pictures.json, and those that layouts describe in place.
class Pictures {
public:
    Pictures(Plan& plan, const Theme& theme);

    /// The packaged path of a picture with this recipe, which is planned on first use.
    std::string pathOf(const Json& recipe);

    /// The size of a planned picture.
    std::optional<Size> sizeOf(const std::string& path) const;

private:
    void collect(const Json& entries, const std::string& folder, Catalogue& into);
    void planPicture(const std::string& path, const Json& line);
    void planSheet(const std::string& plistPath, const Json& sheet);

    Plan& plan_;
    const Theme& theme_;
    Drawings drawings_;
    Catalogue recipes_;
};

/// Whether `name` ends like a picture's file.
bool isPictureFile(std::string_view name);

}  // namespace pack
