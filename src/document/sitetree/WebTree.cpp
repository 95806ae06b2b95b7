#include "document/sitetree/WebTree.h"

#include "document/core/PropertyBagHelpers.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeVisitor.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCTranslate.h"

#include <cwchar>
#include <random>

VT_IMPLEMENT_SERIAL(WebTree, Tree, VERSIONABLE_SCHEMA | 10)

namespace {
// Titles pass through the translation service with this category.
constexpr int kTitleCategory = 16;
} // namespace

uint64_t WebTree::NewUid()
{
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    uint64_t uid = 0;
    while (uid == 0) // 0 stands for "no node" in references
        uid = engine();
    return uid;
}

WebTree::WebTree() : m_uid(NewUid()) {}

bool WebTree::IsVisibleInNavigation() const
{
    for (const WebTree* node = GetParentNode(); node; node = node->GetParentNode())
        if (!node->m_inNavigation)
            return false;
    return true;
}

bool WebTree::IsShownInNavigation(KendrelDoc* document) const
{
    if (m_inNavigation)
        return true;
    WebSiteProperties* site = document ? WebSiteProperties::Of(*document) : nullptr;
    return site && site->GetHomePage() == this;
}

WebTree* WebTree::FindByUid(uint64_t uid)
{
    if (m_uid == uid)
        return this;
    for (WebTree* c = GetFirstChildNode(); c; c = c->GetNextSiblingNode())
        if (WebTree* found = c->FindByUid(uid))
            return found;
    return nullptr;
}

int WebTree::AcceptSiteVisitor(WebTreeVisitor&)
{
    return 0;
}

void WebTree::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    Tree::Serialize(ar);
    OCFF::Serialize(ar, m_title);
    OCTranslate::Translate(kTitleCategory, m_title);
    if (schema >= 1)
        OCFF::SerializeAsBool(ar, m_inNavigation);
    if (schema >= 2)
        OCFF::SerializeAsBool(ar, m_publishAfterMerge);
}

void WebTree::WriteUid(IClassProperty* bag, const wchar_t* key, uint64_t uid)
{
    wchar_t text[17];
    std::swprintf(text, 17, L"%016llx", static_cast<unsigned long long>(uid));
    bag->AddAttribute(key, CVariant(std::wstring(text)));
}

bool WebTree::ReadUid(IClassProperty* bag, const wchar_t* key, uint64_t& uid)
{
    std::wstring text;
    if (!PropReadString(bag, key, text) || text.empty() || text.size() > 16)
        return false;
    wchar_t* end = nullptr;
    const unsigned long long value = std::wcstoull(text.c_str(), &end, 16);
    if (end && *end)
        return false;
    uid = value;
    return true;
}

bool WebTree::GetProperties(IClassProperty* bag) const
{
    GetChildrenProperties(bag);
    WriteUid(bag, L"uid", m_uid);
    PropWriteString(bag, L"Title", m_title);
    PropWriteBool(bag, L"IsInNavigation", m_inNavigation, true);
    PropWriteBool(bag, L"PublishAfterMerge", m_publishAfterMerge, true);
    PropWriteBool(bag, L"SeparatorBefore", m_separatorBefore, false);
    PropWriteBool(bag, L"SeparatorAfter", m_separatorAfter, false);
    PropWriteString(bag, L"NavDescription", m_navDescription);
    return true;
}

bool WebTree::SetProperties(IClassProperty* bag)
{
    if (!LoadChildren(bag, nullptr))
        return false;
    ReadUid(bag, L"uid", m_uid);
    PropReadStringOrEmpty(bag, L"Title", m_title);
    OCTranslate::Translate(kTitleCategory, m_title);
    PropReadBool(bag, L"IsInNavigation", m_inNavigation, true);
    PropReadBool(bag, L"PublishAfterMerge", m_publishAfterMerge, true);
    PropReadBool(bag, L"SeparatorBefore", m_separatorBefore, false);
    PropReadBool(bag, L"SeparatorAfter", m_separatorAfter, false);
    PropReadStringOrEmpty(bag, L"NavDescription", m_navDescription);
    return true;
}

std::unique_ptr<HyperlinkTree> WebTree::MakeHyperlinkTree(KendrelDoc*) const
{
    auto node = std::make_unique<HyperlinkTree>();
    node->SetTitle(GetTitle());
    node->SetSeparatorBefore(m_separatorBefore);
    node->SetSeparatorAfter(m_separatorAfter);
    node->SetNavDescription(m_navDescription);
    return node;
}
