/*
 * Runs the scrubber's sparks alongside the shared machine behaviour. Starting work shows the
 * effect and begins a loop that replays its particles at random pauses; stopping cancels the loop
 * and hides the effect.
 */
#include "world/machine/PeelMachine.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/render/Particles.h"

namespace ham {
namespace {

constexpr float kShortestSparkPause = 2;
constexpr float kLongestSparkPause = 3;

}  // namespace

PeelMachine::PeelMachine(const Site& site)
    : BaseMachine(site, MachineDataType::PeelCount, MachineDataType::PeelSpeed1),
      m_cutFX(Bind("unlock/CutFX")) {}

void PeelMachine::StartAction(bool isStart) {
    BaseMachine::StartAction(isStart);
    // Cancelled on a start too, or a second start in a row would leave two spark loops running.
    m_working.Cancel();
    m_cutFX->SetActive(isStart);
    if (isStart) StartRoutine(m_working, CoCutFXDelay());
}

void PeelMachine::Animate(Animator& animator, bool isWorking) {
    animator.SetEnabled(isWorking);
}

// The loop has no end of its own and relies on m_working being cancelled. It waits before it
// plays, so the first sparks come 2 to 3 seconds after the start.
Routine PeelMachine::CoCutFXDelay() {
    for (;;) {
        co_await Seconds(Random::Range(kShortestSparkPause, kLongestSparkPause));
        for (const Node* effect : m_cutFX->Children()) {
            if (auto* particles = effect->Get<Particles>()) particles->Play();
        }
    }
}

}  // namespace ham
