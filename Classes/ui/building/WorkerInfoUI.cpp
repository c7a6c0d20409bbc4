/*
 * Fills a panel with one row for each builder and a last row that sells another. A copy of the
 * stored builder list, with the time it was taken, feeds everything: the rows are rebuilt from it,
 * and countdowns and prices are reckoned from it. Tapping a busy builder's button opens a
 * question, and agreeing to it sends a request without touching the rows; they change when the
 * countdown ends or when the building is reported finished. A purchase runs the other way: the
 * reply rewrites the store, then the map's builders, then the copy and the rows. The index of a
 * builder in the copy ties an open question to its row.
 */
#include "ui/building/WorkerInfoUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/EffectFactory.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/core/Clock.h"
#include "main/MainScene.h"
#include "net/data/Building.pb.h"
#include "net/data/Worker.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/ObjectTypes.h"
#include "tile/building/BaseCenter.h"
#include "tile/unit/MechanicalWorker.h"
#include "ui/building/Confirmations.h"
#include "ui/building/DialogParts.h"
#include "ui/building/ShortagePopups.h"
#include "ui/host/GameUI.h"
#include "ui/widget/CountDownTimer.h"
#include "util/FontName.h"
#include "util/Formula.h"
#include "world/MainGameLayer.h"

namespace {

constexpr float kRowGap = 10;
constexpr float kBuyGlowScale = 0.5f;
constexpr int kWorkerZ = 3;
constexpr int kPopupZ = 20;
constexpr int kBuilderType = 1;
constexpr float kCountdownFontSize = 16;

/// Worker units that belong to neither side of a battle.
bool isBaseWorker(const Player& unit) {
    return unit.getId() != 2 && unit.getId() != 3;
}

}  // namespace

void WorkerInfoUI::initData() {
    loadFrame("wbk/ui/ui_workerInfomation.json", Frame::Dimmed);
    layout_.image("Background")->addChild(EffectFactory::shareInstance()->getSpecialBgArmature());
    takeListedWorkers();
}

// The copy and the time stamp must be renewed together. `timeLeftOf` takes the seconds since
// `listedAtMs_` off each copied `leftBuildTime`, so a new list with an old stamp would show too
// little time left.
void WorkerInfoUI::takeListedWorkers() {
    workers_ = GameData::shareInstance()->getPlayerData()->getWorkerUIVector();
    listedAtMs_ = engine::nowMs();
}

void WorkerInfoUI::setClosebutton(const Handler& close) {
    bindClose({"DeleteButton", "Button_71"}, close);
}

void WorkerInfoUI::setImage() {
    const ImageHandle worker = layout_.image("Worker");
    worker->setZOrder(kWorkerZ);
    worker->loadTexture("wbk/ui/common/ui_icon_worker_b.png");
}

BaseCenter* WorkerInfoUI::getBaseCenterDelegate() const {
    return baseCenter_.get();
}

void WorkerInfoUI::setBaseCenterDelegate(BaseCenter* baseCenter) {
    baseCenter_ = baseCenter;
}

void WorkerInfoUI::setGameUIDelegate(GameUI* screens) {
    screens_ = screens;
}

void WorkerInfoUI::setBuildingDelegate(Building* building) {
    building_ = building;
}

void WorkerInfoUI::setText() {
    layout_.label("Title").show("STR_BUTTON_WORKER");
    layout_.label("Describe").show("STR_HINT_WORKER_DESCRIBE");
}

// Can be called again at any time: the old rows are found by name and dropped, then rebuilt from
// `workers_`. The scroll view of the layout serves only as a model for the size, and the rows go
// into a new one.
void WorkerInfoUI::addWorker() {
    const ScrollHandle model = layout_.widget("WorkerPanel").scroll("ScrollView");
    if (engine::Widget* old = layout_->findWidget("WorkerRows")) old->removeFromParent();
    engine::ScrollView* rows = engine::ScrollView::create(model->getInnerSize());
    rows->setName("WorkerRows");
    rows->setDirection(engine::ScrollView::Direction::Horizontal);
    rows->setPosition(80, 80);
    layout_->addChild(rows);
    const float height = model->getInnerSize().height;
    // `makeWorkerRow` adds one for each idle builder, so the count has to start again from zero
    // with each rebuild.
    idleWorkerCount_ = 0;

    float width = 0;
    for (size_t index = 0; index < workers_.size(); ++index) {
        const Layout row = makeWorkerRow(workers_[index]);
        width = row->getContentSize().width;
        row->setName(fmt::format("WorkerRow{}", index));
        // Rows run from left to right and hang from the top edge. With a row width of 200 and the
        // gap of 10, the row of index 2 starts at x 420.
        row->setPosition(index * (width + kRowGap), height - row->getContentSize().height);
        rows->addChild(row);
        const ButtonHandle finish = row.widget("ImageView").button("Button_38");
        finish->setTag(static_cast<int>(index));
    }
    const Layout buy = makeBuyRow();
    width = buy->getContentSize().width;
    // The step here uses the purchase row's own width, so it follows the last builder without a
    // gap or an overlap only while both row layouts are equally wide.
    buy->setPosition(workers_.size() * (width + kRowGap), height - buy->getContentSize().height);
    rows->addChild(buy);
    // The purchase row is added in any case, but a negative level leaves its column out of the
    // scroll range. With three builders and a width of 200, the range is 840 with an offer and 630
    // without one, and 630 is just where the purchase row begins.
    const size_t columns = workers_.size() + (needLevel_ >= 0 ? 1 : 0);
    rows->setInnerSize({columns * (width + kRowGap), height});
}

// An empty building id is what marks a builder as idle. The parts of a running job are hidden
// first, and only a busy builder gets them back along with a countdown and a live button.
Layout WorkerInfoUI::makeWorkerRow(const WorkerInfo& worker) {
    const Layout row = readLayout("wbk/ui/ui_buildingItem.json");
    const Layout card = row.widget("ImageView");
    const bool idle = worker.buildingUUID.empty();
    card.label("Title").show(idle ? "STR_WINDOW_IDLE_WORKER" : worker.buildingNameStringId);
    card.image("Worker")->loadTexture(dialog::kWorkerIcon);
    card.label("TimeNum")->setFontName(FontName::getTextFont());
    card.image("ImageView_34")->setVisible(false);
    card.widget("TimeBottom")->setVisible(false);
    const ButtonHandle finish = card.button("Button_38");
    if (idle) {
        ++idleWorkerCount_;
        showIdle(card);
        return row;
    }
    addCountdown(row, worker);
    card.image("ImageView_34")->setVisible(true);
    card.widget("TimeBottom")->setVisible(true);
    card.widget("ImageView_36").label("Label_37").show("STR_POPUP_BUILDING");
    finish.setActive(true);
    finish.show("STR_POPUP_COMPLETE_IMMEDIATELY");
    // Only the question it opens asks for star stones, so the button itself plays no sound.
    finish.onTap([this, worker] { finishBuildingCallback(worker); });
    return row;
}

void WorkerInfoUI::addCountdown(const Layout& row, const WorkerInfo& worker) {
    const Layout card = row.widget("ImageView");
    CountDownTimer* countdown = CountDownTimer::create();
    // Build times come in milliseconds and the countdown runs in seconds. The minimum of 1 keeps
    // the share below from dividing by zero: 90500 gives 90, while 400 would give 0 and is raised
    // to 1.
    const int64_t total = std::max<int64_t>(worker.buildingBuildTime / 1000, 1);
    countdown->initWithString("", "Arial", kCountdownFontSize);
    // The timer centres its label on itself, so the label is what starts at the timer.
    countdown->setAnchorPoint({0, 0.5f});
    countdown->getLabel()->setAnchorPoint({0, 0.5f});
    countdown->setTime(total);

    const ImageHandle bar = card.image("ImageView_34");
    const engine::Size full = bar->getContentSize();
    // The bar shrinks towards its left end, which stays where the layout puts it.
    bar->setPositionX(bar->getPositionX() - bar->getAnchorPoint().x * full.width);
    // The shift above reads the old anchor, so it must come before this line. With an anchor of
    // 0.5, a width of 200 and x at 300, the left edge lies at 200; x moves there, and the anchor
    // then becomes 0.
    bar->setAnchorPoint({0, bar->getAnchorPoint().y});
    // The countdown holds the callback that uses this handle, so the handle is weak and the
    // callback gives up once the timer is gone.
    const engine::Weak<CountDownTimer> clock = countdown;
    const auto showTimeLeft = [bar, full, total, clock] {
        if (!clock) return;
        // With 30 of 120 seconds left the share is 0.25, and a bar 200 wide shows its first 50.
        // The clamp covers a time left that is longer than the total.
        const float share = std::clamp(static_cast<float>(clock->getLeftTime()) / total, 0.0f, 1.0f);
        bar->setTextureRect({0, 0, full.width * share, full.height});
    };
    countdown->setTimeChangeCallBack(showTimeLeft);
    // The callback keeps a copy of the id, not the reference or an index, because `workers_` is
    // replaced after a purchase while the timer may still be running.
    const std::string workerUUID = worker.workerUUID;
    countdown->setFinishCallBack([this, card, workerUUID] { workerFinished(card, workerUUID); });
    card.label("TimeNum")->addChild(countdown);
    countdown->startTime(std::max<int64_t>(timeLeftOf(worker), 0));
    // Draws the bar at its present length at once instead of leaving it full until the first
    // change of the clock.
    showTimeLeft();
}

// Changes widgets only. It serves both new rows and rows whose job has just ended, so the callers
// keep `idleWorkerCount_` themselves.
void WorkerInfoUI::showIdle(const Layout& card) {
    card.label("Title").show("STR_WINDOW_IDLE_WORKER");
    card.image("ImageView_34")->setVisible(false);
    card.widget("TimeBottom")->setVisible(false);
    card.label("TimeNum")->setVisible(false);
    card.widget("ImageView_36")->setVisible(false);
    card.widget("IdlePlate")->setVisible(true);
    card.label("IdleHint")->setVisible(true);
    const ButtonHandle finish = card.button("Button_38");
    finish.setActive(false);
    finish->setEnabled(false);
}

/// The job has run out on the clock, and the builder is free: the whole row says so, with nothing left to finish,
/// and no question about that job stays open.
void WorkerInfoUI::workerFinished(const Layout& card, const std::string& workerUUID) {
    const auto worker = std::ranges::find(workers_, workerUUID, &WorkerInfo::workerUUID);
    // A builder that is already idle is passed over here, so it is not counted twice.
    if (worker != workers_.end() && !worker->buildingUUID.empty()) {
        // The question's tag is the builder's index in `workers_`, so a question about another
        // builder stays open.
        if (question_ && question_->getButtonTag() == worker - workers_.begin()) question_->removeFromParent();
        worker->buildingUUID.clear();
        worker->buildingNameStringId.clear();
        ++idleWorkerCount_;
    }
    showIdle(card);
}

/// The building's own countdown, which its menu prices too, and which the server charges. Without the building, the
/// row's own time is all there is.
int64_t WorkerInfoUI::workLeftOf(const WorkerInfo& worker) const {
    const MainGameLayer* base = MainScene::shareInstance()->getMainGameLayer();
    const Building* building = base ? base->findBuilding(worker.buildingUUID) : nullptr;
    const int64_t workLeft = building ? building->getLeftTime() : 0;
    // A building that reports no time left is treated like one that was not found, and the row's
    // own time decides.
    return workLeft > 0 ? workLeft : timeLeftOf(worker);
}

/// The running countdown, not the figure that the server sent when the panel was filled.
int64_t WorkerInfoUI::timeLeftOf(const WorkerInfo& worker) const {
    // Whole seconds are taken off: a builder listed with 100 seconds left shows 70 after 30.5
    // seconds. After 120 seconds the result is 0, not a negative time.
    const int64_t elapsed = (engine::nowMs() - listedAtMs_) / 1000;
    return std::max<int64_t>(worker.leftBuildTime - elapsed, 0);
}

Layout WorkerInfoUI::makeBuyRow() {
    const Layout row = readLayout("wbk/ui/ui_buyWorkerItem.json");
    const Layout offer = row.widget("BuyWorkerBg");
    offer.label("BuyWorker").show("STR_POPUP_BUY_WORKER");
    const ButtonHandle button = row.button("Button");
    button.label("StarNum").showNumber(workerCostMoney_);
    const LabelHandle need = offer.label("NeedLabel");
    need->setTextArea({85, 55});
    need.showText(fmt::format("{}{}{}", text("STR_POPUP_NEED_BASE_CENTER"), needLevel_, text("STR_HINT_LEVEL")));
    need->setVisible(false);
    dialog::bindGlowing(
        button, Sound::Buy, [this] { buyWorkerCallback(); }, kBuyGlowScale);
    return row;
}

// Only one question is open at a time, and further taps are ignored until it is gone. The builder
// passed in is the copy that the button's handler keeps, so its place in the current list is
// looked up by id.
void WorkerInfoUI::finishBuildingCallback(const WorkerInfo& worker) {
    if (question_) return;
    const auto index = std::ranges::find(workers_, worker.workerUUID, &WorkerInfo::workerUUID) - workers_.begin();
    // The price is worked out once, when the question opens. The same figure is shown and later
    // checked against the player's stars, even if the clock has moved on in between.
    const int64_t price = Formula::shareInstance()->getResultStar(workLeftOf(worker));
    UpgradeCompletedUI* question = UpgradeCompletedUI::create();
    question->setIsHaveScale(true);
    question->initData(price);
    question->setIsHaveScale(false);
    question->setButtonTag(static_cast<int>(index));
    const std::string building = worker.buildingUUID;
    question->setButton([this, building, price] { finishBuildingOkCallback(building, price); },
                        [this] { finishBuildCloseCallback(); });
    addChild(question, kPopupZ);
    question_ = question;
}

void WorkerInfoUI::finishBuildCloseCallback() {
    if (question_) question_->removeFromParent();
}

// When the stars do not suffice, nothing is sent and the question stays open beneath the shortage
// popup.
void WorkerInfoUI::finishBuildingOkCallback(const std::string& buildingUUID, int64_t price) {
    if (!canPay(price)) return;
    GameData::shareInstance()->setIsClickFinish(false);
    UserData::shareInstance()->setIsRefreshWorker(true);
    VQNet::CGFinishBuildingData request;
    request.set_buildinguuid(buildingUUID);
    send(request);
    // `buildingUUID` refers to a string inside the question's own handler. The question may take
    // that handler with it, so it is removed last, after the id has gone into the request.
    if (question_) question_->removeFromParent();
}

void WorkerInfoUI::buyWorkerCallback() {
    if (!canPay(workerCostMoney_)) return;
    // The handler is registered before the request is sent, so the reply finds it in place.
    onReply(MessageId::BuyWorkerReply, this, &WorkerInfoUI::buyWorkerHandleCallback);
    VQNet::CGBuyWorkerData request;
    request.set_workertype(kBuilderType);
    send(request);
}

// Has a side effect when it fails: with 30 stars and a price of 50 it opens a popup for the
// missing 20. While that popup is open, another failed try does not add a second one.
bool WorkerInfoUI::canPay(int64_t price) {
    const int64_t stars = UserData::shareInstance()->getStarNum();
    if (stars >= price) return true;
    if (!shortage_) shortage_ = LackStarStoneUI::open(*this, price - stars);
    return false;
}

// The store has to be replaced first, because both the pass over the map and `takeListedWorkers`
// read from it. The list is cleared before the reply's builders go in, so nobody is listed twice.
void WorkerInfoUI::buyWorkerHandleCallback(const VQNet::GCBuyWorkerData& reply) {
    PlayerData* player = GameData::shareInstance()->getPlayerData();
    player->clearWorkerUIVector();
    for (const VQNet::WorkerInfoData& wire : reply.workerinfodata())
        player->putWorkerUIToVector(WorkerInfo::fromWire(wire));

    // Without a map the builders' figures are left alone, but the panel and the counts are still
    // brought up to date.
    if (GridMapRender* world = MainScene::shareInstance()->getMapRender()) {
        // Idle builders come back in their new places; a busy one stays where it works.
        std::set<std::string> onMap;
        for (Player* unit : world->getWorkers()) {
            auto* builder = dynamic_cast<MechanicalWorker*>(unit);
            if (!builder || !isBaseWorker(*builder)) continue;
            if (builder->getBuildingUUID().empty()) {
                world->removeNeutral(builder);
            } else {
                onMap.insert(builder->getUUID());
            }
        }
        // The order counts each record, including those skipped because their builder is still on
        // the map. If the second of three records is busy there, the third builder still gets
        // place 3.
        int order = 0;
        for (const WorkerInfo& record : player->getWorkerUIVector()) {
            ++order;
            // The insert fails for a busy builder noted above and for a repeated id, so neither
            // gets a second figure.
            if (!onMap.insert(record.workerUUID).second) continue;
            Player* unit =
                PlayerFactory::shareInstance()->createPlayerWithEnum(world, PlayerEnum::MECHANICAL_WORKER, 1);
            auto* builder = dynamic_cast<MechanicalWorker*>(unit);
            if (!builder) continue;
            builder->setClassType(OBJECT_CLASS_WORKER);
            builder->setUUID(record.workerUUID);
            builder->setBuildingUUID(record.buildingUUID);
            world->addNeutral(builder);
            builder->setMechanicalWorkerData(record, order);
        }
    }

    // The list, the price and the needed level must all be in place before `addWorker`, which
    // builds its rows from them.
    takeListedWorkers();
    workerCostMoney_ = reply.costmoney();
    needLevel_ = reply.needbasecenterlevel();
    addWorker();

    UserData* user = UserData::shareInstance();
    user->addWorkerNum(1);
    user->setAllWorkerNumber(user->getAllWorkerNumber() + 1);
    if (baseCenter_) baseCenter_->updateIdleWorkerNotice();
}

// Frees each builder listed on that building and rebuilds the rows, which also counts the idle
// ones anew. `listedAtMs_` stays as it is, so the other countdowns resume at their proper time.
void WorkerInfoUI::refreshWorkerData(const std::string& buildingUUID) {
    for (WorkerInfo& worker : workers_) {
        if (worker.buildingUUID != buildingUUID) continue;
        worker.buildingUUID.clear();
        worker.buildingNameStringId.clear();
    }
    addWorker();
}
