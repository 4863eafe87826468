#include "engine/ui/PressGuard.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldCanvas.h"

namespace ham {
namespace {

/// How far a button's corners may shift, as a layout settles on whole units, and still stand.
constexpr float kStillPixels = 2;

bool HasMoved(const Box& from, const Box& to) {
    const Vec2 shift = glm::max(glm::abs(to.min - from.min), glm::abs(to.max - from.max));
    return std::max(shift.x, shift.y) > kStillPixels;
}

}  // namespace

void PressGuard::Update() {
    if (Time::RealNow() - m_surveyedAt >= kSurveyPeriod) Survey();
}

void PressGuard::Survey() {
    const double now = m_surveyedAt = Time::RealNow();
    m_surveyedFrame = Time::Frame();
    ++m_surveys;
    std::erase_if(m_gaps, [&](const Gap& gap) { return now - gap.at >= kSettleTime; });

    for (const UiSighting& sighting : UiSystem::Instance().Sightings()) {
        Sighting& seen = m_seen[sighting.node];
        if (seen.node != sighting.node) {
            seen = {sighting.node, sighting.box, sighting.pressable, now};
        } else if (sighting.pressable && HasMoved(seen.box, sighting.box)) {
            m_gaps.push_back({seen.box, now});
            seen.box = sighting.box;
            seen.since = now;
        }
        seen.pressable = sighting.pressable;
        seen.survey = m_surveys;
    }
    std::erase_if(m_seen, [&](const auto& entry) {
        const Sighting& seen = entry.second;
        if (seen.survey == m_surveys) return false;
        m_gaps.push_back({seen.box, now});
        return true;
    });
}

void PressGuard::CatchUp() {
    if (m_surveyedFrame != Time::Frame()) Survey();
}

bool PressGuard::Refuses(Vec2 pixel, const Node* target) {
    CatchUp();
    const double now = Time::RealNow();
    if (target && !target->GetAbove<WorldCanvas>()) {
        // One that has not been surveyed has not been drawn yet.
        const auto seen = m_seen.find(target);
        if (seen == m_seen.end() || now - seen->second.since < kSettleTime) return true;
    }
    return std::ranges::any_of(m_gaps, [&](const Gap& gap) {
        return now - gap.at < kSettleTime && gap.box.Contains(pixel);
    });
}

bool PressGuard::IsQuiet() {
    CatchUp();
    const double now = Time::RealNow();
    const auto recent = [&](double at) { return now - at < kSettleTime; };
    return std::ranges::none_of(m_gaps, [&](const Gap& gap) { return recent(gap.at); }) &&
           std::ranges::none_of(m_seen, [&](const auto& entry) {
               return entry.second.pressable && recent(entry.second.since);
           });
}

}  // namespace ham
