/*
 * Reads a window's settings from its template. Each key is spelled like its field, and templates
 * depend on that spelling when a field is renamed.
 */
#include "framework/ui/WindowInfo.h"

namespace ham {

HAM_COMPONENT(WindowInfo);

void WindowInfo::Read(const Value& settings) {
    settings.Read("windowType", windowType);
    settings.Read("openAnimType", openAnimType);
    settings.Read("closeAnimType", closeAnimType);
    settings.Read("animTime", animTime);
    settings.Read("closeOnEmpty", closeOnEmpty);
    settings.Read("mask", mask);
    settings.Read("defaultPos", defaultPos);
    settings.Read("openPos", openPos);
    settings.Read("group", group);
}

}  // namespace ham
