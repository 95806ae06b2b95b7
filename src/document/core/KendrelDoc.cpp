#include "document/core/KendrelDoc.h"

#include "document/core/IHintHandler.h"

#include <algorithm>
#include <cwctype>

VT_IMPLEMENT_DYNAMIC(KendrelDoc, CObject)

KendrelDoc::~KendrelDoc() = default;

void KendrelDoc::AddHintHandler(IHintHandler* handler)
{
    if (handler && std::find(m_hintHandlers.begin(), m_hintHandlers.end(), handler) == m_hintHandlers.end())
        m_hintHandlers.push_back(handler);
}

void KendrelDoc::RemoveHintHandler(IHintHandler* handler)
{
    m_hintHandlers.erase(std::remove(m_hintHandlers.begin(), m_hintHandlers.end(), handler), m_hintHandlers.end());
}

void KendrelDoc::OnHint(int hint, CObject* object, IHintHandler* sender)
{
    // A handler may remove itself while handling: walk a copy.
    const std::vector<IHintHandler*> handlers = m_hintHandlers;
    for (IHintHandler* h : handlers)
        if (h != sender)
            h->OnUpdateHint(hint, object);
}

void KendrelDoc::AddTreeRoot(CObject* root)
{
    if (root && std::find(m_roots.begin(), m_roots.end(), root) == m_roots.end())
        m_roots.push_back(root);
}

void KendrelDoc::RemoveTreeRoot(CObject* root)
{
    m_roots.erase(std::remove(m_roots.begin(), m_roots.end(), root), m_roots.end());
}

int KendrelDoc::GetNextNameNumber(const std::wstring& baseName)
{
    return ++m_nameCounters[baseName];
}

std::wstring KendrelDoc::AssignNewHtmlId(const std::wstring& prefix)
{
    unsigned& next = m_nextIdNumber[prefix];
    for (;;) {
        if (next == 0)
            next = 1;
        std::wstring id = prefix + std::to_wstring(next++);
        if (m_htmlIds.insert(id).second)
            return id;
    }
}

void KendrelDoc::RegisterHtmlId(const std::wstring& id)
{
    if (id.empty())
        return;
    m_htmlIds.insert(id);
    // Split a trailing number off; ids like "obj_12" raise the counter of "obj_".
    size_t digits = id.size();
    while (digits > 0 && std::iswdigit(id[digits - 1]))
        --digits;
    if (digits == id.size() || id.size() - digits > 9)
        return;
    const unsigned number = static_cast<unsigned>(std::stoul(id.substr(digits)));
    unsigned& next = m_nextIdNumber[id.substr(0, digits)];
    if (next <= number)
        next = number + 1;
}
