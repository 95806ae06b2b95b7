#include "commands/html/InternalHyperlinkCmd.h"

#include "attributes/Hyperlink.h"
#include "objects/DrawObject.h"
#include "objects/IIndexedHyperlinks.h"

InternalHyperlinkCmd::InternalHyperlinkCmd(int index, std::unique_ptr<Hyperlink> link)
    : m_index(index), m_link(std::move(link))
{
}

InternalHyperlinkCmd::~InternalHyperlinkCmd() = default;

void InternalHyperlinkCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void InternalHyperlinkCmd::Redo()
{
    auto* links = dynamic_cast<IIndexedHyperlinks*>(GetSingleObject());
    // An index outside the object's items would drop the held link.
    if (!links || m_index < 0 || m_index >= links->GetHyperlinkCount())
        return;
    const Hyperlink* current = links->GetHyperlinkAt(m_index);
    std::unique_ptr<Hyperlink> previous = current ? std::make_unique<Hyperlink>(*current) : nullptr;
    // The object frees the link it replaces: the held one is a copy.
    links->SetHyperlinkAt(m_index, m_link ? std::make_unique<Hyperlink>(*m_link) : nullptr);
    m_link = std::move(previous);
}
