/*
 * Builds a menu of two picture buttons, confirm and cancel, and forwards their taps to handlers. A
 * tap plays its sound at once, but reaches a handler only after bindMenuEvent has run and if that
 * handler was set. The items are created in init, so the methods that move or enable them must
 * come after it.
 */
#include "ui/shop/CreateBuildingUI.h"

#include "engine/scene/Sprite.h"
#include "util/GlobalUtils.h"

namespace {

constexpr const char* kConfirmPicture = "wbk/map/common/ui_btn_ok_normal.png";
constexpr const char* kDisabledPicture = "wbk/map/common/ui_btn_no_normal.png";
constexpr const char* kCancelPicture = "wbk/map/common/ui_btn_dele_normal.png";
constexpr const char* kHighlightPicture = "wbk/map/common/ui_btn_comm_hover.png";

/// The picture with the highlight centred on it.
engine::Sprite* pressedFace(const char* picture) {
    engine::Sprite* face = engine::Sprite::create(picture);
    // A picture that fails to load gives no pressed face, while a missing highlight leaves the
    // plain picture.
    if (!face) return nullptr;
    engine::Sprite* highlight = engine::Sprite::create(kHighlightPicture);
    if (highlight) {
        // Half the size is the middle of the face: a picture of 80 by 60 puts the highlight at
        // (40, 30).
        highlight->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
        face->addChild(highlight);
    }
    return face;
}

}  // namespace

bool CreateBuildingUI::init() {
    if (!engine::Node::init()) return false;
    confirmItem_ = engine::MenuItem::create(engine::Sprite::create(kConfirmPicture), pressedFace(kConfirmPicture),
                                            engine::Sprite::create(kDisabledPicture), [this] {
                                                GlobalUtils::playEffect(Sound::Selected);
                                                // The handler is tested as well as the flag, since
                                                // calling an empty std::function throws.
                                                if (bound_ && confirm_) confirm_();
                                            });
    cancelItem_ =
        engine::MenuItem::create(engine::Sprite::create(kCancelPicture), pressedFace(kCancelPicture), nullptr, [this] {
            GlobalUtils::playEffect(Sound::Close);
            if (bound_ && cancel_) cancel_();
        });
    confirmItem_->setName("ConfirmBuildButton");
    cancelItem_->setName("CancelBuildButton");
    engine::Menu* menu = engine::Menu::create({confirmItem_, cancelItem_});
    // With the menu at the origin, the items' offsets count from this node.
    menu->setPosition(0, 0);
    addChild(menu);
    return true;
}

void CreateBuildingUI::bindMenuEvent() {
    bound_ = true;
}

void CreateBuildingUI::setMenuOffset(engine::Vec2 offset) {
    confirmItem_->setPosition(offset);
    // Mirrors the confirm button across the vertical axis: an offset of (120, 40) puts cancel at
    // (-120, 40).
    cancelItem_->setPosition(-offset.x, offset.y);
}

void CreateBuildingUI::setConfirmEanble(bool enabled) {
    confirmItem_->setEnabled(enabled);
}
