#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/BaseUI.h"

namespace engine {
class TableView;
}
namespace VQNet {
class GCOpenMatchHistoryData;
}

/// One ladder match of the player's.
struct MatchHistoryData {
    std::string name;
    bool isWin = false;
    int score = 0;
    int reward = 0;
    int64_t matchTime = 0;  ///< milliseconds since 1970
};

/// The player's past ladder matches, asked for once on opening.
class LadderHistoryUI : public BaseUI {
public:
    static LadderHistoryUI* create() { return engine::make<LadderHistoryUI>(); }
    bool init() override;

    void setSubNodeTouchEnable(bool on);
    unsigned getCellNum() const { return CellNum; }
    void setCellNum(unsigned count) { CellNum = count; }

private:
    void loadLadderHistoryPanel();
    void initData();
    void historyDataHandle(const VQNet::GCOpenMatchHistoryData& reply);
    void saveHistoryData(const VQNet::GCOpenMatchHistoryData& reply);
    void fillRow(engine::Panel& cell, int index);

    Layout layout_;
    engine::TableView* table_ = nullptr;
    std::vector<MatchHistoryData> matches_;
    /// The rows shown: the matches held.
    unsigned CellNum = 0;
};
