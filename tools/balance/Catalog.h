#pragma once

#include <filesystem>
#include <map>

#include "balance/Balance.pb.h"

namespace balance {

inline constexpr int kMechaSlot = 5;
/// Troops have art for this many levels, which research reaches.
inline constexpr int kTroopLevels = 6;

/// Merges a file in protobuf's text format into `message`. Throws std::runtime_error, naming file and line.
void readTextFile(const std::filesystem::path& file, google::protobuf::Message& message);

/// The curve's figure at a level; 0 below level 1.
int at(const Curve& curve, int level);

/// How many buildings of a kind a base centre of that level allows.
int allowedCount(const Building& kind, int centerLevel);
/// The base centre level that a building needs to reach `level`.
int centerLevelFor(const Building& kind, int level);
/// Which of its looks, counted from 1, a building has at a level.
int lookAt(const Building& kind, int level);
/// The armature name, such as "Building_Cannon_02".
std::string artName(const Building& kind, int level);
/// A square footprint as the client reads it: "3;3".
std::string gridText(int size);

/// The game's numbers: every Book in a folder, merged, with graded items spelled out.
class Catalog {
public:
    /// Throws std::runtime_error if a file does not parse or names something that does not exist.
    explicit Catalog(const std::filesystem::path& folder);
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    const Book& book() const { return book_; }
    const Progress& progress() const { return book_.progress(); }

    /// For ids that come from outside; null if there is no such thing.
    const Building* findBuilding(int type) const;
    const Troop* findTroop(int type) const;
    const Research* findResearch(int type) const;
    const Item* findItem(int id) const;

    /// For ids known to be good; these throw std::out_of_range otherwise.
    const Building& building(int type) const { return *buildings_.at(type); }
    const Troop& troop(int type) const { return *troops_.at(type); }
    const Item& item(int id) const { return *items_.at(id); }
    const Start& start(Start::Kind kind) const { return *starts_.at(kind); }

private:
    void checkReferences() const;

    Book book_;
    std::map<int, const Building*> buildings_;
    std::map<int, const Troop*> troops_;
    std::map<int, const Research*> research_;
    std::map<int, const Item*> items_;
    std::map<int, const Start*> starts_;
};

}  // namespace balance
