#include "tools/select/SelectEdits.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/RotateCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "platform/common/OCUnit.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <cmath>
#include <cstring>
#include <functional>

int32_t SelectEdits::NudgeStep(int32_t value, int count, int32_t distance)
{
    OCUnit result(value, OCUnit::UnitId(5));
    result.Increment(OCUnit(distance, OCUnit::UnitId(5)), count);
    return static_cast<int32_t>(std::lround(result.GetValue()));
}

bool SelectEdits::Nudge(Selection& selection, int countX, int countY, int32_t distance)
{
    if (selection.IsEmpty() || selection.AnyObjectLocked() || (countX == 0 && countY == 0))
        return false;
    const CRect box = selection.GetBoundingRect(selection.GetFirstParent());
    const O2DLtTranslate move(NudgeStep(box.left, countX, distance) - box.left,
                              NudgeStep(box.top, countY, distance) - box.top);
    Kernel::CPtr<TransformSelectionCmd> command(
        new TransformSelectionCmd(TransformSelectionCmd::kMove, move, nullptr, false));
    command->SetInlineText(true);
    RunSelectionCmd(command, selection, true);
    selection.ClearCachedBounds();
    return true;
}

CRect SelectEdits::NudgeResizeRect(const CRect& box, bool horizontal, int count, int32_t distance, bool keepAspect,
                                   double refX, double refY)
{
    // A reference on the far side grows the box the other way.
    if (horizontal && refX >= 1)
        count = -count;
    if (!horizontal && refY >= 1)
        count = -count;
    int32_t w = box.Width();
    int32_t h = box.Height();
    if (horizontal || keepAspect)
        w = NudgeStep(w, count, distance);
    if (!horizontal || keepAspect)
        h = NudgeStep(h, count, distance);
    if (keepAspect && box.Width() > 0 && box.Height() > 0) {
        // The side that was stepped leads; the other keeps the ratio.
        if (horizontal)
            h = static_cast<int32_t>(std::lround(double(w) * box.Height() / box.Width()));
        else
            w = static_cast<int32_t>(std::lround(double(h) * box.Width() / box.Height()));
    }
    const auto at = [](int32_t from, int32_t size, double f) { return from + static_cast<int32_t>(std::lround(size * f)); };
    const int32_t left = at(box.left, box.Width(), refX) - static_cast<int32_t>(std::lround(w * refX));
    const int32_t top = at(box.top, box.Height(), refY) - static_cast<int32_t>(std::lround(h * refY));
    return CRect(left, top, left + w, top + h);
}

bool SelectEdits::NudgeResize(Selection& selection, bool horizontal, int count, int32_t distance, bool keepAspect,
                              double refX, double refY)
{
    if (selection.IsEmpty() || selection.AnyObjectLocked())
        return false;
    if (!(horizontal ? selection.CanResizeWidth() : selection.CanResizeHeight()))
        return false;
    const CRect box = selection.GetBoundingRect(selection.GetFirstParent());
    keepAspect = keepAspect || selection.MustKeepAspect(box.Size());
    const CRect target = NudgeResizeRect(box, horizontal, count, distance, keepAspect, refX, refY);
    if (target.Width() <= 0 || target.Height() <= 0)
        return false;
    const O2DLtGeneral resize(box, target);
    if (resize.IsIdentity())
        return false;
    Kernel::CPtr<TransformSelectionCmd> command(
        new TransformSelectionCmd(TransformSelectionCmd::kResize, resize, nullptr, false));
    command->SetInlineText(true);
    RunSelectionCmd(command, selection, true);
    selection.ClearCachedBounds();
    return true;
}

bool SelectEdits::DeleteSelection(Selection& selection)
{
    Selection deletable(selection);
    for (int i = deletable.GetCount() - 1; i >= 0; --i)
        if (DrawObject* o = deletable.GetObjectAt(i); !o->CanDelete() || o->IsLocked())
            deletable.RemoveAt(i);
    if (deletable.IsEmpty())
        return false;
    RunSelectionCmd(Kernel::CPtr<DeleteCmd>(new DeleteCmd()), deletable, true);
    return true;
}

bool SelectEdits::ToggleRotation(Selection& selection, double& rememberedDegrees)
{
    DrawObject* single = selection.GetSingleObject();
    if (!single || !single->CanRotate() || single->IsLocked())
        return false;
    double degrees = single->GetTotalTransform().GetRotation().GetDeg() / 100.0;
    if (degrees == 0)
        degrees = rememberedDegrees;
    // The turn that undoes the present one (or redoes the remembered one).
    const double inverse = -degrees;
    const auto hundredths = static_cast<int32_t>(std::lround(inverse * 100));
    if (hundredths % 36000 == 0)
        return false;
    Kernel::CPtr<RotateCmd> command(new RotateCmd(OCAngle(hundredths), RotateCmd::kAboutOrigin, false, true));
    RunSelectionCmd(command, selection, true);
    rememberedDegrees = inverse;
    return true;
}

std::vector<DrawObject*> SelectEdits::FindSimilar(DrawObject* object, bool editAllLayers, bool replace,
                                                  const Selection& selected)
{
    std::vector<DrawObject*> found;
    auto* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    if (!spread)
        return found;
    const CRuntimeClass* kind = object->GetRuntimeClass();
    DrawObject* ownLayer = object->GetLayer();
    const std::function<void(Tree*)> walk = [&](Tree* node) {
        for (Tree* t = node->GetFirstChild(); t; t = t->GetNextSibling()) {
            DrawObject* d = DrawObject::AsDrawObject(t);
            if (!d)
                continue;
            auto* layer = dynamic_cast<Layer*>(d->GetLayer());
            const bool layerOk = layer && !layer->IsLocked() && (editAllLayers || layer == ownLayer);
            if (layerOk && !d->IsSpreadOrLayer() && d->GetRuntimeClass() == kind && (replace || !selected.Contains(d)))
                found.push_back(d);
            walk(t);
        }
    };
    walk(spread);
    return found;
}

CRect SelectEdits::CentreOn(const CRect& rect, const CRect& area)
{
    CRect out = rect;
    if (area.Width() < rect.Width()) {
        out.left = area.left - (rect.Width() - area.Width()) / 2;
        out.right = out.left + rect.Width();
    }
    if (area.Height() < rect.Height()) {
        out.top = area.top - (rect.Height() - area.Height()) / 2;
        out.bottom = out.top + rect.Height();
    }
    return out;
}
