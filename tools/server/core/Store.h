#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "server/core/Core.pb.h"

namespace standin {

/// All lasting state: for each owner, one protobuf message of each type that was ever asked for. Changes are made to
/// open copies, which commit() takes into the world together or rollBack() forgets; save() then writes every change
/// committed since the last save, with one sync, so that many changes cost one wait for the disk.
///
/// A save appends the states changed since the last one to a journal beside the save file, as one record, so that
/// its cost does not grow with the world; now and then the journal is folded into the save file. A save that has
/// returned survives a kill; one cut off while it writes leaves a record cut short at the journal's end, which the
/// next load drops and logs. Any other damage to the journal, or a journal that does not belong to the save beside
/// it, stops the load, so that nothing that was saved is lost without a word.
class Store {
public:
    using Owner = int64_t;
    using Log = std::function<void(std::string_view)>;

    /// Once the journal holds this much and as much as the save, it is folded into the save.
    static constexpr size_t kFoldAfterBytes = 1 << 20;

    /// Loads the save in `folder`, if there is one, and its journal; an empty path keeps everything in memory. Throws
    /// std::runtime_error, naming the file and where, if the save or the journal is damaged, or if there is a journal
    /// without its save; the files are left as they are. `log` hears of a record cut short, which is dropped.
    explicit Store(const std::filesystem::path& folder, size_t foldAfterBytes = kFoldAfterBytes, Log log = {});

    /// The reference is good until the next commit or roll-back.
    template <class State>
    State& open(Owner owner) {
        return static_cast<State&>(open(owner, State::default_instance()));
    }

    /// The state as it stands, for reading: unlike open(), it adds nothing to what the commit compares. `View` may be
    /// a message that declares only some of the state's fields, which is quicker to read.
    template <class State, class View = State>
    View peek(Owner owner) const {
        View view;
        peek(owner, State::default_instance().GetTypeName(), view);
        return view;
    }

    /// The state as it stands, encoded, for a reader that needs a field or two of many states.
    template <class State>
    std::string peekBytes(Owner owner) const {
        return peekBytes(owner, State::default_instance().GetTypeName());
    }

    /// Takes what has changed into the world: from now on it is what open() and peek() see, and the next save()
    /// writes it. Until that save has returned, nothing that depends on it may be told to anyone.
    void commit();
    void rollBack() { open_.clear(); }
    /// Writes every change committed since the last save, with one sync. Throws if it cannot; then every one of those
    /// changes is undone, and the world stands as the last save left it.
    void save();
    /// Whether some committed change waits for save().
    bool hasUnsaved() const { return !undo_.empty(); }
    /// The times that the files were synced to disk so far.
    size_t syncs() const { return syncs_; }

private:
    using Key = std::pair<Owner, std::string>;

    google::protobuf::Message& open(Owner owner, const google::protobuf::Message& prototype);
    void peek(Owner owner, const std::string& type, google::protobuf::Message& view) const;
    std::string peekBytes(Owner owner, const std::string& type) const;
    const std::string& savedBytes(const Key& key) const;
    void setSavedBytes(const Key& key, std::optional<std::string> bytes);
    void load();
    void replay();
    [[noreturn]] void refuseJournal(size_t offset, std::string_view fault) const;
    void undoUnsaved();
    void append(const SavedWorld& changes);
    /// Replaces the save with the world as it stands, of the next generation, and empties the journal.
    void fold();

    std::filesystem::path file_;
    std::filesystem::path journal_;
    Log log_;
    SavedWorld saved_;
    std::map<Key, std::unique_ptr<google::protobuf::Message>> open_;
    /// The world's own states as saved, kept parsed from one commit to the next open(): nearly every request reads
    /// some of them, and some grow with the number of players.
    std::map<Key, std::unique_ptr<google::protobuf::Message>> parsed_;
    /// Committed and not yet saved: the states as they were at the last save (empty if there were none then), and
    /// the changes to write.
    std::map<Key, std::optional<std::string>> undo_;
    SavedWorld unsaved_;
    size_t syncs_ = 0;
    size_t foldAfterBytes_;
    size_t journalBytes_ = 0;
    size_t saveBytes_ = 0;
    /// Set while the files may not hold what the world does, or the journal holds what the save does: the next save
    /// writes all of it.
    bool mustFold_ = false;
};

}  // namespace standin
