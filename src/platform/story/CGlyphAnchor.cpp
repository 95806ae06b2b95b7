#include "platform/story/CGlyphAnchor.h"

#include "platform/common/props/IClassProperty.h"
#include "platform/story/CLayout.h"

namespace Story {

std::wstring CGlyphAnchor::Expand() const
{
    const CLayout* layout = GetExpandingLayout();
    return layout && layout->IsShowFieldDescription() ? L"[" + m_name + L"]" : std::wstring();
}

bool CGlyphAnchor::WriteProperties(IClassProperty* node) const
{
    node->AddAttribute(L"Name", CVariant(m_name));
    return true;
}

bool CGlyphAnchor::ReadProperties(IClassProperty* node)
{
    m_name = node->GetAttributeStr(L"Name");
    return true;
}

} // namespace Story
