#include "tools/placement/PlacementInsert.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "objects/DrawObject.h"
#include "tools/placement/PlacementGeometry.h"
#include "web/export/ids/HtmlIds.h"

namespace PlacementInsert {

DrawObject* Place(KendrelDoc* document, Layer* layer, std::unique_ptr<DrawObject> object, const CRect& rect,
                  const std::wstring& commandName)
{
    if (!document || !layer || !object || !PlacementGeometry::SetObjectRect(*object, rect))
        return nullptr;
    object->UpdateWrapOutline();
    if (object->GetHtmlId().empty())
        AssignNewHtmlId(document, object.get());
    DrawObject* placed = object.get();
    CmdTransaction transaction;
    transaction.Open(document, commandName.empty() ? nullptr : commandName.c_str());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(object.release(), layer)));
    transaction.Close();
    return placed;
}

} // namespace PlacementInsert
