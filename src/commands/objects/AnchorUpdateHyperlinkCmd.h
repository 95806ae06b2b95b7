#pragma once
// Removes every object link that points at one anchor of a page (or of a
// master page) anywhere in the document. The command that deletes the page
// runs it and calls its undo and redo from its own.
#include "commands/DocumentCmd.h"
#include "platform/kernel/CRefCount.h"

#include <string>
#include <vector>

class HyperlinkCmd;
class KendrelDoc;
class Spread;

class AnchorUpdateHyperlinkCmd : public DocumentCmd {
public:
    // Raw: the anchor lies on a master page, named by its index.
    AnchorUpdateHyperlinkCmd(KendrelDoc* document, int pageNumber, const std::wstring& anchorName, bool raw);
    ~AnchorUpdateHyperlinkCmd() override;
    std::wstring GetDescription(int) const override { return L"Update Anchor and Hyperlinks"; }

    void Do() override;
    void Undo() override;
    void Redo() override;

    bool Matches(const std::wstring& address) const;
    size_t GetRemovedCount() const { return m_objectCmds.size(); }

private:
    void ClearLinksOnSpread(Spread* spread);

    int m_pageNumber;
    bool m_raw;
    std::wstring m_key;
    KendrelDoc* m_document; // not owned
    std::vector<Kernel::CPtr<HyperlinkCmd>> m_objectCmds;
};
