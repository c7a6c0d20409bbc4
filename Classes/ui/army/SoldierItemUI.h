#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "ui/Layout.h"

/// How a troop row looks: locked with its unlock note, locked, available, chosen, or short of something.
enum class SoldierItemState { Locked = 0, LockedQuiet = 1, Available = 2, Chosen = 3, Short = 4 };

/// A troop kind as a row: its picture, name and level, and while it is locked a grey veil and what unlocks it.
class SoldierItemUI : public engine::Panel {
public:
    static SoldierItemUI* create() { return engine::make<SoldierItemUI>(); }

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getNoteInfo() const { return noteInfo_; }
    void setNoteInfo(std::string note) { noteInfo_ = std::move(note); }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int getNoteLevel() const { return noteLevel_; }
    void setNoteLevel(int level) { noteLevel_ = level; }

    void initData();
    /// Always writes the name; the rest follows the state, and an unknown state changes nothing else.
    void setData(SoldierItemState state);

private:
    Layout layout_;
    std::string name_;
    std::string noteInfo_;
    int level_ = 0;
    int noteLevel_ = 0;
};
