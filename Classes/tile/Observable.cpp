/*
 * Keeps observers in the order they were added and calls them only while the changed flag is set.
 */
#include "tile/Observable.h"

#include <algorithm>

void Observable::addObserver(Observer* observer) {
    if (observer) observers_.push_back(observer);
}

void Observable::removeObserver(Observer* observer) {
    const auto entry = std::ranges::find(observers_, observer);
    if (entry != observers_.end()) observers_.erase(entry);
}

void Observable::Notify(void* data) {
    if (!changed_) return;
    // The copy lets an observer add or remove entries during its update.
    const std::deque<Observer*> snapshot = observers_;
    for (Observer* observer : snapshot) observer->update(this, data);
    changed_ = false;
}
