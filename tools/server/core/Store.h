#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "server/core/Core.pb.h"

namespace standin {

/// All lasting state: for each owner, one protobuf message of each type that was ever asked for. Changes are made to
/// open copies, which commit() saves together or rollBack() forgets.
class Store {
public:
    using Owner = int64_t;

    /// Loads the save in `folder`, if there is one; an empty path keeps everything in memory. Throws
    /// std::runtime_error if the save is damaged.
    explicit Store(const std::filesystem::path& folder);

    /// The reference is good until the next commit or roll-back.
    template <class State>
    State& open(Owner owner) {
        return static_cast<State&>(open(owner, State::default_instance()));
    }

    /// Replaces the save in one step if anything has changed. Throws if it cannot, and the old state stands.
    void commit();
    void rollBack() { open_.clear(); }

private:
    using Key = std::pair<Owner, std::string>;

    google::protobuf::Message& open(Owner owner, const google::protobuf::Message& prototype);
    const std::string& savedBytes(const Key& key) const;
    void load();
    void save(const SavedWorld& world) const;

    std::filesystem::path file_;
    SavedWorld saved_;
    std::map<Key, std::unique_ptr<google::protobuf::Message>> open_;
};

}  // namespace standin
