/*
 * Plays music and effects through two audio sources on child nodes, so that each has its own
 * volume. Clips are loaded by name on request, and a missing one leaves whatever is playing alone.
 */
#include "framework/core/SoundMgr.h"

#include "engine/core/Time.h"
#include "engine/services/AudioSource.h"
#include "framework/core/LocalAssetMgr.h"

namespace ham {
namespace {

constexpr double kPlayCooldown = 0.1;

}  // namespace

void SoundMgr::OnCreate() {
    if (IsDuplicate()) return;
    m_bgSource = Scene::Instance().Create("musicBg", GetNode())->Add<AudioSource>();
    m_bgSource->SetLoop(true);
    m_soundSource = Scene::Instance().Create("soundGo", GetNode())->Add<AudioSource>();
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    m_soundSource->SetVolume(close ? 0 : vol);
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    m_bgSource->SetVolume(close ? 0 : vol);
}

void SoundMgr::PlayMusic(const std::string& name) {
    if (auto clip = LocalAssetMgr::Load_Music(name)) {
        m_bgSource->SetClip(std::move(clip));
        m_bgSource->Play();
    }
}

void SoundMgr::PlaySound(const std::string& name) {
    // A new name starts with time 0. Without isFirst, an effect first asked for at 0.05 s would
    // count as just played and be dropped.
    const auto [record, isFirst] = m_playRecord.try_emplace(name);
    if (!isFirst && Time::Now() - record->second < kPlayCooldown) return;
    // Only requests that pass move the time: after a play at 5.00 s, one at 5.06 is dropped and
    // one at 5.12 is heard.
    record->second = Time::Now();
    if (auto clip = LocalAssetMgr::Load_Music(name)) m_soundSource->PlayOneShot(std::move(clip));
}

float SoundMgr::GetMusicLength() const {
    return m_bgSource->Clip() ? m_bgSource->Clip()->Length() : 0;
}

}  // namespace ham
