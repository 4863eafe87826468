#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <optional>
#include <string>

namespace ham {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
BOOST_DESCRIBE_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained)

/// The player's consent to advertising.
class ConsentService {
public:
    /// Gets the error's message, if there was one.
    using Callback = std::function<void(const std::optional<std::string>&)>;

    virtual ~ConsentService() = default;

    /// As an earlier run left it, until Update has answered.
    virtual ConsentStatus Status() const = 0;
    virtual void Update(bool underAgeOfConsent, Callback done) = 0;
    /// Answers when the form has been dismissed.
    virtual void ShowFormIfRequired(Callback done) = 0;
};

}  // namespace ham
