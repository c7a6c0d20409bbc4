#pragma once

#include "engine/core/Object.h"

class SettingPageUI;
class SettingUI;

enum class SettingPage {
    None = 0,
    Main = 1,
    About = 2,
    Problem = 3,
    Account = 4,
    BindAccount = 5,
    /// Lies behind the three pages that change something, and opens only with them.
    ChangeFrame = 6,
    ChangeAccount = 7,
    ChangeName = 8,
    SelectServer = 9,
    ChangePassword = 10,
};

/// Shows and hides the stacked pages of the settings dialog, and lets only the top one take touches.
///
/// Every operation that is given a page records it as the current one, which is how the back buttons know where they
/// are. A page that was not made is skipped.
class UIManager {
public:
    static UIManager* GetInstance();
    static UIManager* CreateScene() { return GetInstance(); }

    void SetSettingUIPtr(SettingUI* settings);
    SettingPage getCurrentPage() const { return current_; }
    void setCurrentPage(SettingPage page) { current_ = page; }

    void OpenSettingPage(SettingPage page);
    void CloseSettingPage(SettingPage page);
    void SetSubTouchOfSettingPage(SettingPage page, bool enable);
    /// Hides the dialog with its pages, and leaves the current page as it is.
    void CloseAllSettingPage();

    static bool liesOnChangeFrame(SettingPage page);

private:
    SettingPageUI* find(SettingPage page) const;
    void switchPage(SettingPage page, bool open);
    void show(SettingPage page, bool shown) const;

    engine::Weak<SettingUI> settings_;
    SettingPage current_ = SettingPage::Main;
};
