/*
 * Turns the entries of pictures.json into plan steps that paint and write images. The constructor
 * gathers the single pictures of all sources in recipes_ and then plans a step for each, while a
 * sheet is planned as soon as its entry is met. Layouts add pictures later through pathOf, which
 * looks in the same catalogue first. Painting waits until a planned step runs.
 */
#include "pack/ui/Pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "pack/core/Sheet.h"
#include "pack/ui/Painter.h"

namespace pack {

namespace {

constexpr const char* kLayoutPictureFolder = "wbk/ui/drawn/";

/// The files that a key names: "a, b" gives a.png and b.png.
std::vector<std::string> fileNames(const std::string& key) {
    // Blanks after a comma are skipped, but one before a comma stays part of the name. An empty
    // key gives no names.
    std::vector<std::string> names;
    std::istringstream in(key);
    for (std::string name; std::getline(in >> std::ws, name, ',');) {
        names.push_back(isPictureFile(name) ? name : name + ".png");
    }
    return names;
}

/// A readable file name that differs for different recipes.
std::string fileNameFor(const std::string& recipe) {
    // The stem is only for reading. Recipes that share their first 32 characters, or differ there
    // only in punctuation, get the same stem, and the hash of the whole string tells them apart.
    std::string stem = recipe.substr(0, 32);
    std::replace_if(
        stem.begin(), stem.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return fmt::format("{}_{:08x}.png", stem, static_cast<uint32_t>(std::hash<std::string>{}(recipe)));
}

}  // namespace

bool isPictureFile(std::string_view name) {
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".pvr.ccz");
}

Pictures::Pictures(Plan& plan, const Theme& theme) : plan_(plan), theme_(theme), drawings_(plan, theme) {
    for (const auto& file : plan.sources("*/pictures.json")) {
        plan.attempt([&] { collect(Json::load(file), "", recipes_); });
    }
    for (const auto& entry : recipes_) plan.attempt([&] { planPicture(entry.first, entry.second); });
}

void Pictures::collect(const Json& entries, const std::string& folder, Catalogue& into) {
    for (const auto& [key, value] : entries.members()) {
        if (key.ends_with('/')) {
            collect(value, folder + key, into);
        } else if (key.ends_with(".plist")) {
            // A sheet goes straight to the plan and never into `into`.
            planSheet(folder + key, value);
        } else if (value.isString()) {
            for (const std::string& name : fileNames(key)) into.add(folder + name, value, plan_);
        } else {
            // With "each": {"c": ["red", "blue"]}, the key "btn_{c}" gives btn_red.png and
            // btn_blue.png. The key is filled in before it is split at commas, so a variable may
            // itself hold several names.
            for (const Scope& round : rounds(value["each"], Scope(theme_.lists.begin(), theme_.lists.end()))) {
                for (const std::string& name : fileNames(interpolate(key, round, value))) {
                    into.add(folder + name, substitute(value["draw"], round), plan_);
                }
            }
        }
    }
}

void Pictures::planPicture(const std::string& path, const Json& line) {
    const Recipe recipe = parseRecipe(line, theme_, drawings_);
    // The step holds its own copies of the path and the recipe, as both locals are gone once this
    // returns.
    plan_.add(line.where(), path + recipe.fingerprint(), [=](Output& out) { out.write(path, paint(recipe)); });
}

void Pictures::planSheet(const std::string& plistPath, const Json& sheet) {
    std::filesystem::path picture = std::filesystem::path(plistPath).replace_extension(".png");
    // Only the file name is replaced, so the picture stays beside its plist: ui/a.plist goes with
    // ui/a.png, or with ui/b.png if "picture" is "b.png".
    picture.replace_filename(sheet.string("picture", picture.filename()));

    // A catalogue of its own, since frame names are no packaged paths and must not mix with
    // recipes_.
    Catalogue lines;
    collect(sheet["frames"], "", lines);
    std::map<std::string, Recipe> frames;
    std::string inputs = plistPath + picture.string();
    for (const auto& [name, line] : lines) {
        frames[name] = parseRecipe(line, theme_, drawings_);
        inputs += name + frames[name].fingerprint();
    }

    plan_.add(sheet.where(), inputs, [=](Output& out) {
        Sheet packed;
        for (const auto& [name, recipe] : frames) packed.add(name, paint(recipe));
        packed.write(out, picture, plistPath);
    });
}

std::string Pictures::pathOf(const Json& recipe) {
    const std::string path = kLayoutPictureFolder + fileNameFor(recipe.string());
    if (!recipes_.find(path)) {
        // Planned before it is remembered, so a recipe that cannot be parsed is not taken for a
        // planned one at the next call.
        planPicture(path, recipe);
        recipes_.add(path, recipe, plan_);
    }
    return path;
}

std::optional<Size> Pictures::sizeOf(const std::string& path) const {
    const Json* recipe = recipes_.find(path);
    return recipe ? statedSize(recipe->string()) : std::nullopt;
}

}  // namespace pack
