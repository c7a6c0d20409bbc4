#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Schedulable.h"

class TileNode;

/// One object's files of a description, kept for a lookup that nothing makes; nothing fills these either.
struct tag_asyncTileArmature {
    engine::Weak<TileNode> object;
    std::string name;
    std::vector<std::string> images;
    std::vector<std::string> sheets;
};

/// The objects that wait for the files of one armature description.
struct AsyncJsonInfo {
    std::string description;
    /// Requests that were made and have not completed.
    int pending = 0;
    /// In order of arrival, each once.
    std::vector<engine::Weak<TileNode>> waiting;
    /// For the file-by-file loading of `AsyncTileManager::update`, which nothing schedules: the next file to ask for,
    /// and the files, which nothing fills.
    int nextIndex = 0;
    std::vector<std::string> images;
    std::vector<std::string> sheets;
    std::vector<tag_asyncTileArmature> objects;

    /// Counts one completed request. The last one tells every waiting object that is still there.
    void syncArmatureCallback();
};

/// Loads the animation files of map objects in the background and calls their `asyncJsonCompleted`.
class AsyncTileManager : public engine::Schedulable {
public:
    static AsyncTileManager* shareInstance();

    /// Only the first object to wait for a description has its files requested; later ones share them. An object
    /// therefore asks for all files of a description in one go.
    void addOneTileArmature(TileNode* object, const std::string& image, const std::string& sheet,
                            const std::string& description);
    /// Lists of different lengths request nothing.
    void addAllTileArmature(TileNode* object, const std::vector<std::string>& images,
                            const std::vector<std::string>& sheets, const std::string& description);
    void removeAsyncLoadingNode(const TileNode* object);

    // The file-by-file loading, which nothing uses. `update` drops the records whose requests all came back and asks
    // for the next file of the others; `setCountCallback` only starts the empty `countUpdate`, whatever it is given.
    void update(float seconds) override;
    void setCountCallback(engine::Object* target, const std::function<void()>& selector);
    void countUpdate(float seconds);
    /// The object's entry in the record, or null.
    static const tag_asyncTileArmature* getTileArmature(const AsyncJsonInfo& record, const TileNode* object);
    static void setTileArmature(AsyncJsonInfo& record, TileNode* object);
    static bool tileNodeIsAsyncLoad(const TileNode* object);

    /// Both make the record when it is missing; the first logs that.
    AsyncJsonInfo& setJsonInfo(const std::string& description);
    AsyncJsonInfo& getJsonInfo(const std::string& description);

private:
    /// Lists the object as waiting. True when it is the only one.
    static bool setTileArmature1(AsyncJsonInfo& record, TileNode* object);

    std::map<std::string, AsyncJsonInfo> records_;
};
