#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/TypeName.h"
#include "framework/ui/MaskItemView.h"

namespace ham {

class BaseWindow;

/// Opens and closes windows by class. Each is made on first use from "ui/Win_<class>", and kept.
class WindowMgr : public Singleton<WindowMgr> {
public:
    template <class T>
    static void OpenWindow() {
        OpenWindow(TypeName<T>());
    }

    template <class T>
    static void CloseWindow() {
        CloseWindow(TypeName<T>());
    }

    static void OpenWindow(const std::string& name);
    static void CloseWindow(const std::string& name);
    static void CloseGroupWindow(int group);

    /// Makes the window, hidden, when there is none yet. Null when its template is missing or bad.
    static BaseWindow* GetWindow(const std::string& name);
    /// The class names of the open windows, in the order of opening.
    static const std::vector<std::string>& OpenList() { return Instance().m_openList; }

    /// Places a free mask behind `window`; null when there is no mask template.
    static MaskItemView* GetMaskView(Node* window);

private:
    static BaseWindow* InstantiateWin(const std::string& name);

    std::map<std::string, BaseWindow*> m_allList;
    std::vector<std::string> m_openList;
    std::deque<MaskItemView> m_maskItemViewList;
};

}  // namespace ham
