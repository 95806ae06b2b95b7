#include "tools/curve/CurveCreation.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/common/OCResString.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "tools/ToolView.h"
#include "tools/select/SelectDragCommits.h"
#include "view/KendrelView.h"

namespace CurveCreation {

bool CanDrawAt(KendrelView* view, CPoint paper, std::wstring& message)
{
    message.clear();
    TileEngine* engine = view ? ToolView::GetTileEngine(view) : nullptr;
    Spread* spread = engine ? engine->GetSpreadAtPoint(paper) : nullptr;
    Layer* layer = spread ? view->GetCurrentLayer(spread) : nullptr;
    if (layer && layer->IsEditable())
        return true;
    // A spread without a current layer takes nothing either.
    std::wstring text = OCResString::TextOr(4647, L"The operation could not be performed.\n\"%s\" is not visible.");
    const std::wstring name = SelectDragCommits::PageNameOf(spread, view ? view->GetDocument() : nullptr);
    if (const size_t at = text.find(L"%s"); at != std::wstring::npos)
        text.replace(at, 2, name);
    message = text;
    return false;
}

PolyCurveObject* InsertCurveObject(KendrelView* view, Spread* spread, const O2DPolyCurve& curve, CPoint offset)
{
    KendrelDoc* document = view ? view->GetDocument() : nullptr;
    Layer* layer = view && spread ? view->GetCurrentLayer(spread) : nullptr;
    if (!document || !layer || !curve.HasPoints())
        return nullptr;
    auto* object = new PolyCurveObject();
    object->SetCurve(curve);
    if (offset != CPoint())
        object->SetTransform(O2DLtTranslate(offset.x, offset.y));
    object->ApplyDefaultAttributes(document->GetDocSettings());
    object->RecalcBounds();
    CmdTransaction transaction;
    transaction.Open(document);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(object, layer)));
    transaction.Close();
    view->SelectObject(object, true);
    return object;
}

} // namespace CurveCreation
