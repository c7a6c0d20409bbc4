#pragma once

#include <memory>
#include <vector>

/// Something noted in the archive.
struct ArchiveItem {
    int id = 0;
};

/// Two lists of notes, one of buildings and one of units. The same item may be listed more than once.
class GameArchive {
public:
    using Item = std::shared_ptr<ArchiveItem>;

    static GameArchive* shareInstance() {
        static GameArchive archive;
        return &archive;
    }

    /// Both start the archive afresh.
    void init() { releaseData(); }
    void releaseData() { *this = {}; }

    void addBuildingAchive(Item item) { buildings_.push_back(std::move(item)); }
    void removeBuildingAchive(Item item) { std::erase(buildings_, item); }
    void removeBuildingAchive(int id) { eraseId(buildings_, id); }
    const std::vector<Item>& getBuildingAchives() const { return buildings_; }

    void addPlayerAchive(Item item) { units_.push_back(std::move(item)); }
    void removePlayerAchive(Item item) { std::erase(units_, item); }
    void removePlayerAchive(int id) { eraseId(units_, id); }
    const std::vector<Item>& getPlayerAchives() const { return units_; }

private:
    static void eraseId(std::vector<Item>& items, int id) {
        std::erase_if(items, [id](const Item& item) { return item && item->id == id; });
    }

    std::vector<Item> buildings_;
    std::vector<Item> units_;
};
