#pragma once

#include <string>
#include <vector>

#include "data/record/CharacterRecords.h"
#include "ui/BaseUI.h"

/// The player's military rank: the grade, its bonuses, and a strip of every grade with the prestige reached.
class MilitaryRankUI : public BaseUI {
public:
    /// The width of one grade on the strip, and of its share of the progress bar.
    static constexpr float kGradeWidth = 246;

    static MilitaryRankUI* create() { return engine::make<MilitaryRankUI>(); }
    bool init() override;

    void initData();
    void setText(const std::string& nameStringId, int id);
    void setChangeText(const CharacterRank& grade);
    void setCloseButton();
    /// Builds the strip, given the prestige at which the current grade begins.
    void setGradeShow(int gradePrestige);

    /// The length of the bar's fill, and the position of the current grade, for a prestige.
    struct Progress {
        int grade = 0;
        float fill = 0;
    };
    static Progress progressOf(const std::vector<CharacterRank>& grades, int prestige, int gradePrestige);

private:
    void viewNextInfoCallback(int position);
    void explainCallback(engine::TouchEvent event);
    void removeExplainUI();
    void showWholeNames();
    /// Marks the ends of the track beyond which more grades lie out of view.
    void showTrackEnds();

    Layout layout_;
    int prestige_ = 0;
    std::vector<CharacterRank> grades_;
    /// The name and prestige of each grade on the strip, with the place that the layout gives them.
    struct GradeLabel {
        engine::Weak<engine::Label> label;
        engine::Vec2 home;
        engine::Weak<engine::Widget> picture;  ///< the grade's badge, which the label stands under
        engine::Size box;                      ///< the label's box as laid out; empty for a label without one
    };
    std::vector<GradeLabel> gradeLabels_;
    std::vector<engine::Weak<engine::Node>> gradeTicks_;  ///< the track's mark of each grade, by grade
    engine::Weak<BaseUI> explain_;
};
