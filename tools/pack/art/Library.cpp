/*
 * Stores what the art sources define and resolves names for the lines that use them. Definitions
 * have to be taken in before a lookup, which otherwise fails at the line that asked. A scope is
 * passed by value and comes back changed, so what a line sets reaches only those to whom its
 * caller hands the result. The text of a line's inputs is gathered by following names through the
 * same tables.
 */
#include "pack/art/Library.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace pack::art {

namespace {

const std::set<std::string> kNamedKinds = {"model", "rig", "recipe", "drawing", "map", "scenery"};

std::vector<std::string> namesIn(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return !std::isalnum(c) && c != '_'; }, ' ');
    return split(text, ' ');
}

}  // namespace

bool Library::define(const Line& line) {
    if (line.kind == "colors") {
        palette_.insert(line.options.begin(), line.options.end());
    } else if (line.kind == "variables") {
        for (const auto& [name, formula] : line.options) variables_[name] = line.number(name, variables_, 0);
    } else if (kNamedKinds.contains(line.kind)) {
        // A name may be shared by different kinds, such as a model and a recipe, but not by two
        // definitions of one kind.
        for (auto [known, end] = definitions_.equal_range(line.word(0)); known != end; ++known) {
            if (known->second.kind == line.kind) line.fail("already defined at " + known->second.where);
        }
        definitions_.emplace(line.word(0), line);
    } else {
        return false;
    }
    return true;
}

// The reference points into the multimap, whose entries stay in place when others are added.
const Line& Library::get(const std::string& kind, const std::string& name, const Line& user) const {
    for (auto [known, end] = definitions_.equal_range(name); known != end; ++known) {
        if (known->second.kind == kind) return known->second;
    }
    user.fail(fmt::format("there is no {} \"{}\"", kind, name));
}

Color Library::color(const std::string& name, const Scope& scope, const Line& user) const {
    if (const auto choices = split(name, '/'); choices.size() > 1) {
        // Choices count from 1 and fractions are cut off: for "a/b/c", look = 2.7 picks b, 0 picks
        // a and 5 picks c.
        const size_t look = std::clamp<size_t>(static_cast<size_t>(scope["look"]), 1, choices.size());
        return color(choices[look - 1], scope, user);
    }
    if (name == "paint") return scope.paint;
    if (name == "light") return scope.light;
    // A palette entry may itself name another colour or a choice, hence the recursion.
    if (const auto entry = palette_.find(name); entry != palette_.end()) return color(entry->second, scope, user);
    if (const auto literal = Color::parse(name)) return *literal;
    user.fail(fmt::format("there is no colour \"{}\"", name));
}

// Options take effect in the order written, and later ones see earlier ones: "look=2 paint=a/b"
// paints with b, while "paint=a/b look=2" still chooses by the inherited look. A key that is no
// known variable is passed over, as it may be an option of the line itself.
Scope Library::applied(const Line& line, Scope scope) const {
    for (const auto& [key, value] : line.options) {
        if (key == "paint") {
            scope.paint = color(value, scope, line);
        } else if (key == "light") {
            scope.light = color(value, scope, line);
        } else if (key == "text") {
            scope.text = bakedText(value, line);
        } else if (const auto variable = scope.variables.find(key); variable != scope.variables.end()) {
            variable->second = line.number(key, scope.variables, 0);
        }
    }
    return scope;
}

std::string Library::inputsOf(const Line& line) const {
    std::set<const Line*> seen;
    std::string text;
    collect(line, seen, text);
    return text;
}

// Every word that matches a name counts as a use, whatever its role in the line, so the result may
// hold too much.
void Library::collect(const Line& line, std::set<const Line*>& seen, std::string& text) const {
    text += line.text + '\n';
    for (const std::string& name : namesIn(line.text)) {
        if (const auto entry = palette_.find(name); entry != palette_.end()) {
            collect(Line::parse(entry->second, line.where), seen, text);
        }
        if (const auto entry = variables_.find(name); entry != variables_.end()) text += std::to_string(entry->second);
        for (auto [known, end] = definitions_.equal_range(name); known != end; ++known) {
            // Each definition is followed once, which also ends the recursion when definitions
            // name each other.
            if (seen.insert(&known->second).second) collect(known->second, seen, text);
        }
    }
    for (const Line& child : line.children) collect(child, seen, text);
    // Marks the end of the children, so that moving a line to another level changes the text.
    text += ';';
}

}  // namespace pack::art
