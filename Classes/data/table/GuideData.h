#pragma once

#include <string>
#include <vector>

/// One step of a tutorial.
struct GuideItem {
    int id = 0;
    std::string picture;  ///< of the hint bubble
    int hintType = -1;    ///< layout of the hint bubble
    std::string textId;
    std::string extraText;
    int group = 0;  ///< in the optional tutorial: the trigger
    int step = 0;   ///< within the group, from 1
    int kind = -1;  ///< which class plays the step; forced tutorial only
    bool forced = true;
};

/// A table of tutorial steps.
class GuideData {
public:
    /// A failure leaves the steps as they were.
    bool readData(const std::string& path, bool forced);
    const std::vector<GuideItem>& getTutorialItems() const { return steps_; }
    void clearTutorialItems() { steps_.clear(); }

private:
    std::vector<GuideItem> steps_;
};
