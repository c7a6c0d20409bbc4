#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/table/GuideData.h"
#include "tutorial/TutorialAction.h"

/// The kind column of a forced row.
enum class TutorialItemKind { Hint = 0, HintWithAction = 1, Action = 2 };

struct TutorialItem : GuideItem {
    bool done = false;
};

/// The rows of a guide file, and one step for each.
class TutorialTable {
public:
    virtual ~TutorialTable() = default;

    /// In file order.
    const std::deque<TutorialItem>& getAllTutorialItem() const { return rows_; }
    int getTutorialNum() const { return static_cast<int>(rows_.size()); }
    /// Null for an unknown id. Of rows with the same id, the first counts.
    TutorialItem* getTutorialItem(int id) const;
    TutorialAction* action(int id) const;
    /// Whether the row is done; an unknown one is.
    bool getItemStatus(int id) const;

    void initActionMap();
    void clearActionMap() { actions_.clear(); }
    virtual void releaseTutorialData();

protected:
    /// Replaces the rows and their steps with those of a file.
    void readRows(const std::string& path, bool forced);
    virtual void configure(TutorialAction& step) const = 0;

    /// A deque, because steps and indexes point into it.
    std::deque<TutorialItem> rows_;

private:
    std::map<int, TutorialItem*> rowsById_;
    std::map<int, std::unique_ptr<TutorialAction>> actions_;
};

/// The forced tutorial.
class TutorialMode : public TutorialTable {
public:
    using Group = std::vector<const TutorialItem*>;
    static constexpr int kNoLimit = -1;

    void readTutorialData();
    void releaseTutorialData() override;

    int getTutorialGroupNum() const { return static_cast<int>(groups_.size()); }
    /// Null for an unknown group.
    const Group* getTutorialGroup(int group) const;
    /// The group's first row whose group field is `n`, or null.
    const TutorialItem* getTutorialGroupItem(int group, int n) const;
    bool getGroupItemStatus(int group, int n) const;

    void initGroupLimit();
    /// The group at which a player resumes in place of this one, or `kNoLimit`.
    int getGroupLimit(int group) const;

private:
    void configure(TutorialAction& step) const override;

    std::map<int, Group> groups_;
    std::map<int, int> groupLimits_;
};

/// The non-forced guide. A row's group field names the trigger that it serves.
class NFTutorialMode : public TutorialTable {
public:
    void readTutorialData();
    /// Null past the last row.
    TutorialAction* actionByIndex(size_t index) const;
    /// Marks the row done, also in the player's mask.
    void setItemFinish(int id);
    /// Any mask but 0 marks every row done.
    void initItemState(int mask);

private:
    void configure(TutorialAction& step) const override;
};
