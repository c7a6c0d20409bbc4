#pragma once

#include <string>
#include <vector>

#include "pack/core/Json.h"
#include "pack/core/Plan.h"

namespace pack {

/// A cell and the title of its column.
using Cell = Json::Member;
using Row = std::vector<Cell>;

/// Adds Data/`name`.json: a row of titles, a row of column forms, and the rows. There must be at least one.
void addTable(Plan& plan, const std::string& name, const std::vector<Row>& rows);

/// Figures for the columns whose form the client fixes but whose meaning it leaves to us.
struct Figures {
    Row integers;
    Cell real = {"spare", 0.0};
    Cell pair = {"spare", "0;0"};
    Cell range = {"spare", "0;0"};
    Cell list = {"spare", "0"};
};

/// Appends a column for each letter of `forms`: f the real, p the pair, r the range, l the list, and i the next of the
/// integers, or 0 once they have run out.
void appendColumns(Row& row, std::string_view forms, const Figures& figures);

}  // namespace pack
