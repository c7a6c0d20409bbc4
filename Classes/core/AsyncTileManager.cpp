#include "core/AsyncTileManager.h"

#include <algorithm>

#include "EventManager.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "tile/TileNode.h"

void AsyncJsonInfo::syncArmatureCallback() {
    if (--pending != 0) return;

    engine::log("Ok jsonName: %s", description);
    const std::vector<engine::Weak<TileNode>> served = std::exchange(waiting, {});
    for (const auto& object : served) {
        if (object) object->asyncJsonCompleted(description);
    }
    postEvent(VarnokEventType::ArtLoaded, static_cast<int>(served.size()));
}

AsyncTileManager* AsyncTileManager::shareInstance() {
    static AsyncTileManager instance;
    return &instance;
}

void AsyncTileManager::addOneTileArmature(TileNode* object, const std::string& image, const std::string& sheet,
                                          const std::string& description) {
    AsyncJsonInfo& record = setJsonInfo(description);
    if (!setTileArmature1(record, object)) return;

    ++record.pending;
    // Records are never erased.
    engine::armatures::addInBackground(image, sheet, description, [&record] { record.syncArmatureCallback(); });
}

void AsyncTileManager::addAllTileArmature(TileNode* object, const std::vector<std::string>& images,
                                          const std::vector<std::string>& sheets, const std::string& description) {
    if (images.size() != sheets.size()) return;
    for (size_t i = 0; i < images.size(); ++i) addOneTileArmature(object, images[i], sheets[i], description);
}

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
    AsyncJsonInfo& record = records_[description];
    record.description = description;
    return record;
}

bool AsyncTileManager::setTileArmature1(AsyncJsonInfo& record, TileNode* object) {
    const auto isObject = [object](const auto& listed) { return listed.getEvenIfRetired() == object; };
    if (std::none_of(record.waiting.begin(), record.waiting.end(), isObject)) record.waiting.emplace_back(object);
    return record.waiting.size() == 1;
}
