#pragma once

#include <boost/describe/enum.hpp>
#include <map>

#include "engine/core/App.h"
#include "engine/core/Handle.h"
#include "progression/Saved.h"

namespace ham {

class ForkliftView;
class TruckView;
struct RefGuideDes;

/// Any other number, such as the 2 that follows the base tutorial, means that none runs.
enum class TutorialType { Null, BaseTutorial };

/// The steps of the first-run tutorial, in order. `UpgradeGrape` is the stun station's upgrade.
BOOST_DEFINE_ENUM_CLASS(BaseTutorialState, None, Welcome, UpgradeGrape, WorkerDesc, LoadingTruck,
                        TruckTransport, TruckUnload, ProductFollow, UpgradeMachine, AcceptOrder,
                        Product, WaitProductComplete, Forklift, UpgradeOffice)

/// The tutorial's current step, and the gates that hold the plant back while a new player is
/// guided. It runs on the first start only: whoever leaves halfway never sees it again.
class TutorialMgr : public Singleton<TutorialMgr> {
public:
    void Init();

    int TutorialID() const { return m_tutorialID; }
    void SetTutorialID(int value);
    TutorialType CurTutorial() const { return static_cast<TutorialType>(m_tutorialID); }

    /// How often the game has been started, this time included.
    int GameCount() const { return m_gameCount.Get(); }

    /// `None` outside the tutorial.
    BaseTutorialState baseTutorialState() const { return m_state; }

    /// Completes `state` if it is the current step, so whoever sees a step's event may call freely.
    void NextBaseTutorial(BaseTutorialState state);
    void NextTutorial(TutorialType curType);

    /// The hint with that place in the tutorial, or null.
    const RefGuideDes* GetRefGuideDes(int id) const;

    bool InBaseTutorial() const { return CurTutorial() == TutorialType::BaseTutorial; }

    /// Whether the plant waits for an upgrade or, with `checkDesc`, also for a hint to be read.
    bool CantMove(bool checkDesc) const;
    bool CanProduct() const;
    bool TrunckGuideCheck() const { return m_state == BaseTutorialState::LoadingTruck; }
    bool MachineGuideCheck() const;

    /// Whether the guide offers its boost button.
    bool CanAddSpeed() const;
    /// Keeps the tap boost of the vehicle that the step follows on for this frame.
    void SpeedUp();

private:
    void CheckTutorial();
    void SetState();
    /// Has the camera follow what the step is about, and remembers it if it is a vehicle.
    void ShowSubject();
    void Finish();
    void OnGoldChange();

    int m_tutorialID = 0;
    SavedInt m_gameCount{"GameCount"};
    BaseTutorialState m_state = BaseTutorialState::Welcome;
    std::map<int, const RefGuideDes*> m_guideDesDic;
    Handle<TruckView> m_firstTruck;
    Handle<ForkliftView> m_firstForklift;
};

}  // namespace ham
