#include "attributes/tables/DocFillTableSolid.h"

#include "attributes/tables/AppFillTables.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CFillSolid.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(DocFillTableSolid, FillTableSolid, VERSIONABLE_SCHEMA | 10)

std::unique_ptr<CFill> DocFillTableSolid::PaletteCopy(const CFill& fill)
{
    std::unique_ptr<CFill> copy = fill.Clone();
    // A scheme colour becomes a plain colour of its value: the palette
    // never follows the scheme.
    if (auto* solid = dynamic_cast<CFillSolid*>(copy.get()))
        if (std::unique_ptr<CColour> plain = solid->GetColour().CloneGDI())
            solid->SetColour(*plain);
    return copy;
}

DocFillTableSolid* DocFillTableSolid::Of(const KendrelDoc& document)
{
    return dynamic_cast<DocFillTableSolid*>(document.GetKeyedObject(L"ColourTable"));
}

void DocFillTableSolid::OnAttached(KendrelDoc& document, const std::wstring& /*key*/, bool made)
{
    m_document = &document;
    if (!made)
        return;
    std::unique_ptr<DocFillTableSolid> defaults = AppFillTableSolid::GetInstance().CreateDocTable(nullptr);
    Fills() = std::move(defaults->Fills());
    SetLoaded();
}

void DocFillTableSolid::SendHint(int hint, CFill* fill)
{
    if (!m_document)
        return;
    FillTableHint object(fill, this);
    m_document->OnHint(hint, &object);
}

void DocFillTableSolid::AddFill(const CFill& fill, bool notify)
{
    if (!dynamic_cast<const CFillSolid*>(&fill))
        return;
    if (Find(fill) >= 0) {
        DocumentPrompt().ShowMessage(
            OCResString::TextOr(6174, L"Unable to add colour. Colour already in palette."),
            IDocumentPrompt::Icon::Information);
        return;
    }
    Fills().push_back(PaletteCopy(fill));
    if (notify)
        SendHint(kHintAdded, Fills().back().get());
}

void DocFillTableSolid::RemoveFill(int index, bool notify)
{
    auto& fills = Fills();
    if (index < 0 || index >= static_cast<int>(fills.size()))
        return;
    std::unique_ptr<CFill> removed = std::move(fills[size_t(index)]);
    fills.erase(fills.begin() + index);
    if (notify)
        SendHint(kHintRemoved, removed.get());
}

void DocFillTableSolid::ReplaceFill(int index, const CFill& fill, bool notify)
{
    auto& fills = Fills();
    if (!dynamic_cast<const CFillSolid*>(&fill) || index < 0 || index >= static_cast<int>(fills.size()))
        return;
    SendHint(kHintReplacing, fills[size_t(index)].get());
    fills[size_t(index)] = PaletteCopy(fill);
    if (notify)
        SendHint(kHintReplaced, fills[size_t(index)].get());
}
