#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "server/core/Core.pb.h"

namespace standin {

/// All lasting state: for each owner, one protobuf message of each type that was ever asked for. Changes are made to
/// open copies, which commit() saves together or rollBack() forgets.
///
/// A commit appends the states it changed to a journal beside the save, so that its cost does not grow with the
/// world; now and then the journal is folded into the save. A commit that has returned survives a kill; one cut off
/// while it writes leaves a torn record at the journal's end, which the next load ignores.
class Store {
public:
    using Owner = int64_t;

    /// Once the journal holds this much and as much as the save, it is folded into the save.
    static constexpr size_t kFoldAfterBytes = 1 << 20;

    /// Loads the save in `folder`, if there is one, and its journal; an empty path keeps everything in memory. Throws
    /// std::runtime_error if the save is damaged.
    explicit Store(const std::filesystem::path& folder, size_t foldAfterBytes = kFoldAfterBytes);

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

    /// Saves what has changed, if anything. Throws if it cannot, and the old state stands.
    void commit();
    void rollBack() { open_.clear(); }

private:
    using Key = std::pair<Owner, std::string>;

    google::protobuf::Message& open(Owner owner, const google::protobuf::Message& prototype);
    void peek(Owner owner, const std::string& type, google::protobuf::Message& view) const;
    const std::string& savedBytes(const Key& key) const;
    void load();
    void replay();
    void append(const SavedWorld& changes);
    /// Replaces the save with `world`, of the next generation, and empties the journal.
    void fold(SavedWorld& world);

    std::filesystem::path file_;
    std::filesystem::path journal_;
    SavedWorld saved_;
    std::map<Key, std::unique_ptr<google::protobuf::Message>> open_;
    size_t foldAfterBytes_;
    size_t journalBytes_ = 0;
    size_t saveBytes_ = 0;
    /// Set while the files may not hold what the world does: the next commit writes all of it.
    bool mustFold_ = false;
};

}  // namespace standin
