#include "commands/objects/AnchorUpdateHyperlinkCmd.h"

#include "attributes/Hyperlink.h"
#include "commands/objects/HyperlinkCmd.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "visitors/ObjectHyperlinkVisitor.h"

#include <cwctype>

AnchorUpdateHyperlinkCmd::AnchorUpdateHyperlinkCmd(KendrelDoc* document, int pageNumber, const std::wstring& anchorName,
                                                   bool raw)
    : m_pageNumber(pageNumber), m_raw(raw),
      m_key(raw ? anchorName : std::to_wstring(pageNumber) + L"#" + anchorName), m_document(document)
{
}

AnchorUpdateHyperlinkCmd::~AnchorUpdateHyperlinkCmd() = default;

bool AnchorUpdateHyperlinkCmd::Matches(const std::wstring& address) const
{
    if (!m_raw)
        return address == m_key;
    // "<spread>#<name>": the spread must show the master page.
    const size_t hash = address.find(L'#');
    if (hash == std::wstring::npos || hash == 0 || hash > 9 || !m_document)
        return false;
    for (size_t i = 0; i < hash; ++i)
        if (!std::iswdigit(address[i]))
            return false;
    const int index = std::stoi(address.substr(0, hash));
    if (index >= m_document->GetSpreadCount())
        return false;
    Spread* spread = m_document->GetSpread(index);
    bool usesMaster = false;
    for (Layer* layer = spread ? spread->GetNextLayer(nullptr) : nullptr; layer && !usesMaster;
         layer = spread->GetNextLayer(layer))
        usesMaster = layer->GetMasterPageIndex() == m_pageNumber;
    return usesMaster && address.compare(hash + 1, std::wstring::npos, m_key) == 0;
}

void AnchorUpdateHyperlinkCmd::Do()
{
    if (!m_document)
        return;
    for (int i = 0; i < m_document->GetSpreadCount(); ++i)
        ClearLinksOnSpread(m_document->GetSpread(i));
    for (int i = 0; i < m_document->GetMasterSpreadCount(); ++i)
        ClearLinksOnSpread(m_document->GetMasterSpread(i));
}

void AnchorUpdateHyperlinkCmd::ClearLinksOnSpread(Spread* spread)
{
    if (!spread)
        return;
    ObjectHyperlinkVisitor visitor(0);
    visitor.VisitPageContent(spread);
    for (DrawObject* object : visitor.GetObjects()) {
        const Hyperlink* link = object->GetHyperlink();
        if (!link || link->GetType() != Hyperlink::kAnchor || !Matches(link->GetAnchorText()))
            continue;
        Kernel::CPtr<HyperlinkCmd> command(new HyperlinkCmd(nullptr));
        Selection selection(m_document);
        selection.Add(object);
        command->DoSelection(selection);
        m_objectCmds.push_back(command);
    }
}

void AnchorUpdateHyperlinkCmd::Undo()
{
    for (const auto& command : m_objectCmds)
        command->Undo();
}

void AnchorUpdateHyperlinkCmd::Redo()
{
    for (const auto& command : m_objectCmds)
        command->Redo();
}
