/*
 * Stores steps in the order they are added, for reading by index.
 */
#include "CoreScript.h"

#include <utility>

CoreScript& CoreScript::Then(int nDelayMs, Action action)
{
    m_steps.push_back(Step{nDelayMs < 0 ? 0 : nDelayMs, std::move(action)});
    return *this;
}

bool CoreScript::IsEmpty() const
{
    return m_steps.empty();
}

int CoreScript::StepCount() const
{
    return static_cast<int>(m_steps.size());
}

const CoreScript::Step& CoreScript::StepAt(int nIndex) const
{
    // A negative index becomes a huge size_t, so at() throws for it too.
    return m_steps.at(static_cast<size_t>(nIndex));
}
