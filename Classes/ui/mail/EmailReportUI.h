#pragma once

#include <functional>
#include <vector>

#include "ui/BaseUI.h"

struct ArmyData;
struct MailMessage;

/// One battle report: the opponent, the outcome, the resources when the attacker won, and the troops sent and lost.
class EmailReportUI : public BaseUI {
public:
    static EmailReportUI* create() { return engine::make<EmailReportUI>(); }
    bool init() override;

    void setCloseHandler(std::function<void()> handler);
    void fillReportData(const MailMessage& report);

private:
    void LoadEmailReportPanel();
    void closeUpResourceLine();
    void fillSoldierScroll(ScrollHandle list, const std::vector<ArmyData>& troops, bool lost);

    Layout layout_;
};
