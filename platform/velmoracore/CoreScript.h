#ifndef CORESCRIPT_H
#define CORESCRIPT_H

#include <functional>
#include <vector>

// A sequence of steps the core's worker runs one after the other, each after
// its own delay. Operations of the simulated core (enumeration, restore,
// download...) are built as scripts so that several can advance at once on
// one worker thread and a stop simply drops the remaining steps.
class CoreScript
{
public:
    using Action = std::function<void()>;

    struct Step
    {
        int nDelayMs = 0;   // unpaced; the worker scales it by its pace
        Action action;
    };

    // Appends a step that runs nDelayMs after the previous one.
    CoreScript& Then(int nDelayMs, Action action);

    bool IsEmpty() const;
    int StepCount() const;
    const Step& StepAt(int nIndex) const;

private:
    std::vector<Step> m_steps;
};

#endif // CORESCRIPT_H
