#include "web/objects/navtree/HyperlinkTree.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "web/site/actions/WebActionList.h"

#include <vector>

VT_IMPLEMENT_SERIAL(HyperlinkTree, Hyperlink, VERSIONABLE_SCHEMA | 10)

namespace {
const wchar_t* const kSiblingTag = L"Sibling";
const wchar_t* const kActionsTag = L"WebActionList";
// Menus are a few levels deep; a damaged record must not exhaust the stack.
constexpr int kMaxDepth = 64;

void CollectNavElements(const HyperlinkTree* item, bool (&found)[6])
{
    for (; item; item = item->GetNextSibling()) {
        if (item->GetType() == Hyperlink::kNavElement) {
            const int32_t action = item->GetNavAction();
            if (action >= 0 && action < 6)
                found[action] = true;
        }
        CollectNavElements(item->GetFirstChild(), found);
    }
}
} // namespace

HyperlinkTree::HyperlinkTree() = default;

HyperlinkTree::~HyperlinkTree()
{
    // A site of hundreds of pages makes long sibling lists: free them in a
    // loop rather than one nested destructor call per sibling.
    std::unique_ptr<HyperlinkTree> next = std::move(m_nextSibling);
    while (next)
        next = std::move(next->m_nextSibling);
}

HyperlinkTree* HyperlinkTree::GetLastSibling()
{
    HyperlinkTree* last = this;
    while (last->m_nextSibling)
        last = last->m_nextSibling.get();
    return last;
}

void HyperlinkTree::AppendChild(std::unique_ptr<HyperlinkTree> node)
{
    if (!node)
        return;
    if (m_firstChild) {
        m_firstChild->InsertAsLastSibling(std::move(node));
        return;
    }
    node->m_parent = this;
    node->m_prevSibling = nullptr;
    m_firstChild = std::move(node);
}

void HyperlinkTree::InsertAsLastSibling(std::unique_ptr<HyperlinkTree> node)
{
    if (node)
        LinkAfter(GetLastSibling(), std::move(node));
}

HyperlinkTree* HyperlinkTree::LinkAfter(HyperlinkTree* last, std::unique_ptr<HyperlinkTree> node)
{
    node->m_parent = last->m_parent;
    node->m_prevSibling = last;
    last->m_nextSibling = std::move(node);
    return last->m_nextSibling.get();
}

std::unique_ptr<HyperlinkTree> HyperlinkTree::Unlink()
{
    std::unique_ptr<HyperlinkTree> self;
    std::unique_ptr<HyperlinkTree>* holder = nullptr;
    if (m_prevSibling)
        holder = &m_prevSibling->m_nextSibling;
    else if (m_parent)
        holder = &m_parent->m_firstChild;
    if (!holder)
        return nullptr; // a free first node: the caller already holds it
    self = std::move(*holder);
    *holder = std::move(m_nextSibling);
    if (*holder)
        (*holder)->m_prevSibling = m_prevSibling;
    m_parent = nullptr;
    m_prevSibling = nullptr;
    return self;
}

void HyperlinkTree::AddTopLevel(std::unique_ptr<HyperlinkTree>& first, std::unique_ptr<HyperlinkTree> node)
{
    if (!node)
        return;
    if (!first)
        first = std::move(node);
    else
        first->InsertAsLastSibling(std::move(node));
}

void HyperlinkTree::PrependTopLevel(std::unique_ptr<HyperlinkTree>& first, std::unique_ptr<HyperlinkTree> node)
{
    if (!node)
        return;
    if (first) {
        HyperlinkTree* last = node->GetLastSibling();
        first->m_prevSibling = last;
        last->m_nextSibling = std::move(first);
    }
    first = std::move(node);
}

void HyperlinkTree::CopyAttributes(const HyperlinkTree& from)
{
    Hyperlink::operator=(from);
    m_separatorBefore = from.m_separatorBefore;
    m_separatorAfter = from.m_separatorAfter;
    m_navDescription = from.m_navDescription;
    m_enabled = from.m_enabled;
    m_offSite = from.m_offSite;
    m_generated = from.m_generated;
    m_actions = from.m_actions ? from.m_actions->Clone() : nullptr;
}

std::unique_ptr<HyperlinkTree> HyperlinkTree::CloneNode() const
{
    auto copy = std::make_unique<HyperlinkTree>();
    copy->CopyAttributes(*this);
    for (const HyperlinkTree* child = m_firstChild.get(); child; child = child->m_nextSibling.get())
        copy->AppendChild(child->CloneNode());
    return copy;
}

std::unique_ptr<HyperlinkTree> HyperlinkTree::CloneTree() const
{
    if (!m_parent && !m_prevSibling)
        return CloneWithSiblings();
    return CloneNode();
}

std::unique_ptr<HyperlinkTree> HyperlinkTree::CloneWithSiblings() const
{
    std::unique_ptr<HyperlinkTree> first = CloneNode();
    for (const HyperlinkTree* s = m_nextSibling.get(); s; s = s->m_nextSibling.get())
        first->InsertAsLastSibling(s->CloneNode());
    return first;
}

bool HyperlinkTree::IsSameTree(const HyperlinkTree& other) const
{
    const HyperlinkTree* a = this;
    const HyperlinkTree* b = &other;
    for (; a && b; a = a->m_nextSibling.get(), b = b->m_nextSibling.get()) {
        if (!a->IsEqual(*b) || a->m_separatorBefore != b->m_separatorBefore ||
            a->m_separatorAfter != b->m_separatorAfter || a->m_navDescription != b->m_navDescription)
            return false;
        if (!a->m_actions != !b->m_actions || (a->m_actions && !a->m_actions->IsEqual(*b->m_actions)))
            return false;
        if (!a->m_firstChild != !b->m_firstChild ||
            (a->m_firstChild && !a->m_firstChild->IsSameTree(*b->m_firstChild)))
            return false;
    }
    return !a && !b;
}

void HyperlinkTree::SetLink(const Hyperlink* link)
{
    if (link)
        Hyperlink::operator=(*link);
    else
        Clear();
}

WebActionList* HyperlinkTree::GetWebActionList(bool create)
{
    if (!m_actions && create)
        m_actions = std::make_unique<WebActionList>();
    return m_actions.get();
}

std::unique_ptr<WebActionList> HyperlinkTree::SetWebActionList(std::unique_ptr<WebActionList> list, bool deleteOld)
{
    std::unique_ptr<WebActionList> old = std::move(m_actions);
    m_actions = std::move(list);
    if (deleteOld)
        old.reset();
    return old;
}

void HyperlinkTree::FindNavElements(bool* up, bool* down, bool* left, bool* right, bool* previous, bool* home) const
{
    bool found[6] = {};
    // This node and its descendants, then its following siblings.
    bool* outputs[6] = {up, down, left, right, previous, home};
    CollectNavElements(this, found);
    for (int i = 0; i < 6; ++i)
        if (outputs[i])
            *outputs[i] = found[i];
}

void HyperlinkTree::ReadArchivedNode(CArchive& ar, int depth)
{
    if (depth > kMaxDepth)
        throw CArchiveException(CArchiveException::genericException);
    Hyperlink::Serialize(ar);
    int32_t children = 0;
    OCFF::Serialize(ar, children);
    if (children < 0)
        throw CArchiveException(CArchiveException::genericException);
    HyperlinkTree* last = m_firstChild ? m_firstChild->GetLastSibling() : nullptr;
    for (int32_t i = 0; i < children; ++i) {
        auto child = std::make_unique<HyperlinkTree>();
        child->ReadArchivedNode(ar, depth + 1);
        last = last ? LinkAfter(last, std::move(child)) : (AppendChild(std::move(child)), m_firstChild.get());
    }
}

void HyperlinkTree::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        throw CArchiveException(CArchiveException::writeOnly);
    int32_t count = 0;
    OCFF::Serialize(ar, count);
    if (count < 0)
        throw CArchiveException(CArchiveException::genericException);
    m_firstChild.reset();
    m_nextSibling.reset();
    if (count == 0)
        return;
    ReadArchivedNode(ar, 0);
    HyperlinkTree* last = this;
    for (int32_t i = 1; i < count; ++i) {
        auto next = std::make_unique<HyperlinkTree>();
        next->ReadArchivedNode(ar, 0);
        last = LinkAfter(last, std::move(next));
    }
}

void HyperlinkTree::WriteNode(IClassProperty* node) const
{
    Hyperlink::GetProperties(node);
    PropWriteBool(node, L"SeparatorBefore", m_separatorBefore, false);
    PropWriteBool(node, L"SeparatorAfter", m_separatorAfter, false);
    PropWriteString(node, L"NavDescription", m_navDescription);
    if (m_actions)
        PutChildProperties(node, kActionsTag, *m_actions);
    for (const HyperlinkTree* child = m_firstChild.get(); child; child = child->m_nextSibling.get())
        child->WriteNode(node->AddProperty(IClassProperty::ITEM_TAG));
}

bool HyperlinkTree::ReadNode(IClassProperty* node, int depth)
{
    Hyperlink::SetProperties(node);
    PropReadBool(node, L"SeparatorBefore", m_separatorBefore, false);
    PropReadBool(node, L"SeparatorAfter", m_separatorAfter, false);
    PropReadStringOrEmpty(node, L"NavDescription", m_navDescription);
    if (IClassProperty* actions = node->GetChild(kActionsTag))
        GetWebActionList(true)->SetProperties(actions);
    else
        m_actions.reset();
    m_firstChild.reset();
    std::vector<IClassProperty*> items = node->GetChildren(IClassProperty::ITEM_TAG);
    if (depth >= kMaxDepth)
        return items.empty(); // deeper entries are left out
    bool all = true;
    HyperlinkTree* last = nullptr;
    for (IClassProperty* item : items) {
        auto child = std::make_unique<HyperlinkTree>();
        all = child->ReadNode(item, depth + 1) && all;
        last = last ? LinkAfter(last, std::move(child)) : (AppendChild(std::move(child)), m_firstChild.get());
    }
    return all;
}

bool HyperlinkTree::GetProperties(IClassProperty* node) const
{
    WriteNode(node);
    for (const HyperlinkTree* s = m_nextSibling.get(); s; s = s->m_nextSibling.get())
        s->WriteNode(node->AddProperty(kSiblingTag));
    return true;
}

bool HyperlinkTree::SetProperties(IClassProperty* node)
{
    bool all = ReadNode(node, 0);
    m_nextSibling.reset();
    HyperlinkTree* last = this;
    for (IClassProperty* sibling : node->GetChildren(kSiblingTag)) {
        auto next = std::make_unique<HyperlinkTree>();
        all = next->ReadNode(sibling, 0) && all;
        last = LinkAfter(last, std::move(next));
    }
    return all;
}
