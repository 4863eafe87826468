#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"

namespace ham {

/// Whose hook it is: a stun station's, or that of one of the processing building's doors.
BOOST_DEFINE_ENUM_CLASS(HookType, Excavator, InMachine, OutMachine)

/// Passes the clip events "OnHookDownOver" and "OnSkinDownFinish" of its node on to the bus.
class AnimationEvent : public Component {
public:
    void OnHookDownOver();
    void OnSkinDownFinish();

private:
    void Read(const Value& settings) override { settings.Read("hookType", m_hookType); }
    void OnClipEvent(std::string_view name) override;

    HookType m_hookType = HookType::Excavator;
};

}  // namespace ham
