/*
 * Puts a label on a plate that widens with its text, then runs a single action sequence that
 * waits, fades and takes the toast off its parent.
 */
#include "ui/widget/ToastWidget.h"

#include <algorithm>

#include "engine/scene/Actions.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "util/FontName.h"

namespace act = engine::act;

namespace {

constexpr float kStaySeconds = 2;
constexpr float kFadeSeconds = 0.5f;
constexpr float kWidestText = 860;
constexpr float kMargin = 60;

}  // namespace

void ToastWidget::initToast(std::string_view text, std::function<void()> done) {
    auto* label = engine::Label::create(text, FontName::getTextFont(), 20);
    label->setMaxWidth(kWidestText);
    label->setColor(engine::colors::red);
    // Red on the dark plate is only just readable; the outline keeps it so over a bright base.
    label->setOutline(engine::colors::black, 1);

    auto* background = engine::ImageView::create("wbk/ui/common/ui_pic_t_bg.png");
    const engine::Size least = background->getContentSize();
    // The plate never gets narrower than its picture. A text 500 wide asks for 500 + 2 * 60 = 620.
    background->setContentSize({std::max(least.width, label->getContentSize().width + 2 * kMargin), least.height});
    background->addChild(label);
    addChild(background);

    runAction(act::sequence({act::delay(kStaySeconds), act::fadeOut(kFadeSeconds), act::call([this, done] {
                                 // The toast leaves its parent before the callback runs, so the
                                 // owner already finds it gone.
                                 removeFromParent();
                                 if (done) done();
                             })}));
}
