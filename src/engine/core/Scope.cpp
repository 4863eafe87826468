/*
 * Holds tasks weakly and cancels the living ones newest first, each taken off the list before its
 * own Cancel runs.
 */
#include "engine/core/Scope.h"

namespace ham {

void Scope::Adopt(std::weak_ptr<Task> task) {
    std::erase_if(m_tasks, [](const auto& old) { return old.expired(); });
    m_tasks.push_back(std::move(task));
}

void Scope::Cancel() {
    while (!m_tasks.empty()) {
        const std::shared_ptr<Task> task = m_tasks.back().lock();
        m_tasks.pop_back();
        if (task) task->Cancel();
    }
}

}  // namespace ham
