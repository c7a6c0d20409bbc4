/*
 * Merges a folder of text-format protobuf files into one Book, replaces each item family by its
 * grades, indexes rows by id and then checks references between them. The indexes point into the
 * book's own rows, so those rows must not be replaced or removed once the constructor has built
 * them. Loading stops with an exception at the first problem found. The helpers for curves and
 * buildings work on a single message and need no Catalog.
 */
#include "balance/Catalog.h"

#include <fmt/format.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

namespace balance {
namespace {

using google::protobuf::RepeatedPtrField;

class FirstError : public google::protobuf::io::ErrorCollector {
public:
    // The tokenizer counts lines from 0, hence the added 1. Later errors are dropped, since the
    // first is the nearest to the cause.
    void AddError(int line, int, const std::string& message) override {
        if (text.empty()) text = fmt::format("{}: {}", line + 1, message);
    }
    std::string text;
};

// Keeps three leading digits: for 12345 the unit grows to 100, and 123.45 rounds to 123, giving
// 12300. Below 1000 the unit stays 1, so the value is only rounded to a whole number.
int roundToThreeDigits(double value) {
    double unit = 1;
    while (std::abs(value) >= 1000 * unit) unit *= 10;
    return static_cast<int>(std::round(value / unit) * unit);
}

/// `grade` counts from 0.
Item gradeOf(const Item& family, int grade) {
    Item item = family;
    item.clear_grades();
    // Grades take consecutive ids: a family with id 100 and 5 grades fills 100 to 104. Another
    // item inside that span makes `indexBy` throw.
    item.set_id(family.id() + grade);
    // The format string is data, so it is checked only at run time. A name without a placeholder
    // stays the same for every grade, and a malformed one throws.
    item.set_name(fmt::format(fmt::runtime(family.name()), grade + 1));
    item.set_icon(fmt::format(fmt::runtime(family.icon()), grade + 1));
    if (family.type() == Item::STONE) {
        item.set_level(family.level() + grade);
    } else {
        // With level 10 and 5 grade levels, grade 2 gets level 20, and its limit rises by the same
        // 10.
        item.set_quality(family.quality() + grade);
        item.set_level(family.level() + grade * family.grade_levels());
        item.set_level_limit(family.level_limit() + grade * family.grade_levels());
    }
    for (KeyedValue& property : *item.mutable_base()) {
        // Growth compounds from the family's figure: 100 at growth 1.5 gives 225 for grade 2.
        // Grade 0 is rounded too, so 1234 becomes 1230.
        property.set_value(roundToThreeDigits(property.value() * std::pow(family.grade_growth(), grade)));
    }
    return item;
}

// The swap empties the book's list first, so that families are read from one list while grades go
// into another. A family whose `grades()` is 0 leaves no item at all.
void spellOutGrades(Book& book) {
    RepeatedPtrField<Item> families;
    families.Swap(book.mutable_item());
    for (const Item& family : families) {
        for (int grade = 0; grade < family.grades(); ++grade) *book.add_item() = gradeOf(family, grade);
    }
}

// `Key` is a parameter of its own because some getters return an enum, which converts to int. The
// map holds pointers to the rows, not copies.
template <class Row, class Key>
std::map<int, const Row*> indexBy(const RepeatedPtrField<Row>& rows, Key (Row::*key)() const) {
    std::map<int, const Row*> index;
    for (const Row& row : rows) {
        const int id = (row.*key)();
        if (!index.emplace(id, &row).second) {
            throw std::runtime_error(fmt::format("{} {} is defined twice", row.GetTypeName(), id));
        }
    }
    return index;
}

template <class Row>
const Row* lookUp(const std::map<int, const Row*>& index, int key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

template <class Row>
void requireKnown(const std::map<int, const Row*>& index, int key) {
    if (!index.contains(key)) {
        throw std::runtime_error(fmt::format("{} {} is used but not defined", Row::descriptor()->full_name(), key));
    }
}

}  // namespace

void readTextFile(const std::filesystem::path& file, google::protobuf::Message& message) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    // An empty file gives an empty text, which parses without error; the constructor is what
    // rejects it.
    text << stream.rdbuf();

    FirstError error;
    google::protobuf::TextFormat::Parser parser;
    parser.RecordErrorsTo(&error);
    // On failure the message may already hold the fields parsed before the error.
    if (!parser.MergeFromString(text.str(), &message)) {
        throw std::runtime_error(fmt::format("{}:{}", file.string(), error.text));
    }
}

// The step adds up and the growth multiplies: base 100, step 20 and growth 1.5 give (100 + 40) *
// 2.25 = 315 at level 3.
int at(const Curve& curve, int level) {
    if (level < 1) return 0;
    return roundToThreeDigits((curve.base() + curve.step() * (level - 1)) * std::pow(curve.growth(), level - 1));
}

// The last entry holds for all higher centres: with {1, 1, 2}, level 2 allows 1, and levels 3 and
// 9 both allow 2.
int allowedCount(const Building& kind, int centerLevel) {
    if (kind.allowed().empty() || centerLevel < 1) return 0;
    return kind.allowed(std::min(centerLevel, kind.allowed_size()) - 1);
}

// Each level beyond the first needs one more centre level. With {0, 0, 1} the first building comes
// at centre level 3, so level 2 needs centre level 4. If no entry is above 0, the count starts
// from the list's full length.
int centerLevelFor(const Building& kind, int level) {
    const auto firstAllowed = std::ranges::find_if(kind.allowed(), [](int count) { return count > 0; });
    return static_cast<int>(firstAllowed - kind.allowed().begin()) + level;
}

// Spreads the looks evenly over the levels by whole-number division: with 3 looks and 10 levels,
// levels 1 to 4 give look 1, 5 to 7 look 2 and 8 to 10 look 3. `levels()` must be at least 1.
int lookAt(const Building& kind, int level) {
    return 1 + kind.looks() * (std::clamp(level, 1, kind.levels()) - 1) / kind.levels();
}

std::string artName(const Building& kind, int level) {
    return fmt::format("{}_{:02}", kind.art(), lookAt(kind, level));
}

std::string gridText(int size) {
    return fmt::format("{0};{0}", size);
}

Catalog::Catalog(const std::filesystem::path& folder) {
    // Without one of these the game would lack a whole part, such as the shop, and say nothing of it.
    static constexpr std::string_view kParts[] = {"army",   "buildings", "items", "progress",
                                                  "skills", "starts",    "store"};
    // The set merges files in path order, whatever order the directory yields, and holds a
    // required file once. A required file that is absent stays in the set and fails on reading.
    std::set<std::filesystem::path> files;
    for (const std::string_view part : kParts) files.insert(folder / fmt::format("{}.txtpb", part));
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".txtpb") files.insert(entry.path());
    }
    for (const auto& file : files) {
        Book part;
        readTextFile(file, part);
        // Each file is parsed into a Book of its own so that one with nothing but comments is
        // noticed too.
        if (part.ByteSizeLong() == 0) throw std::runtime_error(fmt::format("{}: holds nothing", file.string()));
        book_.MergeFrom(part);
    }
    // Must come before the indexes, since it replaces the item rows that `items_` will point to.
    spellOutGrades(book_);

    buildings_ = indexBy(book_.building(), &Building::type);
    troops_ = indexBy(book_.troop(), &Troop::type);
    research_ = indexBy(book_.research(), &Research::type);
    items_ = indexBy(book_.item(), &Item::id);
    starts_ = indexBy(book_.start(), &Start::kind);
    checkReferences();
}

const Building* Catalog::findBuilding(int type) const {
    return lookUp(buildings_, type);
}

const Troop* Catalog::findTroop(int type) const {
    return lookUp(troops_, type);
}

const Research* Catalog::findResearch(int type) const {
    return lookUp(research_, type);
}

const Item* Catalog::findItem(int id) const {
    return lookUp(items_, id);
}

// Indexing bullets and skills here also rejects duplicate ids among them. Items are checked after
// their grades are spelled out, so goods may name a single grade's id.
void Catalog::checkReferences() const {
    const auto bullets = indexBy(book_.bullet(), &Bullet::id);
    const auto skills = indexBy(book_.skill(), &Skill::id);
    const auto checkGoods = [this](const Goods& goods) {
        for (const Stack& stack : goods.item()) requireKnown(items_, stack.id());
    };

    for (const Building& kind : book_.building()) {
        if (kind.has_weapon()) requireKnown(bullets, kind.weapon().bullet());
    }
    // A troop without a weapon is not skipped, unlike a building: its bullet id then reads as the
    // field's default and must be defined.
    for (const Troop& troop : book_.troop()) requireKnown(bullets, troop.weapon().bullet());
    for (const Research& line : book_.research()) {
        for (int type : line.troops()) requireKnown(troops_, type);
        for (int id : line.materials()) requireKnown(items_, id);
    }
    for (const Item& item : book_.item()) {
        for (int id : item.skills()) requireKnown(skills, id);
        std::ranges::for_each(item.contents(), checkGoods);
    }
    for (const Offer& offer : book_.offer()) checkGoods(offer.goods());
    for (const Start& start : book_.start()) checkGoods(start.goods());
}

}  // namespace balance
