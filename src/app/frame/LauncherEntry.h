#pragma once
// Tells the desktop's task bar or dock the progress of the program's
// window, through the session bus's launcher-entry signal that docks and
// panels listen to. Without a session bus nothing is sent.
#include <string>

typedef struct _GDBusConnection GDBusConnection;

class LauncherEntry {
public:
    // The program's desktop entry, as "veltora.desktop".
    explicit LauncherEntry(std::string desktopId);
    // What was sent reaches the bus before the connection is let go.
    ~LauncherEntry();
    LauncherEntry(const LauncherEntry&) = delete;
    LauncherEntry& operator=(const LauncherEntry&) = delete;

    // The signal's address: "application://" and the desktop entry.
    const std::string& GetAppUri() const { return m_appUri; }
    // Sends the progress (0 to 1) and whether it is shown; false when no
    // session bus took the signal. The signal leaves from the bus's own
    // thread: a slow bus never holds the caller up.
    bool Update(double fraction, bool visible) const;

    // The user's session has a bus to send to.
    static bool HasSessionBus();

    static constexpr const char* kInterface = "com.canonical.Unity.LauncherEntry";
    static constexpr const char* kMember = "Update";
    static constexpr const char* kObjectPath = "/com/veltora/LauncherEntry";

private:
    std::string m_appUri;
    // The session bus, taken on the first update and kept.
    mutable GDBusConnection* m_bus = nullptr;
};
