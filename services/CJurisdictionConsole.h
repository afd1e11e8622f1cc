#pragma once

namespace CONSOLE {

// Privileges of the module's own process.
class CJurisdictionConsole
{
public:
    virtual ~CJurisdictionConsole() = default;

    // Linux has no debug privilege to switch on: ending a process of the
    // same user needs none, so this changes nothing and answers false.
    virtual bool EnableDebugPrivilege();
};

} // namespace CONSOLE
