/*
 * Scatters sprites at random places on a timer. Each manager makes a spawner node, fills in its
 * limits, chances and pictures from the constants here, and starts its timer; from then on the
 * spawner's step decides whether a round takes place and how many sprites it adds. The decorations
 * roll dice against a chance, while the deposits compare running counts with a chance and draw no
 * number for that choice. All random whole numbers come from spawn::random.
 */
#include "dev/Spawners.h"

#include "engine/scene/Sprite.h"
#include "util/Chance.h"

namespace {

constexpr int kMostFeatures = 20;
constexpr float kFeatureChance = 0.25f;
constexpr int kFewestSprites = 1;
constexpr int kMostSprites = 3;
constexpr int kFeatureSeconds = 1;
constexpr int kFeatureWidth = 300;
constexpr int kFeatureHeight = 400;
constexpr int kPercent = 100;
constexpr const char* kFeaturePicture = "CloseNormal.png";

constexpr float kDepositChance = 0.05f;
constexpr float kRichChance = 0.3f;
constexpr float kCommonChance = 0.05f;
constexpr int kFewestRefreshes = 1;
constexpr int kMostRefreshes = 2;
constexpr int kSmallestReserve = 30000;
constexpr int kLargestReserve = 300000;
constexpr int kRichUpTo = 80000;
constexpr int kCommonUpTo = 150000;
constexpr int kNearestCoordinate = 20;
constexpr int kFarthestCoordinate = 300;
constexpr int kFewestSeconds = 2;
constexpr int kMostSeconds = 4;

}  // namespace

// Both ends can come up, but each has half the share of a number between them: from 1 to 3, r
// below 0.25 gives 1, r from 0.75 gives 3, and the half between gives 2.
int spawn::random(int low, int high) {
    return static_cast<int>(randomFraction() * (high - low) + low + 0.5);
}

// The interval is read here, so a new refresh time counts only after another call.
void FeaturesRefresh::setSchedulers() {
    schedule(&FeaturesRefresh::step, static_cast<float>(RefreshTime_));
}

// A full spawner draws nothing. Otherwise two draws must pass: the first fails only on 0, about
// once in 200, and the second has to be below the chance in hundredths. For 0.25 that means 0 to
// 24, about 24.5 in 100.
bool FeaturesRefresh::isRefresh() const {
    if (CurrentNum_ >= MaxFeature_) return false;
    if (spawn::random(0, kPercent) <= 0) return false;
    return static_cast<float>(spawn::random(0, kPercent)) < RefreshPercent_ * kPercent;
}

void FeaturesRefresh::step(float /*dt*/) {
    if (!isRefresh()) return;
    RefreshNum_ = spawn::random(RandomStart_, RandomEnd_);
    for (int i = 0; i < RefreshNum_; ++i) addsprite();
}

void FeaturesRefresh::addsprite() {
    engine::Sprite* sprite = engine::Sprite::create(FileName_);
    // A picture that cannot be made is not counted, so CurrentNum_ holds only sprites that were
    // added.
    if (!sprite) return;
    FeaturesX_ = spawn::random(0, kFeatureWidth);
    FeaturesY_ = spawn::random(0, kFeatureHeight);
    sprite->setPosition(static_cast<float>(FeaturesX_), static_cast<float>(FeaturesY_));
    addChild(sprite);
    ++CurrentNum_;
}

void FeaturesManage::initData() {
    features_ = FeaturesRefresh::create();
    features_->setMaxFeature(kMostFeatures);
    features_->setRefreshPercent(kFeatureChance);
    features_->setRandomStart(kFewestSprites);
    features_->setRandomEnd(kMostSprites);
    features_->setCurrentNum(0);
    features_->setRefreshTime(kFeatureSeconds);
    addChild(features_);
}

// The spawner is made once; later calls set the picture and start the timer again on the same
// node, which keeps its count and sprites.
void FeaturesManage::featuresRefresh() {
    if (!features_) initData();
    features_->setFileName(kFeaturePicture);
    features_->setSchedulers();
}

// A cap on n, not a draw: with a chance of 0.3, counts 0 to 3 leave 1, 0.7, 0.4 and 0.1 and pass,
// while 4 leaves -0.2 and fails. A count of 0 passes for any chance.
bool Resources::withinChance(int n, float chance) {
    const float share = 1 - static_cast<float>(n) * chance;
    return share > 0 && share <= 1;
}

void Resources::setSchedulers() {
    schedule(&Resources::step, static_cast<float>(spawn::randoms(kFewestSeconds, kMostSeconds)));
}

void Resources::step(float /*dt*/) {
    if (!withinChance(CurrentNum_, RefreshPercent_)) return;
    // Drawn before resourcesType runs, which uses it as the number to fill up to.
    RefreshNum_ = spawn::randoms(RandomStart_, RandomEnd_);
    reserversType();
    for (int i = 0; i < RefreshNum_; ++i) resourcesType();
}

void Resources::reserversType() {
    ReserversSingleNum_ = spawn::randoms(ReserversStartNum_, ReserversEndNum_);
    // As the prototype had it: the smallest reserves show the rich picture.
    if (ReserversSingleNum_ <= RessinBarrenNum_) {
        ImageName_ = RichFileName_;
    } else if (ReserversSingleNum_ <= RessinCommnum_) {
        ImageName_ = CommonFileName_;
    } else {
        ImageName_ = BarrenFileName_;
    }
}

void Resources::resourcesType() {
    if (withinChance(RichCurrentNum_, RichPercent_)) {
        placeDeposit(RichFileName_);
    } else if (withinChance(RichCurrentNum_, CommonPercent_)) {
        placeDeposit(CommonFileName_);
    }
    while (RefreshFlag_ < RefreshNum_) placeDeposit(BarrenFileName_);
}

// The counters go up before the picture is tried, so a missing picture uses up its place;
// otherwise the filling loop in resourcesType would never end.
void Resources::placeDeposit(const std::string& picture) {
    ++RichCurrentNum_;
    ++RefreshFlag_;
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) return;
    ResourceX_ = spawn::randoms(SpriteStartRandom_, SpriteEndRandom_);
    ResourceY_ = spawn::randoms(SpriteStartRandom_, SpriteEndRandom_);
    sprite->setPosition(static_cast<float>(ResourceX_), static_cast<float>(ResourceY_));
    addChild(sprite);
}

// Makes a new spawner on each call, leaving an earlier one in place as a child. The fields start
// at zero or empty, so they are filled in before the timer starts.
void ResourcesManage::refreshcrystal() {
    resources_ = Resources::create();
    Resources& deposits = *resources_;
    deposits.setRefreshPercent(kDepositChance);
    deposits.setRichCurrentNum(0);
    deposits.setCommonCurrentNum(0);
    deposits.setBarrenCurrentNum(0);
    deposits.setCurrentNum(0);
    deposits.setRandomStart(kFewestRefreshes);
    deposits.setRandomEnd(kMostRefreshes);
    deposits.setRichPercent(kRichChance);
    deposits.setCommonPercent(kCommonChance);
    deposits.setReserversStartNum(kSmallestReserve);
    deposits.setReserversEndNum(kLargestReserve);
    deposits.setRessinBarrenNum(kRichUpTo);
    deposits.setRessinCommnum(kCommonUpTo);
    deposits.setBarrenFileName("CloseNormal.png");
    deposits.setRichFileName("enemy.png");
    deposits.setCommonFileName("flower01.png");
    deposits.setSpriteStartRandom(kNearestCoordinate);
    deposits.setSpriteEndRandom(kFarthestCoordinate);
    deposits.setSchedulers();
    addChild(resources_);
}
