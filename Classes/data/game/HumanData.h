#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/record/CharacterRecords.h"
#include "data/record/PropertyKey.h"

namespace VQNet {
class KeyAndValueData;
}  // namespace VQNet

/// The numbered properties of a player, a commander or an item, and what is known of other players.
class HumanData {
public:
    /// Sets the property, replacing an earlier value.
    void updateKeyAndValue(const VQNet::KeyAndValueData& pair);
    /// Appends the pair to the list, which keeps repeated keys.
    void updateKeyValueData(const VQNet::KeyAndValueData& pair);
    /// Takes the commander's texts, replaces the list and sets the properties.
    void updateCommanderData(const VQNet::GCOpenCommanderPannelData& commander);

    /// 0 when the property was never sent.
    int getPropertyValues(int key) const;
    const std::map<int, int>& getKeyValueMap() const { return properties_; }
    const std::vector<KeyValuesData>& getKeyValueVector() const { return propertyList_; }
    const CommanderData& getCommanderData() const { return commander_; }
    static KeyValuesData getKeyAndValues(const VQNet::KeyAndValueData& pair);

    void clearMap() { properties_.clear(); }
    void clearKeyVector() { propertyList_.clear(); }
    void clearVector() { clearKeyVector(); }

    /// Appends a player found by a search.
    void updateHumanInfo(const VQNet::HumanBaseInfoData& player);
    void clearHumanVector() { playersFound_.clear(); }
    const std::vector<HumanBaseInfo>& getHumanBaseVector() const { return playersFound_; }

    void setViewHumanInfoData(const VQNet::GCViewHumanInfoData& reply);
    const ViewHumanInfoData& getViewHumanInfoData() const { return viewedPlayer_; }

    /// The localized label of a combat property; none for any other key.
    static std::optional<std::string> getText(int key);

private:
    std::map<int, int> properties_;
    std::vector<KeyValuesData> propertyList_;
    std::vector<HumanBaseInfo> playersFound_;
    CommanderData commander_;
    ViewHumanInfoData viewedPlayer_;
};
