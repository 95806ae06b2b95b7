#pragma once
// A site tree as text: titles in depth-first order, children in brackets.
#include "document/sitetree/WebTree.h"

#include <string>

namespace vt::test {

inline std::wstring SiteOutline(const WebTree* first)
{
    std::wstring text;
    for (const WebTree* n = first; n; n = n->GetNextSiblingNode()) {
        if (!text.empty())
            text += L" ";
        text += n->GetTitle();
        if (n->GetFirstChildNode())
            text += L"(" + SiteOutline(n->GetFirstChildNode()) + L")";
    }
    return text;
}

} // namespace vt::test
