#pragma once

#include <vector>

#include "data/record/MechaRecords.h"
#include "tile/TileNode.h"

/// A bomber of the bombing run. It adds itself to the map, sets off once its animation has loaded, and drops three
/// bombs near the end of its line. The skill deals the damage and removes it.
class ReplicationPlane : public TileNode {
public:
    static ReplicationPlane* create(GridMapRender* render) { return engine::make<ReplicationPlane>(render); }
    explicit ReplicationPlane(GridMapRender* render) { setMapRender(render); }
    bool init() override;

    void setStartPoint(engine::Vec2 point) { start_ = point; }
    void setEndPoint(engine::Vec2 point) { end_ = point; }
    /// The bombing run that sent the plane, and its place, from 0, among the run's planes.
    void setSkill(const MechaSkill& record, int index) {
        skill_ = record;
        index_ = index;
    }
    const MechaSkill& getSkill() const { return skill_; }
    int getIndex() const { return index_; }
    engine::Vec2 getStartPoint() const { return start_; }
    engine::Vec2 getEndPoint() const { return end_; }
    void addAnimation();
    void asyncJsonCompleted(const std::string& description) override;
    bool isFinished() const { return finished_; }

    std::vector<engine::Vec2> getFirePointList() const override { return {getPosition()}; }

private:
    void cycle(float dt);
    void dropBomb();

    engine::Vec2 start_;
    engine::Vec2 end_;
    /// The shares of the flight at which bombs are still to fall, the next one last.
    std::vector<float> dropMarks_{1.0f, 0.9f, 0.8f};
    float duration_ = 0;
    float elapsed_ = 0;
    bool finished_ = false;
    MechaSkill skill_;
    int index_ = 0;
};
