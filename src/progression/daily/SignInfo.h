#pragma once

namespace ham {

struct RefSign;

enum class SignState { CanSign, Signed, SignLock };

/// One day of the sign-in calendar.
struct SignInfo {
    const RefSign* refSign = nullptr;
    SignState signState = SignState::SignLock;
};

}  // namespace ham
