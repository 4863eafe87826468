#pragma once

#include "engine/motion/Routine.h"
#include "world/machine/BaseMachine.h"

namespace ham {

/// The scrubber of a peel lane, whose brushes stop wherever they are when the work does.
class PeelMachine : public BaseMachine {
public:
    explicit PeelMachine(const Site& site);

    void StartAction(bool isStart) override;

private:
    void Animate(Animator& animator, bool isWorking) override;
    Routine CoCutFXDelay();

    Node* m_cutFX;
    Scope m_working;
};

}  // namespace ham
