/*
 * Runs the panel that moves builders between idle and one construction, and shows what that does
 * to the speed and the time left. Taps change the building id in the panel's own copy of the
 * workers; the idle and assigned lists are then sorted anew from that copy, and the strip is
 * rebuilt from the lists. The ids noted at opening stay fixed, so hires and fires come out as
 * differences against them. The clock rereads the building's time and redraws the row when it has
 * changed.
 */
#include "ui/building/BuildingUpgradeFastUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/table/TextReader.h"
#include "tile/building/Building.h"
#include "ui/building/DialogParts.h"
#include "util/FontName.h"
#include "util/Time.h"

namespace {

constexpr int kSlots = 5;
constexpr float kSlotGap = 15;
constexpr float kBaseSpeed = 80;
constexpr float kPercentGap = 0;
constexpr int kOkButtonZ = 5;
constexpr int kStripZ = 10;
/// After the time's caption, and between the time left and the time that it replaces.
constexpr float kTimeGap = 10;
constexpr float kBeforeGap = 14;

/// The build speed in per cent of a crew: a base and each builder's share.
float speedOf(const std::vector<WorkerInfo>& crew) {
    // `buildSpeed` is a fraction: two builders of 0.2 and 0.1 add 20 and 10 to the base of 80,
    // which gives 110.
    float speed = 0;
    for (const WorkerInfo& worker : crew) speed += worker.buildSpeed * 100;
    return kBaseSpeed + speed;
}

}  // namespace

void AbandonWorkerDeployUI::initData() {
    loadFrame("wbk/ui/ui_abandonDeployUI.json", Frame::Nested);
    // The speed-up panel stays in view, set back, so that the short question stands out from its cards.
    dimBackground();
    layout_.label("Title").show("STR_BUTTON_GIVE_UP");
    layout_.label("Label").show("STR_POPUP_GIVE_UP_CONFIGURATION");
}

void AbandonWorkerDeployUI::setButton(Handler ok) {
    bindClose({"DeleteButton"}, [this] { removeFromParent(); });
    prepareOk("OkButton").onTap(Sound::Close, std::move(ok));
}

// Looks one way only: with workers a and c against known a and b the result is c, and b's absence
// goes unreported. Comparing both the assigned and the idle list is what gives hires and fires.
BuildingUpgradeFastUI::Uuids BuildingUpgradeFastUI::getDifferentUUID(const std::vector<WorkerInfo>& workers,
                                                                     const Uuids& known) {
    Uuids different;
    for (const WorkerInfo& worker : workers) {
        if (std::ranges::find(known, worker.workerUUID) == known.end()) different.push_back(worker.workerUUID);
    }
    return different;
}

void BuildingUpgradeFastUI::initData() {
    loadFrame("wbk/ui/ui_buildingFastBuildUI.json", Frame::Dimmed);
    layout_.image("BackGround")->addChild(EffectFactory::shareInstance()->getSpecialBgArmature());
    workers_ = GameData::shareInstance()->getPlayerData()->getWorkerUIVector();
}

void BuildingUpgradeFastUI::setText() {
    layout_.label("FastBuild").show("STR_POPUP_FAST_BUILD");
    layout_.label("BuildSpeed").show("STR_POPUP_CURRENT_BUILD_SPEED");
    layout_.label("Describe").show("STR_HINT_WORKER_FUNCTION");
    layout_.label("Label")->setFontName(FontName::getNumberFont());
}

void BuildingUpgradeFastUI::setBuildingDelegate(Building* building) {
    building_ = building;
}

void BuildingUpgradeFastUI::setClosebutton() {
    bindClose({"DeleteButton", "Button_150"}, [this] { closeCallback(); });
}

// Splits by building id, where an empty id means idle. Workers on other constructions go into
// neither list. Both lists keep the order of `workers_`.
void BuildingUpgradeFastUI::setWorkerVector() {
    idleWorkers_.clear();
    buildingWorkers_.clear();
    for (const WorkerInfo& worker : workers_) {
        if (worker.buildingUUID.empty()) idleWorkers_.push_back(worker);
        // Without the test for an empty id, a panel that has no id set would count the idle
        // workers as its crew too.
        if (!buildingUUID_.empty() && worker.buildingUUID == buildingUUID_) buildingWorkers_.push_back(worker);
    }
}

// Takes its snapshot from the sorted lists, so `setWorkerVector` must run first. Running it again
// after an edit would make the edited crew the new baseline and hide the changes from
// `closeCallback`.
void BuildingUpgradeFastUI::initWokerUUIDVector() {
    beforeIdle_.clear();
    beforeBuild_.clear();
    for (const WorkerInfo& worker : idleWorkers_) beforeIdle_.push_back(worker.workerUUID);
    for (const WorkerInfo& worker : buildingWorkers_) beforeBuild_.push_back(worker.workerUUID);
    openingSpeed_ = speedOf(buildingWorkers_);
    const engine::Ref<Building> building = building_.get();
    openingLeft_ = building ? building->getRealLeftTime() : 0;
    // The work goes on while the player chooses: both times count down with the bar over the building.
    unschedule(&BuildingUpgradeFastUI::followClock);
    // The earlier schedule is dropped before this one is set, so a second call does not leave two.
    // Without time left no clock is started.
    if (openingLeft_ > 0) schedule(&BuildingUpgradeFastUI::followClock);
}

void BuildingUpgradeFastUI::followClock() {
    const engine::Ref<Building> building = building_.get();
    const int64_t left = building ? building->getRealLeftTime() : 0;
    if (left == openingLeft_) return;
    openingLeft_ = left;
    showTimeLeft(shownSpeed_);
}

// The work left is time multiplied by speed: 100 seconds at 100 per cent are 10000, which at 125
// takes 80 seconds. A time or speed of 0 or less returns `left` unchanged, which also keeps the
// division from a zero.
int64_t BuildingUpgradeFastUI::timeAtSpeed(int64_t left, float fromSpeed, float toSpeed) {
    if (left <= 0 || fromSpeed <= 0 || toSpeed <= 0) return left;
    const double work = static_cast<double>(left) * fromSpeed;
    // One second at 100 per cent becomes 0.25 at 400 and would round to 0, so the floor of 1
    // applies.
    return std::max<int64_t>(1, std::llround(work / toSpeed));
}

void BuildingUpgradeFastUI::showTimeLeft(float speed) {
    shownSpeed_ = speed;
    const LabelHandle caption = layout_.label("TimeLeftCaption");
    const LabelHandle left = layout_.label("TimeLeft");
    const LabelHandle before = layout_.label("TimeBefore");
    // Without a running timer there is nothing to count; the row stays out of sight.
    const bool known = openingLeft_ > 0;
    caption->setVisible(known);
    if (!known) return;
    const int64_t now = timeAtSpeed(openingLeft_, openingSpeed_, speed);
    left.showNumber(Time::getTimeString(now));
    left->setPositionX(caption->getContentSize().width + kTimeGap);
    before->setVisible(now != openingLeft_);
    before.showText(fmt::format("{} {}", text("STR_FAST_BUILD_INSTEAD_OF"), Time::getTimeString(openingLeft_)));
    before->setPositionX(left->getContentSize().width + kBeforeGap);
}

void BuildingUpgradeFastUI::addWorker() {
    // The panel names the construction that it speeds up.
    layout_.label("TargetName").show(buildingName_);
    if (strip_) strip_->removeFromParent();
    // The layout's scroll view lends its inner size; the strip that the player uses is a new one
    // on each call, which is why the old one goes first.
    const ScrollHandle model = layout_.widget("WorkerPanel").scroll("WorkScrollView");
    layout_.widget("WorkerPanel")->setTouchEnabled(false);
    layout_.widget("WorkerPanel")->setZOrder(kStripZ);
    engine::ScrollView* strip = engine::ScrollView::create(model->getInnerSize());
    strip->setName("WorkerStrip");
    strip->setDirection(engine::ScrollView::Direction::Horizontal);
    strip->setPosition(70, 150);
    layout_->addChild(strip);
    strip_ = strip;
    const float height = model->getInnerSize().height;

    float width = 0;
    // All five empty places are made even under a full crew, because the loop also measures the
    // width by which the builders are set out. With two builders, places 2, 3 and 4 are added to
    // the strip.
    for (int slot = 0; slot < kSlots; ++slot) {
        const Layout empty = makeEmptySlot();
        width = empty->getContentSize().width;
        empty->setPosition(slot * (width + kSlotGap), height - empty->getContentSize().height - 5);
        if (static_cast<size_t>(slot) >= buildingWorkers_.size()) {
            empty->setName(fmt::format("EmptySlot{}", slot));
            strip->addChild(empty);
        }
    }
    for (size_t index = 0; index < buildingWorkers_.size(); ++index) {
        // The first builder stays: a building keeps at least one.
        const Layout slot = makeWorkerSlot(buildingWorkers_[index], index > 0);
        slot->setPosition(index * (width + kSlotGap), height - slot->getContentSize().height - 5);
        strip->addChild(slot);
    }
    // Six builders get the width of six places; with fewer than five, five places still count.
    strip->setInnerSize({std::max<size_t>(kSlots, buildingWorkers_.size()) * (width + kSlotGap), height});
    const float speed = speedOf(buildingWorkers_);
    const LabelHandle number = layout_.label("SpeedNum");
    number.showNumber(fmt::format("{:.1f}", speed));
    showTimeLeft(speed);
    // The per cent sign follows the figure, however wide it is.
    layout_.label("Label")->setPositionX(number->getContentSize().width + kPercentGap);
}

Layout BuildingUpgradeFastUI::makeEmptySlot() {
    const Layout slot = readLayout("wbk/ui/ui_addWorkerBgItem.json");
    slot.button("BackGround").onTap(Sound::Selected, [this] { addWorkerCallback(); });
    return slot;
}

Layout BuildingUpgradeFastUI::makeWorkerSlot(const WorkerInfo& worker, bool removable) {
    const Layout slot = readLayout("wbk/ui/ui_addWorkerItem.json");
    const Layout card = slot.widget("AddWorker");
    card.label("Title").show("STR_WINDOW_MAKE_WORKER");
    card.image("Worker")->loadTexture(dialog::kWorkerIcon);
    const ButtonHandle remove = card.button("DeleButon");
    remove->setName(worker.workerUUID);
    if (!removable) {
        remove.setActive(false);
        remove->setEnabled(false);
        return slot;
    }
    // Copied because `worker` refers to an element of `buildingWorkers_`, which is cleared when
    // the handler sorts the lists anew.
    const std::string uuid = worker.workerUUID;
    remove.onTap(Sound::Close, [this, uuid] { removeWorkerCallback(uuid); });
    return slot;
}

void BuildingUpgradeFastUI::addWorkerCallback() {
    if (idleWorkers_.empty()) return showToast("STR_POPUP_NO_IDLE_WORKERS");
    // The id is a reference into `idleWorkers_`, so that list must not be rebuilt until this call
    // has returned.
    updateWorkerBuild(idleWorkers_.front().workerUUID);
    setWorkerVector();
    addWorker();
}

void BuildingUpgradeFastUI::removeWorkerCallback(const std::string& workerUUID) {
    // The id may live in the handler of a button on the old strip, so it is used before
    // `addWorker` takes that strip away.
    updateWorkerIdle(workerUUID);
    setWorkerVector();
    addWorker();
}

void BuildingUpgradeFastUI::updateWorkerBuild(const std::string& workerUUID) {
    for (WorkerInfo& worker : workers_) {
        if (worker.workerUUID != workerUUID) continue;
        worker.buildingUUID = buildingUUID_;
        worker.buildingNameStringId = buildingName_;
    }
}

void BuildingUpgradeFastUI::updateWorkerIdle(const std::string& workerUUID) {
    for (WorkerInfo& worker : workers_) {
        if (worker.workerUUID != workerUUID) continue;
        worker.buildingUUID.clear();
        worker.buildingNameStringId.clear();
    }
}

void BuildingUpgradeFastUI::setWorkerbutton(Handler ok) {
    const ButtonHandle button = layout_.button("OkButton");
    button.show("STR_BUTTON_DETERMINE");
    button->setZOrder(kOkButtonZ);
    dialog::bindGlowing(button, Sound::Buy, std::move(ok));
}

/// Unconfirmed changes are the hires and fires against the lists at opening, whatever the counts say.
void BuildingUpgradeFastUI::closeCallback() {
    // Taking one builder off and putting another on leaves the count equal but still asks; taking
    // one off and putting the same one back does not.
    if (getHiredWorkers().empty() && getFiredWorkers().empty()) return abandonCloseCallback();
    AbandonWorkerDeployUI* question = AbandonWorkerDeployUI::create();
    question->initData();
    question->setButton([this] { abandonCloseCallback(); });
    addChild(question, kStripZ + 1);
}

void BuildingUpgradeFastUI::abandonCloseCallback() {
    // Holds the building through both calls below. After the close nothing of the panel is used,
    // so it may be gone by then.
    const engine::Ref<Building> building = building_.get();
    if (!building) return removeFromParent();
    building->closeBuildingUI(false);
    building->openBuildingUI();
}
