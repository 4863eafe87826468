/*
 * Sets the label from the stored key and arguments, and does so again on each LangChange message.
 */
#include "framework/ui/LangProxy.h"

#include "engine/ui/Label.h"
#include "framework/core/Send.h"
#include "framework/data/RefLanguage.h"

namespace ham {

HAM_COMPONENT(LangProxy);

void LangProxy::Show(std::string_view key, std::vector<std::string> args) {
    m_langKey = key;
    m_langValue = std::move(args);
    // OnCreate may come after this; the flag tells it that the key, even an empty one, is chosen
    // and already applied.
    m_isDynamic = true;
    Apply();
}

void LangProxy::OnCreate() {
    const Label* label = GetNode()->Get<Label>();
    if (!label) return;
    if (!m_isDynamic) {
        if (m_langKey.empty()) m_langKey = label->Text();
        Apply();
    }
    Send::RegisterMsg(SendType::LangChange, this, &LangProxy::Apply);
}

void LangProxy::Apply() {
    GetNode()->Get<Label>()->SetText(RefLanguage::GetValueParam(m_langKey, m_langValue));
}

}  // namespace ham
