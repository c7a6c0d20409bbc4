/*
 * Runs the troop training screen. fill loads the layout, stores the server's figures, and builds
 * the troop cards and the rows of the queue. A press on a card goes through makeCallback, tryOrder
 * and order to sendOrder, and the reply enlarges a row or adds one and restarts the total time.
 * Only the front row counts down; its callbacks shorten the queue and start the next row.
 * queueCount_ measures space, not units, and is shared by the limit check, the display and the
 * finish button. Flags in the user data hold orders back while earlier answers are outstanding.
 */
#include "ui/army/SoldiersMakeUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/EffectFactory.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "main/MainScene.h"
#include "net/data/Store.pb.h"
#include "net/data/Troops.pb.h"
#include "net/messages/MessageManager.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/army/SoldierInfoViewUI.h"
#include "ui/army/TrainSoldierItemUI.h"
#include "ui/building/ShortagePopups.h"
#include "ui/host/GameUI.h"
#include "ui/widget/CountDownTimer.h"
#include "util/Formula.h"
#include "util/GlobalUtils.h"

namespace {

using engine::TouchEvent;

// The interval of holdTick: a card that is held down tries another order about every 0.15 seconds.
constexpr float kHoldSeconds = 0.15f;
constexpr float kDragDistance = 5;
constexpr int kTutorialBatch = 10;
constexpr int kCardGap = 14;
// Below this much room the order hint would not fit beside the rows.
constexpr float kOrderHintRoom = 260;
constexpr int kFirstRowMargin = 10;
constexpr engine::Color kTimeColor{15, 222, 248};

UserData& user() {
    return *UserData::shareInstance();
}

const char* const kNormalButton = "wbk/ui/common/ui_btn_common_normal.png";
const char* const kPressedButton = "wbk/ui/common/ui_btn_common_selected.png";
const char* const kGreyButton = "wbk/ui/common/ui_btn_gray.png";

// True only at the tutorial step that asks for troops. There sendOrder asks for kTutorialBatch
// units instead of one, and order lets that batch go out once.
bool orderingTutorialBatch() {
    return isTutorialRunning() && isTutorialAt(TutorialStep::OrderTroops);
}

/// The queue's panel, or in its place the line that says that nothing is in training.
void showTrainPanel(const Layout& layout, bool shown) {
    layout.widget("TrainPanel")->setVisible(shown);
    layout.widget("QueueEmpty")->setVisible(!shown);
}

/// Runs a copy, because the handler may remove the screen that holds it.
void runCopy(const std::function<void()>& handler) {
    if (auto copy = handler) copy();
}

}  // namespace

SoldiersMakeUI::~SoldiersMakeUI() {
    // order sets this lock, and during the tutorial it refuses to send while the lock is on.
    // Leaving it set when the screen closes would block the next screen's orders.
    if (isTutorialRunning()) user().setGuideLock(false);
}

bool SoldiersMakeUI::init() {
    makeModal();
    dimBackground();
    // Clears a lock that something earlier may have left on, so that the first tutorial order can
    // go out.
    if (isTutorialRunning()) user().setGuideLock(false);
    return true;
}

bool SoldiersMakeUI::handleTouchBegan(const engine::Touch& touch) {
    engine::log("SoldiersMakeUI touch at (%f, %f)", touch.location.x, touch.location.y);
    return BaseUI::handleTouchBegan(touch);
}

// The order of the calls matters. The layout has to exist before any text is written, the queue's
// figures before setText shows them, and the building's id before addsoldiers, whose locked cards
// name the building through factoryName.
void SoldiersMakeUI::fill(const VQNet::GCOpenBuildTroopsPanelData& panel, std::function<void()> close) {
    initData();
    setMakeQueue(panel.makequeue());
    setMaxNum(panel.makequeuemax());
    std::deque<SimpleTroopInfo> queue;
    // Keeps the server's order, which becomes the order of the rows and so the order of training.
    for (const auto& entry : panel.buildtroopdata()) queue.push_back(SimpleTroopInfo::fromWire(entry));
    setSimpleTroopInfoDeque(std::move(queue));
    setTroopsRemainTime(panel.cd());
    setNextTroopLeftTime(panel.nexttrooplefttime());
    setRestTroopLeftTime(panel.resttrooplefttime());
    setText();
    setCloseButton(std::move(close));
    std::vector<TroopInfo> troops;
    for (const auto& wire : panel.troopinfodata()) troops.push_back(TroopInfo::fromWire(wire));
    setAllTroopInfoVector(std::move(troops));
    setBuildingUUID(panel.buildinguuid());
    addsoldiers();
    addBuildingSoldiers();
}

void SoldiersMakeUI::initData() {
    layout_ = loadFitted("wbk/ui/ui_factoryProductionUI.json");
    layout_.image("BackGround")->addChild(EffectFactory::shareInstance()->getSpecialBgArmature());
    ImageHandle warning = layout_.image("ImageView");
    // The warning effect is optional: without it the picture simply stays bare.
    if (engine::Armature* armature = EffectFactory::shareInstance()->getClickWarningArmature()) {
        armature->setPosition({warning->getContentSize().width, 0});
        warning->addChild(armature);
    }
    strip_ = layout_.scroll("SimpleScrollview");
    strip_->setDirection(engine::ScrollView::Direction::Horizontal);
}

void SoldiersMakeUI::setText() {
    layout_.label("Title").show("STR_BUTTON_MAKE");
    layout_.label("MakeQueue").show("STR_POPUP_ARMY_FACTORY");
    layout_.label("DescribeLabel").show("STR_HINT_WINDOW_CONTINUOUS");
    layout_.label("TotalNum").showNumber(maxNum_);
    showQueueCount();
    layout_.button("FinishButton").show("STR_POPUP_COMPLETE_IMMEDIATELY");
    bindFinishButton();
    // An idle queue gets no total timer. The other methods therefore check totalTimer_ before use,
    // and startTotalTime creates it with the first accepted order.
    if (queueCount_ <= 0 && queue_.empty()) return hideQueue();

    showTrainPanel(layout_, true);
    // When fill comes through here there are no rows yet, so leadingCountdown finds nothing to
    // follow and the total runs on its own.
    startTotalTime(troopsRemainTime_);
}

void SoldiersMakeUI::setCloseButton(std::function<void()> close) {
    close_ = std::move(close);
    for (const char* name : {"CloseButton", "Button_116"}) {
        // The handler reads close_ at the tap, not at binding. Without one the screen removes
        // itself.
        layout_.button(name).onTap(Sound::Close, [this] {
            if (close_) return runCopy(close_);
            removeFromParent();
        });
    }
    // Kept for onceFinishCallback, which closes the screen by itself during the tutorial.
    if (isTutorialInGroup(static_cast<int>(TutorialGroup::TrainTroops))) tutorialClose_ = close_;
}

// Builds a card for each troop, side by side. The index captured in a card's handlers is the
// troop's place in troops_, so that list must not be reordered while the cards stand.
void SoldiersMakeUI::addsoldiers() {
    ScrollHandle list = layout_.scroll("SoldierScrollView");
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    float x = 5;
    float width = 0;
    for (size_t i = 0; i < troops_.size(); ++i) {
        const TroopInfo& troop = troops_[i];
        const Layout card = readLayout("wbk/ui/ui_soldierMakeCard.json");
        card->setName(fmt::format("SoldierCard{}", i));
        card->setTag(static_cast<int>(i));
        card->setPosition({x, list->getInnerSize().height - card->getContentSize().height});
        ImageHandle picture = card.image("Picture");
        picture->loadTexture(troop.isOpen ? PlayerFactory::getSoldierMakePath(troop.troopType)
                                          : PlayerFactory::getSoldierMakeGrayPath(troop.troopType));
        if (troop.isOpen) {
            card.onTouch([this, i](engine::Widget*, TouchEvent event) { makeCallback(static_cast<int>(i), event); });
        } else {
            // A locked troop says what opens it, on its card and again when tapped, rather than taking the tap in
            // silence. The level is this building's, and the words name it, beside the base's and the commander's.
            card.widget("LockPlate")->setVisible(true);
            const std::string factory = factoryName();
            card.label("LockLabel").showText(factory + text("STR_TROOP_LOCKED_SHORT") + troop.unLockLevel);
            const std::string tip = text("STR_TROOP_LOCKED_LEVEL") + factory + text("STR_TROOP_LOCKED_REACHES") +
                                    troop.unLockLevel + text("STR_HINT_LEVEL");
            // A locked card gets this handler in place of makeCallback, so touching it can never
            // reach the ordering code.
            card.onTouch([tip](engine::Widget*, TouchEvent event) {
                if (event == TouchEvent::Released) MainScene::shareInstance()->AddTipString(tip);
            });
        }
        const engine::Size size = card->getContentSize();
        ButtonHandle detail = card.button("DetailButton");
        detail->setAnchorPoint({1, 1});
        detail->setPosition({size.width - 2, size.height - 2});
        detail->setTag(static_cast<int>(i));
        detail.onTap(Sound::Selected, [this, i] { viewInformationCallback(static_cast<int>(i)); });
        Layout highlight = card.widget("Highlight");
        engine::Armature* glow = EffectFactory::shareInstance()->getFactoryClickArmature();
        glow->setPosition({size.width / 2, size.height / 2});
        glow->setTag(0);
        highlight->addChild(glow);
        highlight->setVisible(false);
        LabelHandle name = card.label("Name");
        name.show(troop.stringID);
        name->setFontSize(20);
        name->setOutline({0, 0, 0}, 1);
        // The price frame and its figure, centred together.
        const bool crystal = troop.costcrystal != 0;
        ImageHandle frame = card.image("PriceFrame");
        // One price is shown: crystal whenever the troop costs any, otherwise gas. tryOrder still
        // checks both costs.
        frame->loadTexture(crystal ? "wbk/ui/common/ui_icon_kuang.png" : "wbk/ui/common/ui_icon_qikuang.png");
        LabelHandle price = card.label("Price");
        price.showNumber(crystal ? troop.costcrystal : troop.costgas);
        price->setFontSize(18);
        // The frame may be scaled in the layout, so its drawn width is used and not the picture's
        // own.
        const float frameWidth = frame->getContentSize().width * frame->getScaleX();
        // On a card 160 wide with a frame of 30 and a figure of 46, the margin is (160 - 30 - 4 -
        // 46) / 2 = 40. The frame's middle goes to 55 and the figure starts at 74, which leaves 40
        // on the right as well.
        const float left = (size.width - frameWidth - 4 - price->getContentSize().width) / 2;
        frame->setPosition({left + frameWidth / 2, 50});
        price->setAnchorPoint({0, 0.5f});
        price->setPosition({left + frameWidth + 4, 50});
        for (const auto& [label, figure] :
             {std::pair{"Energy", troop.energy}, {"Time", troop.workersCosttime}, {"Space", troop.provideSpace}}) {
            card.label(label).showNumber(figure);
            card.label(label)->setFontSize(18);
        }
        list->addChild(card);
        // Locked troops are stored too, so a card and its troop share one index, as makeCallback
        // requires.
        cards_.push_back(card);
        width = card->getContentSize().width;
        x += width + kCardGap;
    }
    if (!isTutorialInGroup(static_cast<int>(TutorialGroup::TrainTroops))) {
        // Six cards 150 wide give (150 + 14) * 6 = 984 of scrolling width. In the training
        // tutorial the list keeps the inner size that the layout gave it.
        list->setInnerSize({(width + kCardGap) * static_cast<float>(troops_.size()), list->getInnerSize().height});
    }

    if (!orderingTutorialBatch() || !tutorialView()) return;
    // If the player logged in at this tutorial group, the step is advanced at once and the finish
    // button is pointed out; otherwise the first card is.
    if (user().getLoginTutorialGroupID() == static_cast<int>(TutorialGroup::TrainTroops)) {
        TutorialController::shareInstance()->excuteNextTutorial();
        // The view is asked for again, because moving the tutorial on may have changed or removed
        // it.
        if (tutorialView()) tutorialView()->highlight(*layout_.button("FinishButton"));
    } else if (!cards_.empty()) {
        tutorialView()->highlight(*cards_.front(), {0, 0});
    }
}

/// The name of the building whose screen this is; a plain word while the base does not list it.
std::string SoldiersMakeUI::factoryName() const {
    const CommonBuildingDetailInfo* factory = GameData::shareInstance()->findOwnBuilding(buildingUUID_);
    return text(factory && !factory->namestringID.empty() ? factory->namestringID : "STR_TROOP_LOCKED_FACTORY");
}

void SoldiersMakeUI::addBuildingSoldiers() {
    bool first = true;
    for (const SimpleTroopInfo& entry : queue_) {
        // Empty entries get no row and do not use up the running time. With 0 of one kind, 3 of a
        // second and 2 of a third, the second kind becomes the front row and gets the seconds
        // left.
        if (entry.num <= 0) continue;
        addRow(entry.troopType, entry.num, first ? nextTroopLeftTime_ : 0);
        first = false;
    }
    if (rows_.empty()) return;
    showTrainPanel(layout_, true);
}

// Ordering ---------------------------------------------------------------------------------------------------------

void SoldiersMakeUI::makeCallback(int index, TouchEvent event) {
    switch (event) {
        case TouchEvent::Pressed:
            GlobalUtils::playEffect(Sound::Selected);
            for (const Layout& card : cards_) card.widget("Highlight")->setVisible(false);
            cards_[static_cast<size_t>(index)].widget("Highlight")->setVisible(true);
            selectedCard_ = index;
            moved_ = false;
            schedule(&SoldiersMakeUI::holdTick, kHoldSeconds);
            return;
        case TouchEvent::Moved: {
            const Layout& card = cards_[static_cast<size_t>(index)];
            const float distance = std::abs(card->getTouchMovePos().x - card->getTouchStartPos().x);
            if (distance > kDragDistance && !moved_) {
                moved_ = true;
                unschedule(&SoldiersMakeUI::holdTick);
            }
            return;
        }
        case TouchEvent::Released:
        case TouchEvent::Cancelled:
            unschedule(&SoldiersMakeUI::holdTick);
            // A drag scrolls the list; a touch lifted off the card still orders.
            if (std::exchange(moved_, false)) return;
            tryOrder(selectedCard_);
            return;
    }
}

void SoldiersMakeUI::holdTick() {
    if (moved_ || !tryOrder(selectedCard_)) unschedule(&SoldiersMakeUI::holdTick);
}

bool SoldiersMakeUI::tryOrder(int index) {
    if (index < 0 || index >= static_cast<int>(troops_.size())) return false;
    const TroopInfo& troop = troops_[static_cast<size_t>(index)];
    if (queueCount_ + troop.provideSpace > maxNum_) {
        showToast("STR_HINT_MAKER_SOLDIER");
        return false;
    }
    // Until the last order's properties have arrived, the totals below would be stale.
    if (user().getIsUpdateResource() != 1 || !user().getIsSendSoldier()) return true;
    if (user().getEnergyNum() < troop.energy) {
        showToast("STR_HINT_LACK_RESOURCE");
        return false;
    }
    if (user().getCrystalTotalNum() >= troop.costcrystal && user().getGasTotalNum() >= troop.costgas) {
        order(index);
        return true;
    }
    openPricedPopup(index, std::max<int64_t>(troop.costcrystal - user().getCrystalTotalNum(), 0),
                    std::max<int64_t>(troop.costgas - user().getGasTotalNum(), 0));
    return false;
}

void SoldiersMakeUI::order(int index) {
    if (!orderAllowed_) return;
    if (isTutorialRunning() && user().getGuideLock()) return;
    if (orderingTutorialBatch() && tutorialBatchSent_) return;

    user().setGuideLock(true);
    sendOrder(index);
}

/// The order itself, whatever is in flight: a priced order that the player has paid for goes out as it stands.
void SoldiersMakeUI::sendOrder(int index) {
    const bool batch = orderingTutorialBatch();
    orderAllowed_ = false;
    tutorialBatchSent_ = tutorialBatchSent_ || batch;
    // The flag waits for the properties that follow the reply; only a request sent clears it.
    user().setIsUpdateResource(0);
    onReply(MessageId::BuildTroopsReply, this, &SoldiersMakeUI::buildTroopsHandleCallback);
    VQNet::CGBuildTroopsData request;
    request.set_buildinguuid(buildingUUID_);
    request.set_trooptype(troops_[static_cast<size_t>(index)].troopType);
    request.set_num(batch ? kTutorialBatch : 1);
    send(request);
}

void SoldiersMakeUI::openPricedPopup(int index, int64_t crystal, int64_t gas) {
    if (pricedPopup_) return;
    starPrice_ = Formula::shareInstance()->getResourcesStar(gas, crystal);
    UpgradeResultUI* popup = UpgradeResultUI::create();
    popup->setAddObject(ShortagePopup::kNested);
    popup->initData();
    popup->setButton([this, index] { payForShortage(index); },
                     [this] {
                         pricedPopup_->removeFromParent();
                         user().setIsUpdateResource(1);
                     });
    popup->setNum(crystal, gas, starPrice_, false);
    addChild(popup);
    pricedPopup_ = popup;
}

void SoldiersMakeUI::payForShortage(int index) {
    if (pricedPopup_) pricedPopup_->removeFromParent();
    if (user().getStarNum() < starPrice_) {
        if (!starPopup_) {
            starPopup_ = LackStarStoneUI::open(*this, starPrice_ - user().getStarNum(), [this] {
                // The star-stone packs open over the base; the shortage popup has done its part.
                onReply(MessageId::OpenStoreReply, this, [this](const VQNet::GCOpenStoreData&) {
                    if (LackStarStoneUI* open = starPopup_.get()) open->removeFromParent();
                });
                LackStarStoneUI::requestStore();
            });
        }
        // The order was never sent, so the next one may go.
        user().setIsUpdateResource(1);
        return;
    }
    sendOrder(index);
}

void SoldiersMakeUI::buildTroopsHandleCallback(const VQNet::GCBuildTroopsData& reply) {
    orderAllowed_ = true;
    user().setIsSendSoldier(true);
    // A refused order comes back empty; the queue stands as it was.
    if (reply.num() <= 0) {
        user().setIsUpdateResource(1);
        return;
    }
    restTroopLeftTime_ = reply.resttrooplefttime();
    showTrainPanel(layout_, true);
    if (orderingTutorialBatch()) {
        TutorialController::shareInstance()->excuteNextTutorial();
        if (tutorialView()) tutorialView()->highlight(*layout_.button("FinishButton"));
    }
    startTotalTime(reply.cd(), reply.nexttrooplefttime());
    queueCount_ = reply.makequeue();
    showQueueCount();
    bindFinishButton();

    if (TrainSoldierItemUI* row = findRow(reply.trooptype())) return row->addNumber(reply.num());
    addRow(reply.trooptype(), reply.num(), reply.nexttrooplefttime());
}

// The queue --------------------------------------------------------------------------------------------------------

TrainSoldierItemUI* SoldiersMakeUI::findRow(int troopType) const {
    for (const auto& row : rows_) {
        if (row && row->getTroopType() == troopType) return row;
    }
    return nullptr;
}

void SoldiersMakeUI::addRow(int troopType, int count, int secondsLeft) {
    const TroopInfo troop = GameData::shareInstance()->getPlayerData()->getTroopTemplateFromMap(troopType);
    TrainSoldierItemUI* row = TrainSoldierItemUI::create();
    row->setName(fmt::format("QueueRow{}", troopType));
    row->initData();
    row->setTroopType(troopType);
    row->setProvideSpace(troop.provideSpace);
    row->setTrainNumber(count);
    row->setData();
    row->setDeleteButton([this](int type) { deleteNumberCallback(type); });
    row->setTrainTime(troop.workersCosttime);
    row->setLoadingBarIsVisible(false);
    row->setDeleteFinishCallback([this](TrainSoldierItemUI* done) { rowDeleted(done); });
    strip_->addChild(row);
    rows_.emplace_back(row);
    if (rows_.size() == 1) startFirstRow(*row, secondsLeft);
    placeRows();
}

void SoldiersMakeUI::startFirstRow(TrainSoldierItemUI& row, int secondsLeft, int64_t carriedMs) {
    row.setLoadingBarIsVisible(true);
    row.setTimeSliceCallback([this](TrainSoldierItemUI* done) { unitFinished(done); });
    row.setNumberFinishCallback([this](TrainSoldierItemUI* done) { rowFinished(done); });
    row.setLackPersonCallback([this](TrainSoldierItemUI*) {
        if (totalTimer_) totalTimer_->removeFromParent();
    });
    row.setTime(secondsLeft, carriedMs);
}

void SoldiersMakeUI::placeRows() {
    const engine::Size view = strip_->getContentSize();
    float x = view.width - kFirstRowMargin;
    for (const auto& row : rows_) {
        if (!row) continue;
        const engine::Size size = row->getContentSize();
        x -= size.width;
        row->setPosition({x, strip_->getInnerSize().height - size.height});
    }
    // The room that the rows leave at the strip's left says in which order they train.
    LabelHandle order = layout_.label("QueueOrder");
    const float room = std::max(0.0f, x);
    order->setVisible(!rows_.empty() && room >= kOrderHintRoom);
    order->setPositionX(strip_->getPositionX() + room / 2);
}

void SoldiersMakeUI::unitFinished(TrainSoldierItemUI* row) {
    // The next unit's countdown starts now; the total changes in step with it, so the two read as one sum.
    if (totalTimer_) totalTimer_->tickFromNow();
    queueCount_ -= row->getProvideSpace();
    showQueueCount();
    if (queueCount_ <= 0) hideQueue();
}

void SoldiersMakeUI::rowFinished(TrainSoldierItemUI* row) {
    const int64_t overrun = row->getOverrunMs();
    std::erase_if(rows_, [row](const auto& each) { return !each || each == row; });
    row->removeFromParent();
    placeRows();
    if (!rows_.empty()) startFirstRow(*rows_.front(), 0, overrun);
}

void SoldiersMakeUI::rowDeleted(TrainSoldierItemUI* row) {
    const bool wasFirst = !rows_.empty() && rows_.front() == row;
    row->stopTime();
    row->removeFromParent();
    std::erase_if(rows_, [row](const auto& each) { return !each || each == row; });
    placeRows();
    if (wasFirst && !rows_.empty()) startFirstRow(*rows_.front(), 0);
}

/// The queue's figures follow its caption and read as one, "12/68", as every count of the game does.
void SoldiersMakeUI::showQueueCount() {
    layout_.label("CurrentNum").showNumber(queueCount_);
    constexpr float kAfterCaption = 14;
    const LabelHandle caption = layout_.label("MakeQueue");
    float x =
        caption->getPosition().x + (1 - caption->getAnchorPoint().x) * caption->getContentSize().width + kAfterCaption;
    for (const char* name : {"CurrentNum", "Slash", "TotalNum"}) {
        LabelHandle label = layout_.label(name);
        label->setAnchorPoint({0, label->getAnchorPoint().y});
        label->setPositionX(x);
        x += label->getContentSize().width;
    }
}

void SoldiersMakeUI::hideQueue() {
    showTrainPanel(layout_, false);
    layout_.button("FinishButton")->setTouchEnabled(false);
}

/// The whole seconds on the wire round the unit in training up, and so the total with it. The total runs in step
/// with the row's own countdown instead, and that much longer, so that it reads as the sum of the rows.
const CountDownTimer* SoldiersMakeUI::leadingCountdown(int64_t seconds, int nextTroopSeconds) const {
    if (rows_.empty() || !rows_.front() || nextTroopSeconds <= 0 || seconds < nextTroopSeconds) return nullptr;
    if (seconds == restTroopLeftTime_) return nullptr;
    const CountDownTimer* head = rows_.front()->getCountdown();
    if (!head || !head->getIsUpdate() || head->getLeftMs() > int64_t{nextTroopSeconds} * 1000) return nullptr;
    return head;
}

void SoldiersMakeUI::startTotalTime(int64_t seconds, int nextTroopSeconds) {
    if (!totalTimer_) {
        CountDownTimer* timer = CountDownTimer::create();
        timer->initWithString("", "Arial", 20);
        timer->setColor(kTimeColor);
        layout_.label("Time")->addChild(timer);
        totalTimer_ = timer;
    }
    totalTimer_->setTime(seconds);
    totalTimer_->setTimeChangeCallBack([this] { allTimeChangeCallback(); });
    totalTimer_->setFinishCallBack([this] { allTimeChangeCallback(); });
    if (const CountDownTimer* head = leadingCountdown(seconds, nextTroopSeconds)) {
        // Any time that the server sends fits, however large.
        const int64_t rest = std::min<int64_t>(seconds - nextTroopSeconds, std::numeric_limits<int64_t>::max() / 2000);
        totalTimer_->startAlongside(*head, rest * 1000);
    } else {
        totalTimer_->startTime(seconds);
    }
    allTimeChangeCallback();
    // With no room for the next unit the queue stands still, and so does its time.
    if (seconds == restTroopLeftTime_) totalTimer_->stopTime();
}

void SoldiersMakeUI::allTimeChangeCallback() {
    if (!totalTimer_) return;
    const int64_t left = totalTimer_->getLeftTime();
    layout_.label("costLabel").showNumber(Formula::shareInstance()->getResultStar(left));
    if (left <= restTroopLeftTime_) totalTimer_->stopTime();
    if (!totalTimer_->hasTimeLeft() && user().getRemainPerson() >= queueCount_) {
        hideQueue();
        totalTimer_->stopTime();
    }
}

void SoldiersMakeUI::bindFinishButton() {
    ButtonHandle finish = layout_.button("FinishButton");
    const bool roomy = user().getRemainPerson() >= queueCount_;
    finish->loadTextures(roomy ? kNormalButton : kGreyButton, roomy ? kPressedButton : kGreyButton);
    if (roomy) return finish.onTap(Sound::Buy, [this] { onceFinishCallback(); });
    finish.onTap(Sound::Buy, [this] { showToast("STR_LACK_SPACE"); });
}

void SoldiersMakeUI::deleteNumberCallback(int troopType) {
    if (!cancelAllowed_) return;
    onReply(MessageId::CancelBuildTroopsReply, this, &SoldiersMakeUI::deleteNumberHandleCallback);
    VQNet::CGCancelBuildTroopsData request;
    request.set_buildinguuid(buildingUUID_);
    request.set_trooptype(troopType);
    request.set_num(1);
    send(request);
    cancelAllowed_ = false;
    user().setIsUpdateResource(0);
    queueCount_ -= GameData::shareInstance()->getPlayerData()->getTroopTemplateFromMap(troopType).provideSpace;
    if (TrainSoldierItemUI* row = findRow(troopType)) row->subNumber(1);
    showQueueCount();
    if (queueCount_ <= 0) hideQueue();
}

void SoldiersMakeUI::deleteNumberHandleCallback(const VQNet::GCCancelBuildTroopsData& reply) {
    cancelAllowed_ = true;
    // A refused cancel comes back empty.
    if (!reply.has_trooptype()) return;
    restTroopLeftTime_ = reply.resttrooplefttime();
    if (TrainSoldierItemUI* row = findRow(reply.trooptype())) row->subNumber();
    queueCount_ = reply.makequeue();
    showQueueCount();
    startTotalTime(reply.cd(), reply.nexttrooplefttime());
    if (user().getRemainPerson() >= queueCount_) bindFinishButton();
    if (reply.cd() == 0 && queueCount_ <= 0 && user().getRemainPerson() >= queueCount_) {
        hideQueue();
        if (totalTimer_) totalTimer_->stopTime();
    }
}

void SoldiersMakeUI::onceFinishCallback() {
    finishRequested_ = true;
    if (user().getIsReceiveData()) {
        VQNet::CGFinishBuildTroopsData request;
        request.set_buildinguuid(buildingUUID_);
        send(request);
        user().setIsReceiveData(false);
    }
    if (isTutorialRunning()) runCopy(tutorialClose_);
}

void SoldiersMakeUI::updateBuildingNum(int /*population*/) {
    if (finishRequested_) finishResult();
    cancelAllowed_ = true;
}

void SoldiersMakeUI::finishResult() {
    // Later units, finished one by one, must not wipe a queue that is still running.
    finishRequested_ = false;
    user().setIsReceiveData(true);
    hideQueue();
    for (const auto& row : rows_) {
        if (row) row->removeFromParent();
    }
    rows_.clear();
    queueCount_ = 0;
    showQueueCount();
}

void SoldiersMakeUI::viewInformationCallback(int index) {
    if (isTutorialInGroup(static_cast<int>(TutorialGroup::TrainTroops)) && !isTutorialAt(TutorialStep::FinishTroops))
        return;
    if (infoView_ || index < 0 || index >= static_cast<int>(troops_.size())) return;
    SoldierInfoViewUI* view = SoldierInfoViewUI::create();
    view->setTroop(troops_[static_cast<size_t>(index)]);
    view->setReturnButton([this] {
        if (infoView_) infoView_->removeFromParent();
        layout_->setVisible(true);
        getTouchGroup()->setTouchEnabled(true);
    });
    addChild(view);
    infoView_ = view;
    layout_->setVisible(false);
    getTouchGroup()->setTouchEnabled(false);
}
