#pragma once

/// The settings that the server keeps. The switches that decide what is heard are local: see UserData::readSettingInfo.
struct SetData {
    bool musicOn = true;
    bool soundOn = true;
    int alterNameCost = 0;   ///< star stones
    int leftSuggestNum = 0;  ///< suggestions that may still be sent
};
