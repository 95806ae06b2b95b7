#pragma once
// The one store of calendar events of the program: the public holidays of
// the installation (read once, never written) and the user's personal
// events (kept in the user's settings from one run to the next). Calendars
// ask it which events fall on a date for a region; the events dialog edits
// the personal events with a snapshot that keeps or discards a visit's
// changes.
#include "platform/classlib/CObject.h"
#include "tables/CalendarEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class OCRegistry;

class CalendarEventManager : public CObject {
public:
    static constexpr int kSchema = 1;
    static constexpr int kDefaultCountryCode = 2057;

    // Reads the holidays from `installation` (key "Default Events") and the
    // personal events from `user` ("Calendars"/"UserEvents"); either may be
    // null. Neither is owned.
    CalendarEventManager(OCRegistry* installation, OCRegistry* user);
    // Saves the personal events.
    ~CalendarEventManager() override;
    CalendarEventManager(const CalendarEventManager&) = delete;
    CalendarEventManager& operator=(const CalendarEventManager&) = delete;

    bool IsModified() const { return m_modified; }
    int GetCountryCodeCount() const { return int(m_countryCodes.size()); }
    // 0 outside the list.
    unsigned GetCountryCode(int index) const;
    bool HasCountryCode(unsigned code) const;
    static unsigned GetDefaultCountryCode() { return kDefaultCountryCode; }
    // The region code of the user's locale (LC_ALL, LC_MESSAGES, LANG, as
    // "en_GB"); 0 when it names none the program knows.
    static unsigned GetUserDefaultCountryCode();
    // The name a region is shown under; a code whose sublanguage is not
    // known gives its language's name with " (Unknown)"; empty when even
    // the language is not known.
    static std::wstring GetLanguageName(unsigned code);

    // Takes the event unless a personal event of the same text already
    // occurs on its date (false: the caller keeps it).
    bool AddEvent(std::unique_ptr<CalendarEvent>& event);
    // The replacement takes the old event's place (the end when the old one
    // is not there); the old event is handed back.
    std::unique_ptr<CalendarEvent> ReplaceEvent(const CalendarEvent* old, std::unique_ptr<CalendarEvent> replacement);
    // Removes every entry of the event; it is handed back (null when absent).
    std::unique_ptr<CalendarEvent> RemoveEvent(const CalendarEvent* event);
    std::vector<CalendarEvent*> GetUserEvents() const;
    const std::vector<std::unique_ptr<CalendarEvent>>& GetDefaultEvents() const { return m_defaultEvents; }
    // Appends the events of the list that occur on the day for the region.
    void SelectUserEvents(int day, unsigned region, std::vector<CalendarEvent*>& out) const;
    void SelectDefaultEvents(int day, unsigned region, std::vector<CalendarEvent*>& out) const;
    void SelectDefaultEventsForRegion(unsigned region, std::vector<CalendarEvent*>& out) const;
    // Offers each event to AddEvent; the ones refused are dropped.
    void ImportEvents(std::vector<std::unique_ptr<CalendarEvent>> events);

    bool TakeSnapshot();
    bool RestoreSnapshot();
    void ReloadUserEvents();
    void LoadUserEvents();
    void SaveUserEvents();
    // The holidays of the "Default Events" entries of the tree.
    void ReadDefaultEvents(const OCRegistry& installation);

    // Count, then the personal events (all in snapshot mode, else those not
    // from a document). Reading appends to the personal events.
    void Serialize(CArchive& ar) override;

private:
    bool IsWritten(const CalendarEvent& event) const
    {
        return m_snapshotMode || event.GetSource() != CalendarEvent::kDocument;
    }
    std::string ArchivedEvents();
    bool ReadEvents(const std::string& bytes);

    std::vector<std::unique_ptr<CalendarEvent>> m_defaultEvents;
    std::vector<std::unique_ptr<CalendarEvent>> m_userEvents;
    std::vector<unsigned> m_countryCodes;
    std::optional<std::string> m_snapshot;
    bool m_snapshotMode = false;
    bool m_modified = false;
    OCRegistry* m_user;
};

// The program's manager, made on first use from the program's settings.
CalendarEventManager& GetCalendarEventManager();
