#include "engine/ui/PressGuard.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"

namespace ham {

// Until the first look, the screen showed nothing.
PressGuard::PressGuard() : m_looks(1, {-std::numeric_limits<double>::infinity(), {}}) {}

void PressGuard::Update() {
    if (Time::RealNow() - m_surveyedAt >= kSurveyPeriod) Survey();
}

void PressGuard::Survey() {
    const double now = m_surveyedAt = Time::RealNow();
    m_surveyedFrame = Time::Frame();
    Look look;
    if (!m_spare.empty()) {
        look = std::move(m_spare.back());
        m_spare.pop_back();
    }
    look.at = now;
    UiSystem::Instance().Sightings(look.seen);
    m_looks.push_back(std::move(look));

    // A look holds until the next one, and goes once that is a moment old.
    while (now - m_looks[1].at >= kSettleTime) {
        m_spare.push_back(std::move(m_looks.front()));
        m_looks.erase(m_looks.begin());
    }
}

void PressGuard::CatchUp() {
    if (m_surveyedFrame != Time::Frame()) Survey();
}

uint64_t PressGuard::ReachedAt(const Look& look, Vec2 pixel) {
    // Back first, so the topmost is the last that covers the pixel.
    const auto covers = [&](const UiSighting& sighting) { return sighting.box.Contains(pixel); };
    const auto top = std::ranges::find_if(look.seen.rbegin(), look.seen.rend(), covers);
    return top == look.seen.rend() ? 0 : top->target;
}

bool PressGuard::Refuses(Vec2 pixel) {
    CatchUp();
    const uint64_t now = ReachedAt(m_looks.back(), pixel);
    return std::any_of(m_looks.begin(), m_looks.end() - 1,
                       [&](const Look& look) { return ReachedAt(look, pixel) != now; });
}

bool PressGuard::IsQuiet() {
    CatchUp();
    const std::vector<UiSighting>& now = m_looks.back().seen;
    // What takes presses must also still cover its middle; a part of it, or what takes none, may
    // move as it likes.
    const auto stands = [](const UiSighting& then, const UiSighting& seen) {
        return then.serial == seen.serial &&
               (!then.takesPresses || then.box.Contains(seen.box.Center()));
    };
    return std::all_of(m_looks.begin(), m_looks.end() - 1, [&](const Look& look) {
        return std::ranges::equal(look.seen, now, stands);
    });
}

}  // namespace ham
