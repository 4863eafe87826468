#pragma once

namespace ham {

struct RefWorld;

/// One world of the list, and whether the player owns it.
class WorldInfo {
public:
    explicit WorldInfo(const RefWorld& refWorld);

    const RefWorld& Ref() const { return m_refWorld; }

    bool IsUnlock() const { return m_isUnlock; }
    void SetIsUnlock(bool value);

    /// A world is bought with the coins of the world before it, wherever the player is.
    double GetCost() const;
    bool CanUnlock() const;
    void Unlock();

private:
    const RefWorld& m_refWorld;
    bool m_isUnlock;
};

}  // namespace ham
