#pragma once
// Appends a copy of a site page (web properties, HTML fragments, size,
// layers with their masters, objects) as a new page whose node follows the
// copied page's in the site's tree. The copy publishes to a file of its own.
#include "commands/DocumentCmd.h"
#include "platform/kernel/CRefCount.h"

class AddWebPageCmd;
class KendrelDoc;
class Spread;

class CloneSpreadCmd : public DocumentCmd {
public:
    CloneSpreadCmd(KendrelDoc* document, Spread* source);
    ~CloneSpreadCmd() override;
    std::wstring GetDescription(int) const override { return L"Clone Page"; }
    void Do() override;
    void Undo() override;
    void Redo() override;
    // Null before the first run or when it could not make the page.
    Spread* GetNewSpread() const;

private:
    void CopyInto(Spread& copy, int spreadIndex) const;

    KendrelDoc* m_document; // not owned
    Spread* m_source;       // not owned
    // The new page and its node, which go and come back with it.
    Kernel::CPtr<AddWebPageCmd> m_page;
};
