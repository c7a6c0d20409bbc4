/*
 * Reads the art declarations and effect texts and plans the files to be made of them. Definitions
 * go into a library, and what the library does not take is kept as a product whose first word
 * picks its writer. Reading is finished before planning begins, so a product may use a definition
 * from a later file. The planned tasks share ownership of the library and carry their own copy of
 * the line. Effects are merged across sources first, and the animation table is put together from
 * the products' rows.
 */
#include "pack/art/Art.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "pack/art/Effect.h"
#include "pack/art/Picture.h"
#include "pack/art/Rig.h"
#include "pack/art/TileMap.h"
#include "pack/core/Files.h"
#include "pack/core/Sheet.h"

namespace pack {

namespace {

using art::Library;
using art::Line;
using SharedLibrary = std::shared_ptr<const Library>;

void writeTileMap(Output& out, const Library& library, const Line& line) {
    out.write(line.word(0), art::tmxOf(library, line));
}

/// "sheets FOLDER ENDING NAME...": sheets that the game registers beside an armature whose own sheet has every frame.
void writeEmptySheets(Output& out, const Library&, const Line& line) {
    // Words 0 and 1 are the folder and the ending, so the names start at 2.
    for (size_t i = 2; i < line.words.size(); ++i) {
        const std::string stem = line.word(0) + '/' + line.words[i];
        Sheet().write(out, stem + line.word(1), stem + ".plist");
    }
}

/// "particles PATH PICTURE", with the keys of the property list as the options of the lines below it.
void writeParticles(Output& out, const Library&, const Line& line) {
    pugi::xml_document document;
    pugi::xml_node entries = document.append_child("plist").append_child("dict");
    const auto add = [&](const std::string& key, const char* type, const std::string& value) {
        entries.append_child("key").text() = key.c_str();
        entries.append_child(type).text() = value.c_str();
    };
    add("textureFileName", "string", line.word(1));
    for (const Line& child : line.children) {
        // The values are written as they stand in the source, without being worked out as
        // formulas.
        for (const auto& [key, value] : child.options) add(key, "real", value);
    }
    std::ostringstream text;
    document.save(text, " ");
    out.write(line.word(0), text.str());
}

/// "table PATH TITLE:TYPE...". Each line below it is a row for every `i` from `from` to `to`: a formula for an "int"
/// column, and otherwise a text in which '#' stands for `i`.
void writeTable(Output& out, const Library&, const Line& line) {
    std::vector<Json> titles, types;
    for (size_t i = 1; i < line.words.size(); ++i) {
        const std::vector<std::string> column = art::split(line.words[i], ':');
        titles.emplace_back(column.front());
        // A column without a colon holds integers: "cost" is of type "int", while "name:string" is
        // of type "string".
        types.emplace_back(column.size() > 1 ? column.back() : "int");
    }
    // Titles and types are the first two rows of the table, and the data follows.
    Json table = Json::array({Json::array(titles), Json::array(types)});
    for (const Line& rows : line.children) {
        const int first = static_cast<int>(rows.number("from", {}, 0));
        // `to` falls back to `first`, so a line without it gives one row. From 1 to 3 gives three
        // rows, the last included.
        for (int i = first; i <= rows.number("to", {}, first); ++i) {
            Json row = Json::array();
            for (size_t column = 0; column < types.size(); ++column) {
                const std::string& cell = rows.word(column);
                // Formulas are rounded down, so 4.5 is written as 4. Any type other than "int" is
                // treated as text.
                row.push(types[column].string() == "int" ? Json(std::floor(rows.values(cell, {{"i", i}}, 1).front()))
                                                         : Json(art::replaced(cell, '#', std::to_string(i))));
            }
            table.push(std::move(row));
        }
    }
    out.write(line.word(0), table.dump());
}

// The first word of a declaration selects its writer. The shared signature lets planProduct treat
// them alike, even those that ignore the library.
const std::map<std::string, void (*)(Output&, const Library&, const Line&)> kWriters = {
    {"armature", art::writeArmatures}, {"picture", art::writePictures}, {"tmx", writeTileMap},
    {"sheets", writeEmptySheets},      {"particles", writeParticles},   {"table", writeTable},
};

void planProduct(Plan& plan, const SharedLibrary& library, const Line& line) {
    const auto writer = kWriters.find(line.kind);
    // An unknown word is refused while planning, before a task is added for it.
    if (writer == kWriters.end()) line.fail("\"" + line.kind + "\" starts no declaration");
    // The task captures the shared pointer and a copy of the line, so it does not depend on the
    // locals of planArt.
    plan.add(line.where, library->inputsOf(line),
             [library, line, write = writer->second](Output& out) { write(out, *library, line); });
}

void planAnimationTable(Plan& plan, const Library& library, const std::vector<Line>& products) {
    Json table =
        Json::array({Json::array({"id", "type", "model", "files", "state", "variants", "probabilities", "directions"}),
                     Json::array({"int", "int", "string", "string", "string", "int", "string", "int"})});
    const Line* first = nullptr;
    for (const Line& line : products) {
        for (Json& row : art::animationRows(library, line)) {
            table.push(std::move(row));
            // The table comes from many lines, and the first one that gave a row stands for its
            // origin.
            if (!first) first = &line;
        }
    }
    // Without any row there is no table file, rather than one with only the headings.
    if (first) plan.addFile(first->where, "Data/Animations.json", table.dump());
}

/// Several features may add movements to one effect file. They follow each other in the order of the features' names.
void planEffects(Plan& plan, const SharedLibrary& library) {
    std::map<std::string, Line> files;
    // The first movement of a name wins. A second one, in whichever source, only causes a warning
    // that says where the first is, and its text is not parsed. The file's own place becomes that
    // of the movement added last.
    const auto addMovement = [&](Line& file, const std::string& name, const Json& text) {
        const auto known = std::find_if(file.children.begin(), file.children.end(),
                                        [&](const Line& movement) { return movement.word(0) == name; });
        if (known != file.children.end()) return plan.warn(text.where() + ": " + name + " is also at " + known->where);
        file.children.push_back(art::parseEffect(name, text));
        file.where = text.where();
    };
    for (const auto& source : plan.sources("*/effects.json")) {
        plan.attempt([&] {
            const Json declared = Json::load(source);
            for (const auto& [stem, movements] : declared.members()) {
                // The sources add to one shared map, so two that name the same stem fill the same
                // file.
                for (const auto& [name, text] : movements.members()) addMovement(files[stem], name, text);
            }
        });
    }
    for (const auto& entry : files) {
        // The assembled line does not hold the stem, so it is put in front of the inputs.
        plan.add(entry.second.where, entry.first + library->inputsOf(entry.second),
                 [library, entry](Output& out) { art::writeEffectFile(out, *library, entry.first, entry.second); });
    }
}

}  // namespace

void planArt(Plan& plan) {
    const auto library = std::make_shared<Library>();
    std::vector<Line> products;
    for (const auto& source : plan.sources("*/*.art")) {
        plan.attempt([&] {
            for (Line& line : Line::parseFile(readFile(source), source.string())) {
                // A line is moved away only after the library has declined it.
                if (!library->define(line)) products.push_back(std::move(line));
            }
        });
    }
    // Each product has its own attempt, so a bad declaration does not keep the others from being
    // planned.
    for (const Line& line : products) plan.attempt([&] { planProduct(plan, library, line); });
    planEffects(plan, library);
    planAnimationTable(plan, *library, products);
}

}  // namespace pack
