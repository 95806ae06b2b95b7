#include "objects/web/ReplaceWebObjectSink.h"

#include "objects/DrawObject.h"
#include "objects/web/OldWebObjectSinks.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"

IPropHandler* ReplaceWebObjectSink::Replace(IClassProperty* node)
{
    if (!node)
        return nullptr;
    std::unique_ptr<DrawObject> placeholder = m_owner.MakePlaceholder();
    if (!placeholder)
        return nullptr;
    // Only the keys every object has: where it stood and how big it was.
    placeholder->DrawObject::SetProperties(node, true);
    std::wstring format;
    if (!OCResString::Lookup(5183, format))
        format = L"Replaced %s %d";
    placeholder->SetObjectName(OCFormatString(format, m_description, m_owner.NextNumber(m_className)));
    m_owner.AddFlags(OldWebObjectSinks::kPlaceholderMade);
    return placeholder.release();
}
