#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class TileNode;

/// The objects that wait for the files of one armature description.
struct AsyncJsonInfo {
    std::string description;
    /// Requests that were made and have not completed.
    int pending = 0;
    /// In order of arrival, each once.
    std::vector<engine::Weak<TileNode>> waiting;

    /// Counts one completed request. The last one tells every waiting object that is still there.
    void syncArmatureCallback();
};

/// Loads the animation files of map objects in the background and calls their `asyncJsonCompleted`.
class AsyncTileManager {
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

    /// Both make the record when it is missing; the first logs that.
    AsyncJsonInfo& setJsonInfo(const std::string& description);
    AsyncJsonInfo& getJsonInfo(const std::string& description);

private:
    /// Lists the object as waiting. True when it is the only one.
    static bool setTileArmature1(AsyncJsonInfo& record, TileNode* object);

    std::map<std::string, AsyncJsonInfo> records_;
};
