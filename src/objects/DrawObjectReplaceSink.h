#pragma once
// Stands in for stored objects that cannot be made while a document loads
// (classes this version does not know, and charts): each becomes a copy of the
// document's placeholder picture named after the class. The user is asked
// once per load whether such objects should rather be deleted; if so they are
// deleted when the load ends, through the host (the command stack).
#include "platform/kernel/IObjectSink.h"

#include <memory>
#include <map>
#include <string>
#include <vector>

class DrawObject;
class IPropSession;
class KendrelDoc;

// What the sink needs of the document and the user interface.
class IReplaceSinkHost {
public:
    virtual ~IReplaceSinkHost() = default;
    // A Yes/No question to the user; true for Yes.
    virtual bool AskYesNo(const std::wstring& question) = 0;
    // A new copy of the document's placeholder picture (owned by the caller).
    virtual std::unique_ptr<DrawObject> ClonePlaceholder() = 0;
    // Takes the objects out of the document as one undoable deletion.
    virtual void DeleteObjects(const std::vector<DrawObject*>& objects) = 0;
};

class DrawObjectReplaceSink : public IObjectSink {
public:
    DrawObjectReplaceSink(KendrelDoc* document, IReplaceSinkHost& host);
    DrawObjectReplaceSink(const DrawObjectReplaceSink&) = delete;
    DrawObjectReplaceSink& operator=(const DrawObjectReplaceSink&) = delete;
    // In delete mode, deletes the placeholders it made.
    ~DrawObjectReplaceSink() override;

    IPropHandler* Replace(IClassProperty* node) override;
    // Charts are always replaced.
    const char* GetClassName() const override { return "ChartObject"; }

    KendrelDoc* GetDocument() const { return m_document; }
    bool IsDeleteMode() const { return m_deleteMode; }
    // How many objects of each stored class were replaced.
    const std::map<std::string, int>& GetReplacedCounts() const { return m_counts; }

    // The sink of the load in progress, or null.
    static DrawObjectReplaceSink* Current();

private:
    KendrelDoc* m_document;
    IReplaceSinkHost& m_host;
    std::map<std::string, int> m_counts;
    bool m_deleteMode = false;
    std::vector<DrawObject*> m_toDelete; // not owned: they sit in the document
};

// Creates the sink of a document's load and makes it the current one (a
// previous one is released first), registered with the session for charts.
void RegisterDrawObjectReplaceSink(KendrelDoc* document, IPropSession* session, IReplaceSinkHost& host);
// Ends the current sink: reports what it did as a session warning, then
// destroys it. Does nothing when there is none.
void ReleaseDrawObjectReplaceSink(IPropSession* session);
