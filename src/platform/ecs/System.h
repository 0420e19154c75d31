#pragma once

namespace lobwick::platform::ecs {

class Engine;

// A unit of behaviour run once per engine update, in ascending priority (equal priorities in the
// order added). addToEngine is called when the system is added, before its first update; it is
// where a system takes its node lists. removeFromEngine is called when it is removed, and is where
// it drops what it made.
class System {
  public:
    virtual ~System() = default;

    virtual void addToEngine(Engine& /*engine*/) {}
    virtual void removeFromEngine(Engine& /*engine*/) {}
    virtual void update(double /*time*/) {}

    // The priority it was added with.
    int priority() const { return _priority; }

  private:
    friend class Engine;
    int _priority = 0;
};

}  // namespace lobwick::platform::ecs
