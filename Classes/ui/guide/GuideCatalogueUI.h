#pragma once

#include <functional>
#include <string>

#include "ui/BaseUI.h"

/// One help topic: its title over one or two pages, each a picture with its explanation.
class NewPlayerGuideUI : public BaseUI {
public:
    static NewPlayerGuideUI* create() { return engine::make<NewPlayerGuideUI>(); }
    bool init() override;

    void initData(const std::string& titleId);
    const std::string& getNextDescribe() const { return nextDescribe_; }
    void setNextDescribe(std::string textId) { nextDescribe_ = std::move(textId); }
    const std::string& getNextPath() const { return nextPath_; }
    void setNextPath(std::string picture) { nextPath_ = std::move(picture); }
    /// The first page shows `textId` and `picture`; a second shows the next describe and path.
    void addPageItem(int count, const std::string& textId, const std::string& picture);
    void setCloseButton(const std::function<void()>& close);

private:
    static void spreadAcross(const Layout& item, float rowWidth);

    Layout layout_;
    std::string nextDescribe_;
    std::string nextPath_;
};

/// The help: fourteen illustrated topics in a grid of two columns, each opening its pages.
class GuideCatalogueUI : public BaseUI {
public:
    static constexpr int kTopics = 14;

    static GuideCatalogueUI* create() { return engine::make<GuideCatalogueUI>(); }
    bool init() override;

    void initData();
    void setCloseButton(const std::function<void()>& close);
    void addviewItem();
    /// The pictures' folder for the language; empty for a language that has none.
    static std::string pictureFolder(bool forPages);

private:
    void viewInformationCallback(engine::Widget* entry, engine::TouchEvent event);
    void closeGuideCallback();

    Layout layout_;
    engine::Weak<NewPlayerGuideUI> page_;
};
