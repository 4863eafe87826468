#pragma once

#include <map>

#include "engine/core/App.h"

namespace ham {

struct RefTask;

struct TaskInfo {
    const RefTask* refTask = nullptr;
    bool isComplete = false;
};

/// The tasks that a shop item may ask for. The game neither loads their table nor calls Init(), so
/// there are none, and such an item never unlocks.
class TaskMgr : public Singleton<TaskMgr> {
public:
    void Init();

    const TaskInfo* GetTaskInfo(int taskId) const;

    /// Logs an error for an unknown task.
    bool TaskHasComplete(int taskId) const;

private:
    std::map<int, TaskInfo> m_tasks;
};

}  // namespace ham
