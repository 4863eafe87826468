/*
 * Joins each task of the table with its saved completion flag, stored under its ID, as in
 * "TaskComplete12" for task 12. The flags are read once in Init.
 */
#include "progression/daily/TaskMgr.h"

#include "base/LocalSave.h"
#include "framework/data/ProgressionRecords.h"

namespace ham {

void TaskMgr::Init() {
    for (const auto& [taskId, row] : RefTask::cacheMap()) {
        m_tasks[taskId] = {&row, LocalSave::GetBool(fmt::format("TaskComplete{}", taskId))};
    }
}

const TaskInfo* TaskMgr::GetTaskInfo(int taskId) const {
    const auto found = m_tasks.find(taskId);
    return found == m_tasks.end() ? nullptr : &found->second;
}

bool TaskMgr::TaskHasComplete(int taskId) const {
    const TaskInfo* task = GetTaskInfo(taskId);
    if (!task) Log::Error("taskinfo is null:{}", taskId);
    // An unknown task counts as not complete.
    return task && task->isComplete;
}

}  // namespace ham
