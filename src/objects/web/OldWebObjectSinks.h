#pragma once
// The document's set of replacement hooks for the web objects of older
// documents (marquees, applets, rollovers, sound and video objects, animated
// GIFs). Only the kinds this version cannot make are replaced; the rest load
// as themselves, so that an ordinary save and load keeps them. The user is
// asked once per load whether the placeholders should rather be deleted.
#include "objects/DrawObjectReplaceSink.h"
#include "objects/web/ReplaceWebObjectSink.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class DrawObject;
class IPropSession;

class OldWebObjectSinks {
public:
    // Flags answered by Finish.
    enum Flags : int { kConverted = 1, kPlaceholderMade = 2 };

    explicit OldWebObjectSinks(IReplaceSinkHost& host);
    OldWebObjectSinks(const OldWebObjectSinks&) = delete;
    OldWebObjectSinks& operator=(const OldWebObjectSinks&) = delete;
    ~OldWebObjectSinks();

    const std::vector<std::unique_ptr<ReplaceWebObjectSink>>& GetSinks() const { return m_sinks; }

    // Hooks the sinks of the kinds this version cannot make into a load's
    // session; Unregister takes them out again.
    void Register(IPropSession* session);
    void Unregister(IPropSession* session);

    // Before a load reads anything.
    void ResetCounters() { m_counters.clear(); }
    // After a load: deletes the placeholders when the user chose so, then
    // answers the flags of the load and clears them; `deleted` tells whether
    // the placeholders went.
    int Finish(bool* deleted = nullptr);
    // The line the load reports for Finish's answer; empty when nothing
    // was replaced.
    static std::wstring GetLoadMessage(int flags, bool deleted);

    // A copy of the placeholder picture (owned by the caller); the first of
    // a load asks the question.
    std::unique_ptr<DrawObject> MakePlaceholder();
    // 1 for the first object of a class in this load, then 2, 3...
    int NextNumber(const std::string& className);
    void AddFlags(int flags) { m_flags |= flags; }
    bool WillDelete() const { return m_deleting; }

private:
    IReplaceSinkHost& m_host;
    std::vector<std::unique_ptr<ReplaceWebObjectSink>> m_sinks;
    std::map<std::string, int> m_counters;
    int m_flags = 0;
    bool m_asked = false;
    bool m_deleting = false;
    std::vector<DrawObject*> m_toDelete; // in the document, not owned
};
