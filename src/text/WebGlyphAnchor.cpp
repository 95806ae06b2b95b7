#include "text/WebGlyphAnchor.h"

#include "platform/common/props/IClassProperty.h"

namespace {

const wchar_t kInfoKey[] = L"AnchorInfo";
const wchar_t kInNavKey[] = L"IncludeAnchorInNav";
const wchar_t kTitleKey[] = L"AnchorTitle";

} // namespace

bool WebGlyphAnchor::WriteProperties(IClassProperty* node) const
{
    CGlyphAnchor::WriteProperties(node);
    IClassProperty* info = node->AddProperty(kInfoKey);
    info->AddAttribute(kInNavKey, CVariant(int32_t(m_info.GetIncludeInNav())));
    info->AddAttribute(kTitleKey, CVariant(m_info.GetTitle()));
    return true;
}

bool WebGlyphAnchor::ReadProperties(IClassProperty* node)
{
    CGlyphAnchor::ReadProperties(node);
    IClassProperty* from = node->GetChild(kInfoKey);
    if (!from)
        from = node;
    m_info.SetIncludeInNav(from->GetAttributeInt(kInNavKey) != 0);
    m_info.SetTitle(from->GetAttributeStr(kTitleKey));
    return true;
}
