/*
 * Declares the contribution popup, a legion page that caches its prices and counter between
 * loading, tap and reply.
 */
#pragma once

#include "ui/legion/LegionPage.h"

namespace VQNet {
// A forward declaration is enough for a reference parameter.
class GCLegionContributeData;
}

/// The daily contribution: crystal or star stones for personal contribution and legion funds.
class LegionResContributeUI : public LegionPage {
public:
    using LegionPage::LegionPage;
    static LegionResContributeUI* create(LegionEnterUI* hub) { return engine::make<LegionResContributeUI>(hub); }
    bool init() override;

    void loadData();
    void handleTouchEnded(const engine::Touch& touch) override;

private:
    // These values go into the request as its type, so they must keep their numbers.
    enum Kind { kCrystal = 1, kStars = 2 };

    void addContributionEffect(ImageHandle picture);
    void alignAfterCaption(const char* value, const char* caption);
    void crystalButtonCallback();
    void starstoneButtonCallback();
    void contribute(Kind kind);
    void refleshData();
    void contributeHandleCallback(const VQNet::GCLegionContributeData& reply);

    Layout layout_;
    int crystalPrice_ = 0;
    int starPrice_ = 0;
    // Set by the server's reply, not by the tap.
    int done_ = 0;
    int allowed_ = 0;
};
