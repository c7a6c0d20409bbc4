#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/BaseUI.h"

namespace engine {
class TableView;
}
namespace VQNet {
class GCMatchRankingData;
}

/// One row of a ladder ranking.
struct LocalRankingData {
    int position = 0;
    std::string name;
    int score = 0;
    int wins = 0;
    int64_t uuid = 0;
};

/// The small menu on a ranking row: the player's profile, or a mail to the player. A touch beside it closes it.
class EmailSendUI;

class ViewInfoMenu : public engine::Layer {
public:
    static ViewInfoMenu* create() { return engine::make<ViewInfoMenu>(); }
    bool init() override;
    bool handleTouchBegan(const engine::Touch& touch) override;
    /// Finds the name and the two buttons; the owner binds the buttons.
    void loadMenu();
    // The owner binds the buttons and places the menu, so these leave it as it is.
    void infoBtnClk() {}
    void mailBtnClk() {}
    void setMenuPosition() {}

    LabelHandle getNameLbl() const { return layout_.label("name"); }
    ButtonHandle getInfoBtn() const { return layout_.button("infoBtn"); }
    ButtonHandle getMailBtn() const { return layout_.button("mailBtn"); }
    void setRemoveCallback(std::function<void()> callback) { onRemove_ = std::move(callback); }

private:
    Layout layout_;
    std::function<void()> onRemove_;
};

/// The ladder's rankings, a list for each league, fetched 25 rows at a time as the player scrolls.
class LadderRankUI : public BaseUI {
public:
    static constexpr int kPage = 25;

    static LadderRankUI* create() { return engine::make<LadderRankUI>(); }
    bool init() override;

    void setSubNodeTouchEnable(bool on);
    /// The button of a league index, 0 to 6.
    ButtonHandle getCurGroupBtn(int index) const;
    /// Shows a server league, 1 to 7, asking for the rows after those it holds.
    void groupBtnClk(int group);
    int getCurrentGroup() const { return group_; }
    void setCurrentGroup(int group) { group_ = group; }

    // The rows held for each league, Bronze to Master: the `from` of its next request.
    int getCurQTNum() const { return cursors_[1]; }
    void setCurQTNum(int rows) { cursors_[1] = rows; }
    int getCurBYNum() const { return cursors_[2]; }
    void setCurBYNum(int rows) { cursors_[2] = rows; }
    int getCurHJNum() const { return cursors_[3]; }
    void setCurHJNum(int rows) { cursors_[3] = rows; }
    int getCurBJNum() const { return cursors_[4]; }
    void setCurBJNum(int rows) { cursors_[4] = rows; }
    int getCurZSNum() const { return cursors_[5]; }
    void setCurZSNum(int rows) { cursors_[5] = rows; }
    int getCurZYNum() const { return cursors_[6]; }
    void setCurZYNum(int rows) { cursors_[6] = rows; }
    int getCurDSNum() const { return cursors_[7]; }
    void setCurDSNum(int rows) { cursors_[7] = rows; }

private:
    void initData();
    void rankDataHandle(const VQNet::GCMatchRankingData& reply);
    /// Appends a reply's rows to its league; yields how many came.
    int setGroupRankData(int group, int total, const VQNet::GCMatchRankingData& reply);
    void fillTableView();
    void fillRow(engine::Panel& cell, int index);
    void scrollViewDidScroll();
    void showViewInfoMenu(int index);
    void viewInfoCallback();
    void sendMailCallback();
    void removeViewInfoMenu();
    std::vector<LocalRankingData>* rowsOf(int group);

    Layout layout_;
    /// The mail form, which lives beside the hub.
    engine::Weak<EmailSendUI> mail_;
    engine::TableView* table_ = nullptr;
    int group_ = -1;
    std::array<int, 8> cursors_{};
    std::array<int, 8> totals_{};
    std::array<std::vector<LocalRankingData>, 8> rows_;
    bool allLoaded_ = false;
    bool loadingMore_ = false;
    std::string ownName_;
    /// Where the layout puts the chosen league's medal, to which it returns on every choice.
    engine::Vec2 medalAt_;
    std::string selectedUuid_;
    std::string selectedName_;
    engine::Weak<ViewInfoMenu> menu_;
};
