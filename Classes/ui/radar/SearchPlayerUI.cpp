#include "ui/radar/SearchPlayerUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "data/game/GameData.h"
#include "data/game/StageData.h"
#include "data/game/UserData.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "main/MainScene.h"
#include "net/data/Radar.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/host/GameUI.h"
#include "ui/widget/CountDownTimer.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr float kBlipSpread = 160;
constexpr float kCardShiftLeft = -50;
constexpr float kCardShiftRight = 80;
constexpr float kCardAbove = 30;
constexpr float kCardBelow = -120;
constexpr int kPlacingAttempts = 64;
/// What a card shows: the name strip with the level ring, and the detail under it. A card's layout holds it at the
/// card's outer end and is wider by the clearance that keeps it off the radar's rings, whichever blip it belongs to.
constexpr engine::Size kCardSize{180, 108};
/// The part of a card that shows until its player is chosen: the name strip and the level ring above the detail.
constexpr float kCardStripBottom = 48;
/// Half the blip's picture, where its link begins.
constexpr float kBlipRadius = 9;

/// Where the card of a blip at (x, y) goes, with `other` the offset of the cards' reference point.
Vec2 cardPlace(float x, float y, Vec2 centre, Vec2 other, DistributePositon& side) {
    side = DistributePositon::Right;
    if (x < centre.x && y < centre.y) {
        side = DistributePositon::Left;
        return {x + other.x + kCardShiftLeft, y + other.y + kCardBelow};
    }
    if (x < centre.x && y > centre.y) {
        side = DistributePositon::Left;
        return {x + other.x + kCardShiftLeft, y + other.y + kCardAbove};
    }
    if (x > centre.x && y > centre.y) return {x + other.x + kCardShiftRight, y + other.y + kCardAbove};
    return {x + other.x + kCardShiftRight, y + other.y + kCardBelow};
}

const char* cardLayout(DistributePositon side) {
    return side == DistributePositon::Left ? "wbk/ui/PlayersShowUI_1.json" : "wbk/ui/ui_playersShowRightUI.json";
}

/// The width of a card's layout, read once a side (again while it could not be read).
float cardWidth(DistributePositon side) {
    static float widths[2] = {0, 0};
    float& width = widths[side == DistributePositon::Left ? 0 : 1];
    if (width <= 0) width = readLayout(cardLayout(side))->getContentSize().width;
    return width;
}

/// The card's origin is its lower left corner; its side of the blip decides which way it extends.
Vec2 cardOrigin(Vec2 place, DistributePositon side) {
    return side == DistributePositon::Left ? place - Vec2(cardWidth(side), 0) : place;
}

/// Where, from a card's origin, what it shows begins: at its outer end.
float shownFrom(DistributePositon side) {
    return side == DistributePositon::Left ? 0 : cardWidth(side) - kCardSize.width;
}

}  // namespace

// ---- A card ----

void PlayerShowItemUI::initData(DistributePositon side) {
    side_ = side;
    layout_ = readLayout(cardLayout(side));
    addChild(layout_);
    setContentSize(layout_->getContentSize());
    layout_.widget("Detail").setPresent(false);
}

void PlayerShowItemUI::setItem(DistributePositon side) {
    const bool left = side == DistributePositon::Left;
    layout_.label(left ? "PlayerNumbers" : "PlayerNumber").showNumber(player_.level);
    layout_.label("PlayerName").showText(player_.name);
    std::vector<const char*> opening = {left ? "ViewButton" : "viewButton", "ImageView_22"};
    if (left) opening.push_back("ImageView_44");
    for (const char* name : opening) {
        layout_.widget(name).onTap(Sound::Selected, [this, left] { left ? viewLeftCallback() : viewRightCallback(); });
    }
}

void PlayerShowItemUI::setState(PlayerItemState state) {
    if (state != PlayerItemState::Normal && state != PlayerItemState::Selected) return;
    const bool selected = state == PlayerItemState::Selected;
    // An armed button carries the player's id as its name.
    for (const char* name : {"ViewImage", "ViewButton"}) {
        if (layout_.has(name)) layout_.widget(name).setActive(selected);
    }
}

void PlayerShowItemUI::viewCallback() {
    const bool left = side_ == DistributePositon::Left;
    if (opened_) opened_(*this);
    const Layout detail = layout_.widget("Detail");
    detail.setPresent(true);
    // The opened detail may reach over a neighbouring card; it is drawn in front of them, on an opaque face.
    setZOrder(getZOrder());
    detail.label("LevelNumber").showNumber(player_.level);
    detail.label("PlayerNames").showText(player_.name);
    detail.label("LevelLabel")->setFontName(FontName::getEnglishFont());
    const char* armed = left ? "ViewButtons" : "ViewButton";
    if (!detail.has(armed)) return engine::log("the card has no attack button");
    const ButtonHandle button = detail.button(armed);
    button.setActive(true);
    button.show("STR_BUTTON_VIEW");
    button->setName(fmt::format("{}", player_.humanUUID));
    const int64_t uuid = player_.humanUUID;
    button.onTap(Sound::Selected, [this, uuid] {
        if (view_) view_(uuid);
    });
}

void PlayerShowItemUI::closeDetail() {
    layout_.widget("Detail").setPresent(false);
}

void PlayerShowItemUI::setDetailAbove(bool above) {
    const ImageHandle detail = layout_.image("Detail");
    const float height = detail->getContentSize().height;
    detail->setPositionY(above ? getContentSize().height + height / 2 : height / 2);
}

// ---- The screen ----

bool SearchPlayerUI::init() {
    fitToWindow();
    makeModal();
    return true;
}

void SearchPlayerUI::requestRadarPanel() {
    send(VQNet::CGOpenRadarSearchPanelData());
}

void SearchPlayerUI::openFromPanel(GameUI& host, const VQNet::GCOpenRadarSearchPanelData& reply) {
    host.setPrestige(reply.prestige());
    host.setRankName(reply.rankname());
    host.setNextSearchLeftTime(reply.nextsearchlefttime());
    std::vector<HumanBaseInfo> players;
    for (const auto& wire : reply.humanbaseinfodata()) players.push_back(HumanBaseInfo::fromWire(wire));
    host.setHumanBaseInfoVector(std::move(players));
    host.openSearchPlayerUI();
}

void SearchPlayerUI::setGameUIDelegate(GameUI* host) {
    host_ = host;
}

void SearchPlayerUI::initData() {
    layout_ = loadLayout("wbk/ui/ui_searchPlayerUI.json");
    const engine::Size target = getTargetSize();
    const float dw = std::trunc(target.width - kDesignSize.width);
    const float dh = std::trunc(target.height - kDesignSize.height);
    const float halfDw = std::trunc(dw / 2);
    const ImageHandle background = layout_.image("Background");
    background->setContentSize(target);
    background->setPosition(target.centre());
    const auto shift = [this](const char* name, Vec2 by) {
        layout_.widget(name)->setPosition(layout_.widget(name)->getPosition() + by);
    };
    shift("SearchBg", {halfDw, dh});
    shift("RadarBg", {0, dh});
    shift("MatchLabel", {dw, dh});
    shift("ReachButton", {dw, 0});
    shift("DeleteButton", {dw, dh});
    shift("Bottom", {halfDw, 0});
    shift("Xiaoguo", {halfDw, 0});
    shift("SearchLabel", {halfDw, 0});
    // The countdown stands after its caption, which moves by the whole extra width (half here, half with its text),
    // and the cards keep their offset from blips on the radar, which moves up on a taller window.
    shift("SearchNumber", {dw, 0});
    shift("RadarOther", {0, dh});
    radarCentre_ = layout_.widget("RadarBg")->getPosition();
}

void SearchPlayerUI::setText() {
    layout_.label("MatchLabel").show("STR_MATCH_PLAYER");
    const LabelHandle searchLabel = layout_.label("SearchLabel");
    searchLabel.show("STR_REMAIN_NUMBER");
    searchLabel->setPositionX(searchLabel->getPositionX() +
                              std::trunc((getTargetSize().width - kDesignSize.width) / 2));
    layout_.label("ClickLabel").show("STR_CLICK_PLAYER");
    layout_.label("PrestigeLabel").show("STR_PRESTIGE");
    layout_.label("PrestigeNumber").showNumber(prestige_);
    layout_.label("RankLabel").show("STR_BUTTON_RANK");
    layout_.label("RankName").show(rankName_);
}

void SearchPlayerUI::setLastTime() {
    layout_.label("SearchNumber")->setFontName(FontName::getTextFont());
    if (CountDownTimer* timer = countdown_) {
        timer->addTime(searchLastTime_);
        return;
    }
    auto* timer = CountDownTimer::create();
    timer->setName("SearchCountdown");
    timer->initWithString("", "Arial", 20);
    // The timer centres its text on itself; anchored at its left, the text starts where the holder stands, after its
    // caption, however many figures it shows.
    timer->setAnchorPoint({0, 0.5f});
    timer->getLabel()->setAnchorPoint({0, 0.5f});
    timer->setTime(searchLastTime_);
    timer->setFinishCallBack([this] { layout_.button("ReachButton").setAvailable(true); });
    timer->startTime();
    layout_.label("SearchNumber")->addChild(timer);
    countdown_ = timer;
}

void SearchPlayerUI::setSearchButton() {
    const ButtonHandle button = layout_.button("ReachButton");
    button.show("STR_BUTTON_SEARCH");
    button.onTap(Sound::Search, [this] { searchCallback(); });
    button.setAvailable(searchLastTime_ == 0);
}

void SearchPlayerUI::setRadar() {
    auto* beam = engine::Sprite::create("wbk/ui/common/ui_pic_radar01.png");
    if (!beam) return;
    beam->setAnchorPoint({0.1f, 0});
    beam->setPosition(radarCentre_);
    addChild(beam, 1);
    beam_ = beam;
}

void SearchPlayerUI::setButton(std::function<void()> close) {
    layout_.button("DeleteButton").onTap(Sound::Close, std::move(close));
}

void SearchPlayerUI::clearPlayers() {
    for (const auto& card : cards_) {
        if (engine::Node* node = card) node->removeFromParent();
    }
    for (const auto& blip : blips_) {
        if (engine::Node* node = blip) node->removeFromParent();
    }
    cards_.clear();
    blips_.clear();
}

engine::Rect SearchPlayerUI::cardRect(float x, float y, Vec2 other) const {
    DistributePositon side = DistributePositon::Right;
    const Vec2 origin = cardOrigin(cardPlace(x, y, radarCentre_, other, side), side);
    return {origin + Vec2(shownFrom(side), kCardStripBottom), {kCardSize.width, kCardSize.height - kCardStripBottom}};
}

namespace {

/// How much of `card` the cards placed before cover.
float coveredArea(const engine::Rect& card, const std::vector<engine::Rect>& taken) {
    float covered = 0;
    for (const engine::Rect& rect : taken) {
        const float width = std::min(card.maxX(), rect.maxX()) - std::max(card.minX(), rect.minX());
        const float height = std::min(card.maxY(), rect.maxY()) - std::max(card.minY(), rect.minY());
        if (width > 0 && height > 0) covered += width * height;
    }
    return covered;
}

}  // namespace

void SearchPlayerUI::addPlayerInformation() {
    const Vec2 centre = radarCentre_;
    const Vec2 other = layout_.widget("RadarOther")->getPosition() - centre;
    std::vector<PlayerShowItemUI*> cards;
    std::vector<engine::Sprite*> blips;
    std::vector<engine::Sprite*> links;
    std::vector<engine::Rect> taken;
    for (const HumanBaseInfo& player : players_) {
        // Blips are drawn again while their card would lie on another one; when none is free, the draw whose card is
        // covered least stands.
        float x = 0;
        float y = 0;
        float leastCovered = -1;
        for (int attempt = 0; attempt < kPlacingAttempts && leastCovered != 0; ++attempt) {
            const float drawnX = GlobalUtils::getRandom01() * kBlipSpread + (centre.x - kBlipSpread / 2) + 0.5f;
            const float drawnY = GlobalUtils::getRandom01() * kBlipSpread + (centre.y - kBlipSpread / 2) + 0.5f;
            const float covered = coveredArea(cardRect(drawnX, drawnY, other), taken);
            if (leastCovered >= 0 && covered >= leastCovered) continue;
            leastCovered = covered;
            x = drawnX;
            y = drawnY;
        }
        taken.push_back(cardRect(x, y, other));
        if (auto* blip = engine::Sprite::create("wbk/ui/common/ui_pic_players_s.png")) {
            blip->setPosition({x, y});
            blips.push_back(blip);
        }
        auto* card = PlayerShowItemUI::create();
        card->setName(fmt::format("PlayerCard{}", player.humanUUID));
        card->setPlayer(player);
        DistributePositon side = DistributePositon::Right;
        const Vec2 at = cardPlace(x, y, centre, other, side);
        card->initData(side);
        card->setItem(side);
        card->setPosition(cardOrigin(at, side));
        card->setViewCallback([this](int64_t uuid) { viewSelectedPlayer(uuid); });
        card->setOpenedCallback([this](PlayerShowItemUI& opened) { openDetail(opened); });
        cards.push_back(card);
        if (engine::Sprite* link = linkOf({x, y}, *card)) links.push_back(link);
    }
    // The first players listed, the closest match, are drawn over the others.
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        layout_->addChild(*card);
        cards_.emplace_back(*card);
    }
    // The links lie under the blips, which they leave from.
    for (engine::Sprite* link : links) {
        addChild(link, 1);
        blips_.emplace_back(link);
    }
    for (engine::Sprite* blip : blips) {
        addChild(blip, 1);
        blips_.emplace_back(blip);
    }
}

/// A fine line from a blip to the edge of its card's level ring, so that a card stands off the radar and still
/// reads as its blip's.
engine::Sprite* SearchPlayerUI::linkOf(Vec2 blip, const PlayerShowItemUI& card) const {
    const engine::Node& ring = *card.getQuanImg();
    const Vec2 end = card.getPosition() + ring.getPosition();
    const Vec2 along = end - blip;
    const float length = along.length() - ring.getContentSize().width / 2 - kBlipRadius;
    if (length <= 0) return nullptr;
    engine::Sprite* link = engine::Sprite::create("wbk/ui/common/ui_pic_radar_link.png");
    if (!link) return nullptr;
    const Vec2 direction = along * (1 / along.length());
    link->setAnchorPoint({0, 0.5f});
    link->setPosition(blip + direction * kBlipRadius);
    link->setScaleX(length / link->getContentSize().width);
    link->setRotation(-std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>);
    return link;
}

void SearchPlayerUI::openDetail(PlayerShowItemUI& opened) {
    // One detail is open at a time, so that no two cover each other's players; it unfolds under its card's strip, or
    // over it where the strip of another card lies below.
    std::vector<engine::Rect> strips;
    for (const auto& card : cards_) {
        auto* other = dynamic_cast<PlayerShowItemUI*>(static_cast<engine::Node*>(card));
        if (!other || other == &opened) continue;
        other->closeDetail();
        strips.push_back({other->getPosition() + Vec2(shownFrom(other->getSide()), kCardStripBottom),
                          {kCardSize.width, kCardSize.height - kCardStripBottom}});
    }
    const engine::Rect window({}, getTargetSize());
    const auto covered = [&](bool above) {
        const engine::Rect detail(
            opened.getPosition() + Vec2(shownFrom(opened.getSide()), above ? kCardSize.height : 0),
            {kCardSize.width, kCardStripBottom});
        const bool inside = window.contains(detail.origin) && window.contains({detail.maxX(), detail.maxY()});
        return coveredArea(detail, strips) + (inside ? 0 : detail.size.width * detail.size.height);
    };
    opened.setDetailAbove(covered(false) > 0 && covered(true) < covered(false));
}

void SearchPlayerUI::searchCallback() {
    onReply(MessageId::RadarSearchReply, this, &SearchPlayerUI::searchHandleCallback);
    send(VQNet::CGRadarSearchData());
    clearPlayers();
    replyReceived_ = false;
    turning_ = true;
    if (engine::Sprite* beam = beam_) {
        beam->runAction(act::sequence(
            {act::rotateBy(kTurnSeconds, kTurnSeconds * kTurnDegrees), act::call([this] { onRotationDone(); })}));
    } else {
        onRotationDone();
    }
}

void SearchPlayerUI::onRotationDone() {
    engine::Sprite* beam = beam_;
    if (replyReceived_ || !beam) {
        if (!replyReceived_) return;
        turning_ = false;
        addPlayerInformation();
        setLastTime();
        setSearchButton();
        return;
    }
    beam->runAction(act::sequence(
        {act::rotateBy(kTurnSeconds, kTurnSeconds * kTurnDegrees), act::call([this] { onRotationDone(); })}));
}

void SearchPlayerUI::searchHandleCallback(const VQNet::GCRadarSearchData& reply) {
    offReply(MessageId::RadarSearchReply, this);
    replyReceived_ = true;
    players_.clear();
    for (const auto& wire : reply.humanbaseinfodata()) players_.push_back(HumanBaseInfo::fromWire(wire));
    searchLastTime_ = reply.nextsearchlefttime();
    if (!beam_) onRotationDone();
}

void SearchPlayerUI::viewSelectedPlayer(int64_t humanUUID) {
    for (const HumanBaseInfo& player : players_) {
        if (player.humanUUID != humanUUID) continue;
        chosenName_ = player.name;
        chosenLevel_ = player.level;
    }
    onReply(MessageId::VisitHumanReply, this, &SearchPlayerUI::selectedHandleCallback);
    VQNet::CGVisitHumanData request;
    request.set_humanuuid(humanUUID);
    send(request);
    UserData::shareInstance()->setAttackPlayerUUID(humanUUID);
}

void SearchPlayerUI::selectedHandleCallback(const VQNet::GCVisitHumanData& reply) {
    offReply(MessageId::VisitHumanReply, this);
    GameData* game = GameData::shareInstance();
    game->setVisitHumanData(reply);
    game->setCurStageName(chosenName_);
    game->setCurStageLevel(chosenLevel_);
    game->setIsShowGainPanel(true);
    GameUI* host = host_;
    if (!host) return;
    StageData& stages = *game->getStageData();
    stages.setCurStageType(StageType::PlayerSearch);
    // A raid is no stage, ladder or bounty battle, whatever came before it.
    stages.setCurStageMainType(StageMainType::None);
    UserData::shareInstance()->setAttackMapID(0);
    host->mainCityToFightCity();
}
