#pragma once

#include "tile/unit/Worker.h"

/// A builder: it works beside the building that it is putting up, and otherwise stands by the base centre.
class MechanicalWorker : public Worker {
public:
    static MechanicalWorker* create(GridMapRender* render) { return engine::make<MechanicalWorker>(render); }
    using Worker::Worker;

    /// Takes the server's record and appears at its site, or at the place `index` beside its home.
    void setMechanicalWorkerData(const WorkerInfo& info, int index);
    /// These two put the worker there at once.
    void setWorkPosition(const std::string& buildingUUID);
    void setIdlePosition(const std::string& buildingUUID, int index);

    /// Sends the worker to a site on foot.
    void setBuildInfo(const std::string& buildingUUID);
    /// Sends it to the first research centre.
    void setBuildID();
    void startBuild() { setOut(Goal::Site); }
    void goHome() { setOut(Goal::Home); }
    /// Ends the work and leaves for home.
    void startGoHomeAnimation() { setState(WorkerState::Return); }
    void build();
    /// Changes the state but not the animation.
    void stand() override;

protected:
    void excuteDefault() override;
    void getMovePathPointList() override;
    void moveFinish() override;

private:
    /// What the current walk leads to.
    enum class Goal { None, Home, Site, Leaving };

    void setOut(Goal goal);
    /// Moves `along` tiles along one of the building's two front sides. True for the left one.
    bool standInFrontOf(const Building& building, int along);

    engine::Weak<Building> site_;
    engine::Weak<Building> home_;
    Goal goal_ = Goal::None;
};
