/*
 * Declares two timed spawners, each with a manager that configures and starts it. A spawner is a
 * scene node holding plain settings, running counts and the last values drawn; its sprites become
 * its own children. The settings have to be in place before setSchedulers, since the timer's step
 * reads them on each round. The setters check nothing, so keeping ranges in order, with the start
 * no greater than the end, is up to the caller.
 */
#pragma once

#include <string>

#include "engine/scene/Layer.h"

// Prototypes of random map content: decorations scattered over time, and crystal deposits of three richnesses.

namespace spawn {
/// From `low` to `high`, rounded: r (high - low) + low + 0.5 truncated, r uniform in [0, 1).
int random(int low, int high);
// Forwards to random, so here too the two ends come up half as often as the numbers between them.
inline int randoms(int low, int high) {
    return random(low, high);
}
}  // namespace spawn

/// Adds a few decoration sprites now and then, up to a maximum.
class FeaturesRefresh : public engine::Node {
public:
    static FeaturesRefresh* create() { return engine::make<FeaturesRefresh>(); }

    int getMaxFeature() const { return MaxFeature_; }
    void setMaxFeature(int value) { MaxFeature_ = value; }
    int getCurrentNum() const { return CurrentNum_; }
    void setCurrentNum(int value) { CurrentNum_ = value; }
    float getRefreshPercent() const { return RefreshPercent_; }
    void setRefreshPercent(float value) { RefreshPercent_ = value; }
    int getRefreshNum() const { return RefreshNum_; }
    void setRefreshNum(int value) { RefreshNum_ = value; }
    int getFeaturesX() const { return FeaturesX_; }
    void setFeaturesX(int value) { FeaturesX_ = value; }
    int getFeaturesY() const { return FeaturesY_; }
    void setFeaturesY(int value) { FeaturesY_ = value; }
    int getFeaturesFormID() const { return FeaturesFormID_; }
    void setFeaturesFormID(int value) { FeaturesFormID_ = value; }
    const std::string& getFileName() const { return FileName_; }
    void setFileName(std::string value) { FileName_ = std::move(value); }
    int getRandomStart() const { return RandomStart_; }
    void setRandomStart(int value) { RandomStart_ = value; }
    int getRandomEnd() const { return RandomEnd_; }
    void setRandomEnd(int value) { RandomEnd_ = value; }
    int getRefreshTime() const { return RefreshTime_; }
    void setRefreshTime(int value) { RefreshTime_ = value; }

    /// Runs `step` every refresh time, in place of an earlier schedule.
    void setSchedulers();
    // Draws random numbers, so two calls in a row may differ although nothing in the object
    // changes.
    bool isRefresh() const;
    // One round: asks isRefresh once, then adds the whole number of sprites drawn.
    void step(float dt);
    // Adds one sprite without asking isRefresh; the caller decides whether there is room.
    void addsprite();
    void setFeaturesForm() {}

private:
    // At the default of 0 the spawner counts as full, so one that was never set up adds nothing.
    int MaxFeature_ = 0;
    int CurrentNum_ = 0;
    // A fraction from 0 to 1, despite the name: isRefresh multiplies it by 100 before comparing.
    float RefreshPercent_ = 0;
    // The size of the latest round, drawn between RandomStart_ and RandomEnd_, both included.
    int RefreshNum_ = 0;
    // Where the latest sprite was put, in this node's own coordinates; overwritten by the next
    // one.
    int FeaturesX_ = 0;
    int FeaturesY_ = 0;
    int FeaturesFormID_ = 0;
    std::string FileName_;
    int RandomStart_ = 0;
    int RandomEnd_ = 0;
    // In whole seconds, and read only by setSchedulers.
    int RefreshTime_ = 0;
};

// Sets up and starts one decoration spawner. The spawner exists only after the first
// featuresRefresh, so getFeatures has none to return before that.
class FeaturesManage : public engine::Node {
public:
    static FeaturesManage* create() { return engine::make<FeaturesManage>(); }
    // Always makes and adds a new spawner; featuresRefresh calls it only when there is none yet.
    void initData();
    void featuresRefresh();
    FeaturesRefresh* getFeatures() const { return features_; }

private:
    // Does not own the spawner, which lives as a child of this node.
    engine::Weak<FeaturesRefresh> features_;
};

/// Places crystal deposits by chance: at most one rich or common one a round, and barren ones to fill it up.
class Resources : public engine::Layer {
public:
    static Resources* create() { return engine::make<Resources>(); }

    float getRefreshPercent() const { return RefreshPercent_; }
    void setRefreshPercent(float value) { RefreshPercent_ = value; }
    float getRichPercent() const { return RichPercent_; }
    void setRichPercent(float value) { RichPercent_ = value; }
    float getCommonPercent() const { return CommonPercent_; }
    void setCommonPercent(float value) { CommonPercent_ = value; }
    int getCurrentNum() const { return CurrentNum_; }
    void setCurrentNum(int value) { CurrentNum_ = value; }
    int getRandomStart() const { return RandomStart_; }
    void setRandomStart(int value) { RandomStart_ = value; }
    int getRandomEnd() const { return RandomEnd_; }
    void setRandomEnd(int value) { RandomEnd_ = value; }
    int getResourceX() const { return ResourceX_; }
    void setResourceX(int value) { ResourceX_ = value; }
    int getResourceY() const { return ResourceY_; }
    void setResourceY(int value) { ResourceY_ = value; }
    int getRichCurrentNum() const { return RichCurrentNum_; }
    void setRichCurrentNum(int value) { RichCurrentNum_ = value; }
    int getCommonCurrentNum() const { return CommonCurrentNum_; }
    void setCommonCurrentNum(int value) { CommonCurrentNum_ = value; }
    int getBarrenCurrentNum() const { return BarrenCurrentNum_; }
    void setBarrenCurrentNum(int value) { BarrenCurrentNum_ = value; }
    int getReserversStartNum() const { return ReserversStartNum_; }
    void setReserversStartNum(int value) { ReserversStartNum_ = value; }
    int getReserversEndNum() const { return ReserversEndNum_; }
    void setReserversEndNum(int value) { ReserversEndNum_ = value; }
    int getReserversSingleNum() const { return ReserversSingleNum_; }
    void setReserversSingleNum(int value) { ReserversSingleNum_ = value; }
    int getRessinBarrenNum() const { return RessinBarrenNum_; }
    void setRessinBarrenNum(int value) { RessinBarrenNum_ = value; }
    int getRessinCommnum() const { return RessinCommnum_; }
    void setRessinCommnum(int value) { RessinCommnum_ = value; }
    int getRefreshNum() const { return RefreshNum_; }
    void setRefreshNum(int value) { RefreshNum_ = value; }
    int getRefreshFlag() const { return RefreshFlag_; }
    void setRefreshFlag(int value) { RefreshFlag_ = value; }
    int getSpriteStartRandom() const { return SpriteStartRandom_; }
    void setSpriteStartRandom(int value) { SpriteStartRandom_ = value; }
    int getSpriteEndRandom() const { return SpriteEndRandom_; }
    void setSpriteEndRandom(int value) { SpriteEndRandom_ = value; }
    const std::string& getImageName() const { return ImageName_; }
    void setImageName(std::string value) { ImageName_ = std::move(value); }
    const std::string& getRichFileName() const { return RichFileName_; }
    void setRichFileName(std::string value) { RichFileName_ = std::move(value); }
    const std::string& getCommonFileName() const { return CommonFileName_; }
    void setCommonFileName(std::string value) { CommonFileName_ = std::move(value); }
    const std::string& getBarrenFileName() const { return BarrenFileName_; }
    void setBarrenFileName(std::string value) { BarrenFileName_ = std::move(value); }

    /// Runs `step` every 2 to 4 seconds, drawn once.
    void setSchedulers();
    // One round: picks its size, draws a reserve, then runs resourcesType that many times.
    void step(float dt);
    /// Draws a reserve and names the deposit's picture by it.
    void reserversType();
    // Places at most one rich or common deposit, then barren ones until RefreshFlag_ has reached
    // RefreshNum_.
    void resourcesType();

private:
    /// Whether 1 - n x chance lies in (0, 1].
    static bool withinChance(int n, float chance);
    // Puts one sprite at a random point and raises RichCurrentNum_ and RefreshFlag_, whichever
    // picture it is given.
    void placeDeposit(const std::string& picture);

    // Multiplied by CurrentNum_ in withinChance to decide whether a round may run; while that
    // count is 0, any value lets it run.
    float RefreshPercent_ = 0;
    // Caps the rich deposits by RichCurrentNum_: at 0.3 the rich picture is chosen while that
    // count is 3 or less.
    float RichPercent_ = 0;
    float CommonPercent_ = 0;
    int CurrentNum_ = 0;
    int RandomStart_ = 0;
    int RandomEnd_ = 0;
    int ResourceX_ = 0;
    int ResourceY_ = 0;
    // Counts each deposit placed, not just those with the rich picture.
    int RichCurrentNum_ = 0;
    int CommonCurrentNum_ = 0;
    int BarrenCurrentNum_ = 0;
    int ReserversStartNum_ = 0;
    int ReserversEndNum_ = 0;
    int ReserversSingleNum_ = 0;
    // The largest reserve that still gets the rich picture, whatever the name suggests.
    int RessinBarrenNum_ = 0;
    // The largest reserve that gets the common picture. It has to lie above RessinBarrenNum_, or
    // the common picture is never chosen.
    int RessinCommnum_ = 0;
    // Serves twice in a round: as the number of resourcesType calls and as the count that barren
    // deposits fill up to.
    int RefreshNum_ = 0;
    int RefreshFlag_ = 0;
    // One range serves both coordinates, so deposits fall within a square: from 20 to 300 each way
    // with the values of refreshcrystal.
    int SpriteStartRandom_ = 0;
    int SpriteEndRandom_ = 0;
    std::string ImageName_;
    std::string RichFileName_;
    std::string CommonFileName_;
    std::string BarrenFileName_;
};

// Configures and starts the deposit spawner. Nothing is spawned until refreshcrystal is called.
class ResourcesManage : public engine::Layer {
public:
    static ResourcesManage* create() { return engine::make<ResourcesManage>(); }
    void refreshcrystal();
    Resources* getResources() const { return resources_; }

private:
    // Refers to the spawner made last; as children, earlier ones stay with this layer.
    engine::Weak<Resources> resources_;
};
