#pragma once

#include <map>
#include <set>
#include <string>

#include "pack/art/Line.h"
#include "pack/core/Image.h"

namespace pack::art {

/// What a line inherits from the lines that led to it.
struct Scope {
    Variables variables;
    Color paint = {1, 1, 1};
    Color light = {1, 1, 1};
    std::string text = {};

    double operator[](const std::string& variable) const { return variables.at(variable); }
};

/// The named things of all art sources: colours, variables, models, rigs, recipes, drawings, maps and sceneries.
class Library {
public:
    /// Takes `line` in if it defines something, and tells whether it did.
    bool define(const Line& line);

    /// The definition that `user` asks for.
    const Line& get(const std::string& kind, const std::string& name, const Line& user) const;
    /// `name` is "#rrggbb", a palette name, "paint" or "light"; "a/b/c" chooses by the variable `look`.
    Color color(const std::string& name, const Scope& scope, const Line& user) const;

    Scope rootScope() const { return {variables_}; }
    /// `scope` after those options of `line` that name a variable, `paint`, `light` or `text`.
    Scope applied(const Line& line, Scope scope) const;

    /// The text of `line` and of all that it may use: the inputs of its job.
    std::string inputsOf(const Line& line) const;

private:
    void collect(const Line& line, std::set<const Line*>& seen, std::string& text) const;

    std::multimap<std::string, Line> definitions_;
    std::map<std::string, std::string> palette_;
    Variables variables_ = {{"look", 1}, {"ruin", 0}, {"nodeHeight", 0}, {"i", 0}, {"t", 0}};
};

}  // namespace pack::art
