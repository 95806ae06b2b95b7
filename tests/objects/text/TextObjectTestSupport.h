#pragma once
// Registration, record round trips and small fixtures for the tests of the
// text-holding page objects.
#include "objects/DrawObject.h"
#include "platform/story/CRoot.h"

#include <memory>
#include <string>

class CObject;
class Frame;
class OCClassPropertySession;

void RegisterTextObjectTestClasses();

// The object's archive with its class tag, and back.
std::string ArchiveBytes(const CObject& object);
std::unique_ptr<CObject> ReadArchivedObject(const std::string& bytes);
std::unique_ptr<DrawObject> ArchiveRoundTrip(const DrawObject& object);
// The object's named properties read into a new object of its class; null
// when the read fails.
// The XML of the session's "Main" fork.
std::string MainForkXml(OCClassPropertySession& session);
// The object under "Object" in the XML of a session's "Main" fork.
std::string PropertyXml(const DrawObject& object, bool saveDefaults = false);
std::unique_ptr<DrawObject> PropertyRoundTrip(const DrawObject& object, bool saveDefaults = false);

// With VT_WRITE_SEEDS set in the environment, the object's record and
// properties become seeds of the object fuzzers, named "<prefix>_<what>".
void WriteSeedsIfAsked(const std::string& prefix, const std::string& what, const DrawObject& object);
// Every cut-short copy of the record is refused, leaving no story behind in
// the root, and every copy with a byte flipped reads or is refused (with
// `flipsLeaveNoStory`, leaving none behind either).
void ExpectDamagedRecordsRefused(const std::string& bytes, const Story::CRoot& root, bool flipsLeaveNoStory);

// A story root of the program's factory in document units, open as the
// root new and loaded stories go into while the fixture lives.
struct TestStoryRoot {
    TestStoryRoot();
    ~TestStoryRoot();
    std::unique_ptr<Story::CRoot> root;
    struct Scope;
    std::unique_ptr<Scope> scope;
};

// A frame over the rectangle with the text in a story of its own.
std::unique_ptr<Frame> MakeFrame(const CRect& rect, const std::wstring& text, int columns = 1);
// Words to fill columns with.
std::wstring Filler(int words);
