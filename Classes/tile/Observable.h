#pragma once

#include <deque>

class Observable;

class Observer {
public:
    virtual ~Observer() = default;
    virtual void update(Observable* /*subject*/, void* /*data*/) {}
};

/// A list of observers, which it does not own. One that is added twice is called twice.
class Observable {
public:
    virtual ~Observable() = default;

    /// Null is ignored.
    void addObserver(Observer* observer);
    /// Removes the first equal entry.
    void removeObserver(Observer* observer);
    void removeAllObserver() { observers_.clear(); }
    int getObserverNumber() const { return static_cast<int>(observers_.size()); }

    bool isChanged() const { return changed_; }
    void setChanged(bool changed) { changed_ = changed; }
    /// Calls every observer and clears the changed flag; does nothing while the flag is clear.
    void Notify(void* data);

private:
    std::deque<Observer*> observers_;
    bool changed_ = false;
};
