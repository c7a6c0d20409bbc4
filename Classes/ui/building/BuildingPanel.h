#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/building/BuildingDialog.h"
#include "ui/building/DialogParts.h"

class DescribeWidget;

/// What the information and upgrade panels share: a building's picture and level beside up to three rows of values,
/// A to C. A panel checks and sends nothing; its menu sets the figures before the operation that shows them.
class BuildingPanel : public BuildingDialog {
public:
    int getLevelNum() const { return levelNum_; }
    void setLevelNum(int level) { levelNum_ = level; }

    int getCurrentNumA() const { return rowA_.current; }
    void setCurrentNumA(int value) { rowA_.current = value; }
    int getNextNumA() const { return rowA_.next; }
    void setNextNumA(int value) { rowA_.next = value; }
    int getCurrentNumB() const { return rowB_.current; }
    void setCurrentNumB(int value) { rowB_.current = value; }
    int getNextNumB() const { return rowB_.next; }
    void setNextNumB(int value) { rowB_.next = value; }
    int getCurrentNumC() const { return rowC_.current; }
    void setCurrentNumC(int value) { rowC_.current = value; }
    int getNextNumC() const { return rowC_.next; }
    void setNextNumC(int value) { rowC_.next = value; }
    /// The bonuses that an information view shows beside rows A and B.
    int getHpAdd() const { return rowA_.bonus; }
    void setHpAdd(int bonus) { rowA_.bonus = bonus; }
    int getAtkAdd() const { return rowB_.bonus; }
    void setAtkAdd(int bonus) { rowB_.bonus = bonus; }

    int getExpNumber() const { return expNumber_; }
    void setExpNumber(int experience) { expNumber_ = experience; }

protected:
    struct Row {
        int current = 0;
        int next = 0;
        int bonus = 0;

        int gain() const { return next - current; }
        std::optional<int> shownBonus() const { return bonus > 0 ? std::optional(bonus) : std::nullopt; }
    };

    /// A row as it reads: the value, "+", the gain and the unit.
    struct RowText {
        int value = 0;
        std::optional<int> gain = std::nullopt;
        bool withPlus = true;
        engine::Color valueColor = dialog::kCyan;
        std::string unit = {};
        engine::Color unitColor = dialog::kGreen;
    };

    // The texts of a record's attack type.
    static constexpr std::string_view kGroundTargets = "0";
    static constexpr std::string_view kAirTargets = "1";
    static constexpr std::string_view kAllTargets = "0;1";

    /// Writes a row that ends at the origin of the label of that name.
    void showRow(std::string_view host, const RowText& row);
    static std::string perHour();
    static std::string_view targetsTextId(std::string_view attackType);

    void addBackdropEffects(std::string_view window, std::string_view pedestal);
    void showLevel(int level);
    /// Stands the building, at `levelNum`, in an image of the layout.
    void showBuilding(std::string_view image, int typeId, float scale, std::string_view movement, engine::Vec2 anchor);
    /// The red line that says that the building is switched off, two of its heights right of and above the centre of
    /// the panel's background.
    void showPowerWarning(std::string_view textId);
    /// A line that says what the next level still needs: left of the Upgrade button, in its row, or centred above it
    /// where that row is taken.
    enum class RequirementPlace { LeftOfButton, AboveButton };
    void showRequirementBeside(engine::Widget& button, std::string_view words, RequirementPlace place);
    /// Moves a panel's energy row under the switched-off warning's strip when the two would meet.
    void keepEnergyRowClearOf(const engine::Node& strip);
    void closeUp(std::string_view window, std::string_view lowerBox);
    /// Once the panel is in the scene, with every sub-panel chosen: the box `lowerBox` (if named) rises to just under
    /// what stands above it, and a frame with an empty foot takes a shorter window picture.
    void closeUpWhenShown(std::string_view window, std::string_view lowerBox);
    /// Opens a card with a description, `drop` below the tapped picture, unless one is open.
    void describe(const engine::Node& picture, std::string_view textId, float drop);
    /// Adds a view in place of the panel's own widgets, and takes it away again.
    void coverWith(engine::Node* view);
    void uncover();
    bool isCovered() const { return cover_ != nullptr; }

    Row rowA_;
    Row rowB_;
    Row rowC_;

private:
    int levelNum_ = 0;
    int expNumber_ = 0;
    engine::Weak<DescribeWidget> description_;
    engine::Weak<engine::Node> cover_;
};
