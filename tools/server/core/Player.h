#pragma once

#include "net/data/MessageTraits.h"
#include "server/core/Deed.h"
#include "server/core/World.h"

namespace standin {

/// A handle to a person's or a rival's state, online or not. Pass it by value.
class Player {
public:
    Player(World& world, PlayerId id) : world_(&world), id_(id) {}
    bool operator==(const Player&) const = default;

    PlayerId id() const { return id_; }
    World& world() const { return *world_; }
    const balance::Catalog& catalog() const { return world_->catalog(); }
    int64_t now() const { return world_->now(); }

    /// This player's message of that type, empty at first and saved whenever it has changed. The reference is good
    /// until the request or tick in hand ends.
    template <class State>
    State& state() const {
        return world_->store().open<State>(id_);
    }

    const std::string& name() const { return state<Profile>().name(); }
    bool isRival() const { return state<Profile>().rival(); }
    bool isOnline() const { return world_->outbox().online.contains(id_); }
    bool hasFinishedTutorial() const { return get(Property::TutorialGroup) >= kLastTutorialGroup; }

    /// 0 if never set.
    int get(Property key) const;
    /// Changed properties are pushed in one message, after everything else that the request sends.
    void set(Property key, int value) const;
    /// Has the property pushed although it has not changed.
    void announce(Property key) const;
    /// Pushes the changed properties now, for a screen that needs them before its reply.
    void flushProperties() const;

    /// Does nothing if the player is offline.
    template <class Message>
    void send(const Message& message) const {
        send(messageIdOf<Message>, message);
    }
    void send(MessageId id, const google::protobuf::Message& message) const;

    /// Adds to the player's lifetime count of a deed, and tells the features that follow deeds.
    void record(Deed deed, int amount = 1) const;
    int64_t count(Deed deed) const;
    /// Adds deeds done before the player's record began, as a veteran's past: no feature hears of them.
    void recall(Deed deed, int64_t amount) const;

    /// Runs the player's timers, which otherwise only run while online. Do so before acting on someone else's base.
    void catchUp() const;

    static constexpr int kLastTutorialGroup = 12;

private:
    World* world_;
    PlayerId id_;
};

/// A connection that need not have logged in.
class Visitor {
public:
    Visitor(World& world, ConnectionId connection) : world_(&world), connection_(connection) {}

    World& world() const { return *world_; }
    ConnectionId connection() const { return connection_; }

    template <class Message>
    void send(const Message& message) const {
        world_->outbox().post(connection_, messageIdOf<Message>, message);
    }

    /// From now on the connection acts for `player`, whose earlier connection is closed.
    void become(Player player) const;

private:
    World* world_;
    ConnectionId connection_;
};

}  // namespace standin
