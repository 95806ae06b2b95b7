#include "web/export/ids/HtmlIds.h"

#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "web/export/ids/ObjectIdVisitor.h"

#include <algorithm>
#include <cwchar>

namespace {

// The highest leading number of the ids of objects of that prefix's kind,
// cut into tokens at the prefix's characters.
int ScanCounter(KendrelDoc* document, const std::wstring& prefix)
{
    ObjectIdVisitor collect;
    collect.VisitDocument(document);
    long long highest = 0;
    for (DrawObject* object : collect.GetObjects()) {
        if (object->GetHtmlIdPrefix() != prefix)
            continue;
        const std::wstring& id = object->GetObjectID();
        const size_t start = id.find_first_not_of(prefix);
        if (start == std::wstring::npos)
            continue;
        long long value = 0;
        for (size_t i = start; i < id.size() && id[i] >= L'0' && id[i] <= L'9' && value < 1000000000; ++i)
            value = value * 10 + (id[i] - L'0');
        highest = std::max(highest, value);
    }
    return static_cast<int>(highest + 1);
}

} // namespace

std::wstring MakeUniqueHtmlId(KendrelDoc* document, const DrawObject* object)
{
    return document->GetHtmlIdRegistry().MakeUniqueName(object->GetHtmlIdPrefix());
}

std::wstring MakeScannedHtmlId(KendrelDoc* document, const DrawObject* object)
{
    const std::wstring prefix = object->GetHtmlIdPrefix();
    HtmlIdRegistry& registry = document->GetHtmlIdRegistry();
    if (!registry.HasPrefix(prefix))
        registry.FindOrAddPrefix(prefix, ScanCounter(document, prefix));
    return registry.MakeUniqueName(prefix);
}

void AssignNewHtmlId(KendrelDoc* document, DrawObject* object)
{
    object->SetObjectID(MakeUniqueHtmlId(document, object));
}

void ResetObjectHtmlId(KendrelDoc* document, DrawObject* object, bool)
{
    object->SetObjectID(MakeUniqueHtmlId(document, object));
}

void AssignMissingHtmlIds(KendrelDoc* document)
{
    ObjectIdVisitor collect;
    collect.VisitDocument(document);
    for (DrawObject* object : collect.GetObjects()) {
        if (object->GetObjectID().empty())
            AssignNewHtmlId(document, object);
    }
}
