#pragma once
// The entries of the "Online Resources" menu, listed by the installation
// under "WebSites", and the application's start-up wizard choice.
#include <string>
#include <vector>

class OCRegistry;

struct OnlineResource {
    std::wstring key;       // the installation's key name of the entry
    std::wstring hint;      // the menu text
    std::wstring radioHint; // a second text
    std::wstring url;
    int webSpace = 0;
};

class OnlineResources {
public:
    static constexpr unsigned kFirstCommand = 34500;
    static constexpr unsigned kLastCommand = 34510;

    // Reads the entries in key order; none when the installation lists none.
    void Load(const OCRegistry& installation);
    const std::vector<OnlineResource>& GetEntries() const { return m_entries; }
    // The entry of a menu command, or null for an id without one.
    const OnlineResource* ForCommand(unsigned commandId) const;

    // "Use Startup Wizard" in the user's settings, on unless turned off.
    static bool GetUseStartupWizard(const OCRegistry* user);
    static void SetUseStartupWizard(OCRegistry* user, bool use);

private:
    std::vector<OnlineResource> m_entries;
};
