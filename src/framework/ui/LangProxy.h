#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ham {

/// Keeps its label's text key and arguments, and sets the text again when the language changes.
/// Until code gives it a key, it takes its template's `key` or else the label's own text.
class LangProxy : public Component {
public:
    void Show(std::string_view key, std::vector<std::string> args);

private:
    void Read(const Value& settings) override { settings.Read("key", m_langKey); }
    void OnCreate() override;
    void Apply();

    std::string m_langKey;
    std::vector<std::string> m_langValue;
    bool m_isDynamic = false;
};

}  // namespace ham
