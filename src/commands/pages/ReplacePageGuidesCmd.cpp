#include "commands/pages/ReplacePageGuidesCmd.h"

#include "document/Layer.h"
#include "document/core/KendrelDoc.h"

namespace {
enum : int { kGuidesChanged = 73 };

void Exchange(Guides& layerGuides, Guides& held)
{
    const Guides aside(layerGuides);
    layerGuides.Assign(held);
    held.Assign(aside);
}
} // namespace

ReplacePageGuidesCmd::ReplacePageGuidesCmd(KendrelDoc* document, Layer* layer, const Guides& horizontal,
                                           const Guides& vertical)
    : m_document(document), m_layer(layer), m_horizontal(horizontal), m_vertical(vertical)
{
}

void ReplacePageGuidesCmd::Redo()
{
    if (!m_layer)
        return;
    m_layer->InvalidateAllGuides();
    Exchange(m_layer->GetGuides(false), m_horizontal);
    Exchange(m_layer->GetGuides(true), m_vertical);
    m_layer->InvalidateAllGuides();
    if (m_document)
        m_document->OnHint(kGuidesChanged, nullptr);
}
