/*
 * Builds the client's text table from a Book. The `textIds` and `nameId` overloads derive ids from
 * a row's number, and `texts` files each name and description under them. Changing a row's number
 * therefore changes its text ids.
 */
#include "balance/Texts.h"

#include <fmt/format.h>

#include <algorithm>

namespace balance {
namespace {

// For "TROOP" and 7 this yields STR_TROOP_7_NAME and STR_TROOP_7_DESC.
TextIds idsOf(std::string_view family, int number) {
    return {fmt::format("STR_{}_{}_NAME", family, number), fmt::format("STR_{}_{}_DESC", family, number)};
}

/// A troop's description ends with where it is trained, so that the card of a troop still locked says what unlocks it.
std::string describe(const Book& book, const Troop& troop) {
    // The plain description serves both when no factory is set and when no building has the
    // factory's type.
    if (!troop.has_factory()) return troop.description();
    for (const Building& kind : book.building()) {
        if (kind.type() != troop.factory()) continue;
        // A factory level of 0 reads as level 1.
        return fmt::format("{} Needs a {} of level {}.", troop.description(), kind.name(),
                           std::max(troop.factory_level(), 1));
    }
    return troop.description();
}

}  // namespace

TextIds textIds(const Building& kind) {
    return idsOf("BUILDING", kind.type());
}

TextIds textIds(const Troop& troop) {
    return idsOf("TROOP", troop.type());
}

TextIds textIds(const Research& line) {
    return idsOf("RESEARCH", line.type());
}

TextIds textIds(const Item& item) {
    return idsOf("ITEM", item.id());
}

TextIds textIds(const Commander&) {
    return idsOf("COMMANDER", 1);
}

std::string nameId(const Rank& rank) {
    return idsOf("RANK", rank.id()).name;
}

std::string nameId(const Offer& offer) {
    return idsOf("OFFER", offer.id()).name;
}

std::map<std::string, std::string> texts(const Book& book) {
    std::map<std::string, std::string> all;
    // Works for any row that has a `textIds` overload, a name and a description. A repeated id
    // overwrites the earlier text.
    const auto add = [&all](const auto& thing) {
        const TextIds ids = textIds(thing);
        all[ids.name] = thing.name();
        all[ids.description] = thing.description();
    };
    for (const Building& kind : book.building()) add(kind);
    for (const Troop& troop : book.troop()) {
        add(troop);
        // Has to follow `add`, which has just stored the plain description under the same id.
        all[textIds(troop).description] = describe(book, troop);
    }
    for (const Research& line : book.research()) add(line);
    for (const Item& item : book.item()) add(item);
    add(book.commander());
    for (const Rank& rank : book.rank()) all[nameId(rank)] = rank.name();
    for (const Offer& offer : book.offer()) {
        // An offer without a name gets no entry, though `nameId` still yields an id for it.
        if (offer.has_name()) all[nameId(offer)] = offer.name();
    }
    return all;
}

}  // namespace balance
