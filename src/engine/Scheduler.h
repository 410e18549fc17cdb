#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace hangars {

// Runs the routines and delayed calls of all components, in the order they were started. The engine owns it;
// game code reaches it through Component.
class Scheduler {
public:
    void Start(Component& owner, Routine routine, std::string_view name);
    void Call(Component& owner, std::string_view name, float seconds, std::function<void()> call);

    enum class Kind { Routine, Call };
    // Without a name, all of the owner's.
    void Stop(Kind kind, const Component& owner, std::string_view name = {});
    bool Has(Kind kind, const Component& owner, std::string_view name) const;
    // One line for each routine and delayed call that is still to run, saying whose it is and what it is
    // named.
    std::vector<std::string> Pending() const;
    // Ends the routines of every object that is off or about to be destroyed.
    void StopOrphans();

    void RunDue();
    // Frees what has ended. Never called from inside a routine, so one that stops itself runs safely up to
    // its next wait.
    void Sweep();

private:
    struct Task {
        Kind kind;
        Ref<Component> owner;
        std::string name;
        Routine routine{nullptr};
        std::function<void()> call;
        double dueTime = 0;
        bool ignoresTimeScale = false;
        std::int64_t waitingSinceFrame = 0;
        bool isOver = false;

        bool Matches(Kind wanted, const Component& of, std::string_view named) const;
        void WaitFor(Wait wait);
        void Resume();
    };

    static bool CanRunRoutines(const Component* owner);

    std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace hangars
