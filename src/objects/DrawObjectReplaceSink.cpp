#include "objects/DrawObjectReplaceSink.h"

#include "objects/DrawObject.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/IPropSession.h"

#include <memory>

namespace {

struct Holder {
    std::unique_ptr<DrawObjectReplaceSink> sink;
    IPropSession* session = nullptr;
};

// One load at a time, on the thread that owns the documents.
Holder& TheHolder()
{
    static Holder holder;
    return holder;
}

} // namespace

DrawObjectReplaceSink::DrawObjectReplaceSink(KendrelDoc* document, IReplaceSinkHost& host)
    : m_document(document), m_host(host)
{
}

DrawObjectReplaceSink::~DrawObjectReplaceSink()
{
    if (m_deleteMode && !m_toDelete.empty())
        m_host.DeleteObjects(m_toDelete);
}

DrawObjectReplaceSink* DrawObjectReplaceSink::Current()
{
    return TheHolder().sink.get();
}

IPropHandler* DrawObjectReplaceSink::Replace(IClassProperty* node)
{
    if (!node)
        return nullptr;
    if (m_counts.empty()) {
        m_deleteMode = m_host.AskYesNo(OCResString::TextOr(6081, L"This document contains unsupported or unrecognised objects. "
                                                  L"Would you like to delete them?\n\nIf you opt not to delete "
                                                  L"the objects they will be replaced with placeholders."));
    }
    std::unique_ptr<DrawObject> placeholder = m_host.ClonePlaceholder();
    if (!placeholder)
        return nullptr;
    // Only the keys every object has: the stored class's own keys and its
    // children mean nothing to a picture.
    placeholder->DrawObject::SetProperties(node, true);
    const std::string className = node->GetClassName();
    const int number = ++m_counts[className];
    placeholder->SetObjectName(OCFormatString(OCResString::TextOr(5183, L"Replaced %s %d"), className, number));
    if (m_deleteMode)
        m_toDelete.push_back(placeholder.get());
    return placeholder.release();
}

void RegisterDrawObjectReplaceSink(KendrelDoc* document, IPropSession* session, IReplaceSinkHost& host)
{
    Holder& h = TheHolder();
    if (h.sink)
        ReleaseDrawObjectReplaceSink(h.session);
    h.sink = std::make_unique<DrawObjectReplaceSink>(document, host);
    h.session = session;
    if (session)
        session->RegisterReplaceObjectSink(h.sink.get());
}

void ReleaseDrawObjectReplaceSink(IPropSession* session)
{
    Holder& h = TheHolder();
    if (!h.sink)
        return;
    if (h.session)
        h.session->UnregisterReplaceObjectSink(h.sink.get());
    if (session && !h.sink->GetReplacedCounts().empty()) {
        session->AddWarning(h.sink->IsDeleteMode()
                                ? OCResString::TextOr(6082, L"Unsupported objects (possibly from a later version) have been removed")
                                : OCResString::TextOr(6083, L"Unsupported objects (possibly from a later version) have been "
                                             L"replaced with placeholders"));
    }
    // Clear the holder before the sink's deletions run, so that nothing they
    // trigger finds a sink that is going.
    std::unique_ptr<DrawObjectReplaceSink> sink = std::move(h.sink);
    h.session = nullptr;
    sink.reset();
}
