/*
 * Shares background loads of armature files among the objects that need them. A caller enters
 * through addAllTileArmature or addOneTileArmature, which finds or makes the record of the
 * description, lists the object as waiting and, while it is the only one, sends the request out.
 * Each completion comes back to the record through syncArmatureCallback, and the one that brings
 * pending to zero informs the list and posts ArtLoaded. The records in the map are the shared
 * state, and the completions hold references into them.
 */
#include "core/AsyncTileManager.h"

#include <algorithm>

#include "bus/EventManager.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "tile/TileNode.h"

void AsyncJsonInfo::syncArmatureCallback() {
    // With three requests out, the first two completions lower pending to 2 and 1 and end here;
    // the third reaches 0 and goes on.
    if (--pending != 0) return;

    engine::log("Ok jsonName: %s", description);
    // The list is emptied before anyone is told, so an object that asks for this description again
    // from inside its callback counts as a first waiter and cannot disturb the loop.
    const std::vector<engine::Weak<TileNode>> served = std::exchange(waiting, {});
    for (const auto& object : served) {
        if (object) object->asyncJsonCompleted(description);
    }
    // The number counts the objects that were listed, including those that the loop passed over
    // because they were gone.
    postEvent(VarnokEventType::ArtLoaded, static_cast<int>(served.size()));
}

AsyncTileManager* AsyncTileManager::shareInstance() {
    // Never destroyed, like the event bus: loads that complete as the process ends still find it.
    static AsyncTileManager* const manager = new AsyncTileManager();
    return manager;
}

void AsyncTileManager::update(float /*seconds*/) {
    for (auto each = records_.begin(); each != records_.end();) {
        AsyncJsonInfo& record = each->second;
        // A record with a request still out is kept, since its completion refers to it.
        if (record.pending == static_cast<int>(record.sheets.size()) && record.pending == 0 && record.waiting.empty()) {
            each = records_.erase(each);
            continue;
        }
        const auto next = static_cast<size_t>(record.nextIndex);
        if (record.pending == record.nextIndex && next < record.images.size() && next < record.sheets.size()) {
            ++record.pending;
            engine::armatures::addInBackground(record.images[next], record.sheets[next], record.description,
                                               [&record] { record.syncArmatureCallback(); });
            ++record.nextIndex;
        }
        ++each;
    }
}

void AsyncTileManager::setCountCallback(engine::Object* /*target*/, const std::function<void()>& /*selector*/) {
    schedule(&AsyncTileManager::countUpdate);
}

void AsyncTileManager::countUpdate(float /*seconds*/) {}

const tag_asyncTileArmature* AsyncTileManager::getTileArmature(const AsyncJsonInfo& record, const TileNode* object) {
    const auto found = std::find_if(record.objects.begin(), record.objects.end(),
                                    [object](const auto& entry) { return entry.object.getEvenIfRetired() == object; });
    return found == record.objects.end() ? nullptr : &*found;
}

void AsyncTileManager::setTileArmature(AsyncJsonInfo& /*record*/, TileNode* /*object*/) {}

bool AsyncTileManager::tileNodeIsAsyncLoad(const TileNode* /*object*/) {
    return false;
}

void AsyncTileManager::addOneTileArmature(TileNode* object, const std::string& image, const std::string& sheet,
                                          const std::string& description) {
    AsyncJsonInfo& record = setJsonInfo(description);
    if (!setTileArmature1(record, object)) return;

    // Raised before the request goes out, so the completion finds itself counted.
    ++record.pending;
    // Records are never erased.
    engine::armatures::addInBackground(image, sheet, description, [&record] { record.syncArmatureCallback(); });
}

void AsyncTileManager::addAllTileArmature(TileNode* object, const std::vector<std::string>& images,
                                          const std::vector<std::string>& sheets, const std::string& description) {
    if (images.size() != sheets.size()) return;
    for (size_t i = 0; i < images.size(); ++i) addOneTileArmature(object, images[i], sheets[i], description);
}

// Requests already out are not cancelled: their completions still lower pending, and the last one
// informs whoever is left.
void AsyncTileManager::removeAsyncLoadingNode(const TileNode* object) {
    for (auto& [description, record] : records_) {
        std::erase_if(record.waiting, [object](const auto& listed) { return listed.getEvenIfRetired() == object; });
    }
}

AsyncJsonInfo& AsyncTileManager::setJsonInfo(const std::string& description) {
    if (!records_.contains(description)) engine::log("new jsonName: %s", description);
    return getJsonInfo(description);
}

AsyncJsonInfo& AsyncTileManager::getJsonInfo(const std::string& description) {
    // A missing key yields an empty record with pending at 0. Nodes of a std::map do not move when
    // others are added, which keeps the references held by the callbacks valid.
    AsyncJsonInfo& record = records_[description];
    record.description = description;
    return record;
}

bool AsyncTileManager::setTileArmature1(AsyncJsonInfo& record, TileNode* object) {
    const auto isObject = [object](const auto& listed) { return listed.getEvenIfRetired() == object; };
    if (std::none_of(record.waiting.begin(), record.waiting.end(), isObject)) record.waiting.emplace_back(object);
    // An object that was listed before is not added twice, so a lone waiter gets true for each of
    // its files; once a second one has joined, the answer is false for both.
    return record.waiting.size() == 1;
}
