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

const std::vector<uint64_t>& PressGuard::CoversAt(const Look& look, Vec2 pixel,
                                                  std::vector<uint64_t>& into) const {
    into.clear();
    for (const UiSighting& sighting : look.seen) {
        if (sighting.box.Contains(pixel)) into.push_back(sighting.target);
    }
    std::ranges::sort(into);
    into.erase(std::ranges::unique(into).begin(), into.end());
    return into;
}

bool PressGuard::Refuses(Vec2 pixel) {
    CatchUp();
    const std::vector<uint64_t>& now = CoversAt(m_looks.back(), pixel, m_coversNow);
    return std::any_of(m_looks.begin(), m_looks.end() - 1, [&](const Look& look) {
        return CoversAt(look, pixel, m_coversThen) != now;
    });
}

bool PressGuard::IsQuiet() {
    CatchUp();
    const std::vector<UiSighting>& now = m_looks.back().seen;
    // What takes presses must also still cover its middle; a part of it, or what takes none, may
    // move as it likes.
    const auto stands = [](const UiSighting& then, const UiSighting& seen) {
        return then.serial == seen.serial &&
               (then.serial != then.target || then.box.Contains(seen.box.Center()));
    };
    return std::all_of(m_looks.begin(), m_looks.end() - 1, [&](const Look& look) {
        return std::ranges::equal(look.seen, now, stands);
    });
}

}  // namespace ham
