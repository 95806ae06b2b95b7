#include "tools/picture/DecorationTool.h"

#include "document/core/KendrelDoc.h"
#include "objects/decoration/DecorationObject.h"
#include "platform/graphics/pictures/CGDIResourceManager.h"
#include "platform/graphics/pictures/FilterManager.h"
#include "platform/graphics/pictures/VADBitmapResource.h"

VT_IMPLEMENT_DYNCREATE(DecorationTool, PlacementTool)

namespace {

DecorationTool::PictureChooser& Chooser()
{
    static DecorationTool::PictureChooser chooser;
    return chooser;
}

} // namespace

void DecorationTool::SetPictureChooser(PictureChooser chooser) { Chooser() = std::move(chooser); }

void DecorationTool::Activate()
{
    PlacementTool::Activate();
    // Each activation asks anew: what was pending goes first.
    SetPendingObject(nullptr);
    KendrelDoc* document = GetDocument();
    if (!document || !Chooser())
        return;
    const std::optional<Choice> choice = Chooser()(document);
    if (!choice)
        return;
    OrvelGDI::CGDIResourceManager* table = document->GetResourceTable();
    Kernel::CPtr<OrvelGDI::DocResource> imported =
        OrvelGDI::FilterManager::GetInstance().Import(choice->file, choice->embed, {}, table);
    if (!imported)
        return;
    Kernel::CPtr<OrvelGDI::VADBitmapResource> art;
    if (imported->GetType() == OrvelGDI::DocResource::kTypeBorderArt) {
        art = Kernel::CPtr<OrvelGDI::VADBitmapResource>(static_cast<OrvelGDI::VADBitmapResource*>(imported.get()));
    } else {
        auto* bitmap = dynamic_cast<OrvelGDI::BitmapResource*>(imported.get());
        Kernel::CPtr<OrvelGDI::CLtBitmap> pixels = bitmap ? bitmap->GetBitmap(true) : nullptr;
        if (!pixels)
            return;
        // A picture of the decoration's own kind, kept by the document.
        art = Kernel::CPtr<OrvelGDI::VADBitmapResource>(new OrvelGDI::VADBitmapResource(table));
        art->SetFileName(imported->GetFileName());
        if (!art->CreateFromBitmap(*pixels, 0, 0, 0, 0))
            return;
        if (table)
            table->AddResource(art.get());
    }
    SetPendingObject(std::make_unique<DecorationObject>(art.get()));
}
