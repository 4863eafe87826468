#pragma once

#include <memory>
#include <vector>

namespace ham {

/// Work that goes on across frames: a routine or a tween.
class Task {
public:
    virtual ~Task() = default;
    virtual void Cancel() = 0;
};

/// The lifetime that a piece of work belongs to. Cancelling or destroying the scope ends all that
/// was begun in it, and nothing more of that work is called. A cancelled scope takes new work.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { Cancel(); }

    void Adopt(std::weak_ptr<Task> task);
    void Cancel();

private:
    std::vector<std::weak_ptr<Task>> m_tasks;
};

}  // namespace ham
