#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/core/Json.h"

namespace pack {

/// The variables that a template can name.
using Scope = std::map<std::string, Json, std::less<>>;

/// The value of a variable's name or of arithmetic (+ - * / %, brackets; `//` divides and rounds down).
/// Faults are reported at `place`.
Json evaluate(std::string_view expression, const Scope& scope, const Json& place);

/// `text` with every {expression} filled in; {expression:2} pads a number to two digits.
std::string interpolate(std::string_view text, const Scope& scope, const Json& place);

/// `value` with all its strings filled in. A string that is one {expression} and nothing else takes the kind of the
/// result, so that lists and numbers can be passed on.
Json substitute(const Json& value, const Scope& scope);

/// One scope for each round of an "each" object. Its members are lists, or ranges such as "1..5", of equal length, and
/// are walked side by side; `index` counts the rounds from 0.
std::vector<Scope> rounds(const Json& each, const Scope& outer);

/// The words of `text`, split at blanks.
std::vector<std::string> words(const std::string& text);

}  // namespace pack
