#pragma once
// Custom navigation trees the user saved in the site under names, to load
// into another navigation bar later. Kept by the document as
// "HyperlinkTreeStore".
#include "document/core/NamedSetStore.h"
#include "web/objects/navtree/HyperlinkTree.h"

class HyperlinkTreeStoreEntry : public NamedSetEntry<HyperlinkTree> {
    VT_DECLARE_SERIAL(HyperlinkTreeStoreEntry)

public:
    const char* GetRuntimeClassName() const override { return "HyperlinkTreeStoreEntry"; }

protected:
    const wchar_t* PayloadKey() const override { return L"HyperlinkTree"; }
};

class HyperlinkTreeStore : public NamedSetStore<HyperlinkTreeStoreEntry, HyperlinkTree> {
    VT_DECLARE_SERIAL(HyperlinkTreeStore)

public:
    const char* GetRuntimeClassName() const override { return "HyperlinkTreeStore"; }

protected:
    // The whole tree, deep.
    std::unique_ptr<HyperlinkTree> CopyPayload(const HyperlinkTree& tree) const override { return tree.CloneTree(); }
};
