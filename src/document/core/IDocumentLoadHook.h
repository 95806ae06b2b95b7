#pragma once
// Work that libraries above the document do around every load of a
// document's property bag: they register the hook once at start-up, and each
// load calls BeginLoad before anything is read and EndLoad afterwards (with
// completed false when the load failed, so that nothing is changed then).
#include <vector>

class IClassProperty;
class IPropSession;
class KendrelDoc;

class IDocumentLoadHook {
public:
    virtual ~IDocumentLoadHook() = default;
    virtual void BeginLoad(KendrelDoc& document, IPropSession& session) = 0;
    virtual void EndLoad(KendrelDoc& document, IPropSession& session, bool completed) = 0;
    // Records of the libraries above that live in the document bag: written
    // with the document's own keys, and read after them (inside the load,
    // so a throw there fails it).
    virtual void WriteBagRecords(const KendrelDoc& document, IClassProperty* bag) {}
    virtual void ReadBagRecords(KendrelDoc& document, IClassProperty* bag) {}
};

// Not owned; a hook stays until the process ends. Adding one twice does nothing.
void AddDocumentLoadHook(IDocumentLoadHook* hook);
const std::vector<IDocumentLoadHook*>& GetDocumentLoadHooks();
