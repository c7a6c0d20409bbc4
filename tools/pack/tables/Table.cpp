/*
 * Serialises rows of titled cells into the client's table layout and pads rows to a given column
 * pattern.
 */
#include "pack/tables/Table.h"

namespace pack {

// Titles and forms come from the first row alone, so the other rows need the same columns in the
// same order. With no rows, at(0) throws.
void addTable(Plan& plan, const std::string& name, const std::vector<Row>& rows) {
    Json titles = Json::array();
    Json forms = Json::array();
    for (const auto& [title, value] : rows.at(0)) {
        titles.push(title);
        forms.push(value.isString() ? "text" : "number");
    }

    std::string text = "[" + titles.dump() + ",\n" + forms.dump();
    for (const Row& row : rows) {
        Json cells = Json::array();
        for (const auto& [title, value] : row) cells.push(value);
        text += ",\n" + cells.dump();
    }
    plan.addFile((plan.root() / "balance").string(), "Data/" + name + ".json", text + "]\n");
}

// The integers are used up in order, while the other figures repeat at each of their letters:
// "ipip" with one integer gives it, the pair, 0 and the pair again.
void appendColumns(Row& row, std::string_view forms, const Figures& figures) {
    auto integer = figures.integers.begin();
    for (const char form : forms) {
        switch (form) {
            case 'f': row.push_back(figures.real); break;
            case 'p': row.push_back(figures.pair); break;
            case 'r': row.push_back(figures.range); break;
            case 'l': row.push_back(figures.list); break;
            default: row.push_back(integer == figures.integers.end() ? Cell("spare", 0) : *integer++); break;
        }
    }
}

}  // namespace pack
