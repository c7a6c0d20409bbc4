#pragma once

#include <map>
#include <string>

#include "balance/Balance.pb.h"

namespace balance {

/// The ids under which the client's text table holds a thing's name and description.
struct TextIds {
    std::string name;
    std::string description;
};

TextIds textIds(const Building& kind);
TextIds textIds(const Troop& troop);
TextIds textIds(const Research& line);
TextIds textIds(const Item& item);
TextIds textIds(const Commander& commander);
std::string nameId(const Rank& rank);
std::string nameId(const Offer& offer);

/// Every text of the book, by id.
std::map<std::string, std::string> texts(const Book& book);

}  // namespace balance
