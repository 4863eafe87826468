#pragma once

#include "engine/motion/Animator.h"
#include "world/machine/BaseMachine.h"

namespace ham {

/// The saw of a cut lane, whose blades close in while it works.
class CutMachine : public BaseMachine {
public:
    explicit CutMachine(const Site& site)
        : BaseMachine(site, MachineDataType::CutCount, MachineDataType::CutSpeed1) {}

private:
    static constexpr std::string_view CUTTING = "Cutting";

    void Animate(Animator& animator, bool isWorking) override {
        animator.SetBool(CUTTING, isWorking);
    }
};

}  // namespace ham
