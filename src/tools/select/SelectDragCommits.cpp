#include "tools/select/SelectDragCommits.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/MoveRotationCentreCmd.h"
#include "commands/objects/RotateCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "document/Page.h"
#include "document/DocModel.h"
#include "document/DragConstraints.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/common/OCResString.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "tools/select/DropIntoTargetCmd.h"
#include "tools/select/ISelectDropHost.h"

#include <cwchar>

namespace {

enum : unsigned {
    kStrPage = 4628,
    kStrNotVisible = 4647,
    kStrMergeNoSpread = 4178,
    kStrMergeOnMaster = 4179,
    kStrMergeTwice = 4180,
};

std::wstring Format(unsigned id, const wchar_t* fallback, const std::wstring& argument)
{
    const std::wstring pattern = OCResString::TextOr(id, fallback);
    std::wstring out;
    const size_t at = pattern.find(L"%s");
    if (at == std::wstring::npos)
        return pattern;
    out = pattern.substr(0, at) + argument + pattern.substr(at + 2);
    return out;
}

bool IsMergeArea(DrawObject* object)
{
    return object && object->GetMergeArea() == object;
}

} // namespace

SelectDragCommits::SelectDragCommits(Selection& selection) : m_selection(selection) {}

void SelectDragCommits::Capture()
{
    m_saved.CaptureOnly(m_selection, true);
    m_centreObject = m_selection.GetSingleObject();
    if (m_centreObject) {
        m_centreSet = m_centreObject->IsRotationCentreSet();
        m_centre = m_centreObject->GetRotationCentre();
    }
}

void SelectDragCommits::RestoreRotationCentre()
{
    if (!m_centreObject)
        return;
    if (m_centreSet)
        m_centreObject->SetRotationCentre(m_centre);
    else
        m_centreObject->ClearRotationCentre();
}

void SelectDragCommits::Restore()
{
    m_saved.ApplyAll(false);
    m_selection.ClearCachedBounds();
}

void SelectDragCommits::Cancel()
{
    Restore();
    RestoreRotationCentre();
    m_saved.RemoveAll();
}

std::wstring SelectDragCommits::PageNameOf(Spread* spread, KendrelDoc* document)
{
    auto* model = document ? dynamic_cast<DocModel*>(document->GetDocModel()) : nullptr;
    if (!model || !spread)
        return OCResString::TextOr(kStrPage, L"Page");
    if (spread->IsMasterSpread())
        return model->GetMasterPageName(document->IndexOfMasterSpread(spread), false);
    return model->GetPageName(model->GetFirstPageOfSpread(spread), true);
}

bool SelectDragCommits::IsDropRefused(DrawObject* object, ISelectDropHost& host, KendrelDoc* document,
                                      bool editAllLayers, std::wstring& message)
{
    message.clear();
    DrawObject* target = host.GetDropTarget(object);
    auto* spread = dynamic_cast<Spread*>(target);
    if (!editAllLayers && spread) {
        Layer* layer = host.GetCurrentLayerOf(spread);
        if (layer && !layer->IsEditable()) {
            message = Format(kStrNotVisible, L"The operation could not be performed.\n\"%s\" is not visible.",
                             PageNameOf(spread, document));
            return true;
        }
    }
    if (document && target && target == document->GetModeSpread() && !host.AcceptsObjectsOnModeSpread())
        return true;
    if (IsMergeArea(object)) {
        if (!spread) {
            message = OCResString::TextOr(kStrMergeNoSpread, L"");
            return true;
        }
        if (spread->IsMasterSpread()) {
            message = OCResString::TextOr(kStrMergeOnMaster, L"");
            return true;
        }
        DrawObject* present = spread->FindMergeArea();
        if (present && present != object) {
            message = OCResString::TextOr(kStrMergeTwice, L"");
            return true;
        }
    }
    return false;
}

bool SelectDragCommits::Move(CPoint offset, bool live, ISelectDropHost* host)
{
    Restore();
    const O2DLtTranslate translation(offset.x, offset.y);
    KendrelDoc* document = m_selection.GetDocument();
    CmdTransaction transaction;
    transaction.OpenWithMode(document, !live);
    bool refused = false;
    if (live) {
        Kernel::CPtr<TransformSelectionCmd> step(
            new TransformSelectionCmd(TransformSelectionCmd::kMove, translation, nullptr, false));
        step->SetNotifyViews(false);
        transaction.DoSelectionCmd(step, m_selection);
    } else {
        // The objects stand at their new place while the landing is checked,
        // then go back; only an accepted drop records the move.
        TransformSelectionCmd probe(TransformSelectionCmd::kMove, translation, nullptr, false);
        probe.SetNotifyViews(false);
        probe.DoSelection(m_selection);
        m_selection.ClearCachedBounds();
        if (host) {
            const bool editAll = GetAppSettingBool(L"Edit All Layers", true);
            std::wstring message;
            for (const Selection::Entry& e : m_selection.GetEntries()) {
                if (IsDropRefused(e.object, *host, document, editAll, message)) {
                    refused = true;
                    break;
                }
            }
            if (refused && !message.empty())
                host->Warn(message);
        }
        Restore();
        if (!refused && !(offset == CPoint{})) {
            Kernel::CPtr<TransformSelectionCmd> move(
                new TransformSelectionCmd(TransformSelectionCmd::kMove, translation, nullptr, false));
            move->SetInlineText(true);
            transaction.DoSelectionCmd(move, m_selection);
            if (host) {
                Kernel::CPtr<DropIntoTargetCmd> into(new DropIntoTargetCmd(
                    [host](DrawObject* object) { return host->MoveIntoDropTarget(object); }));
                transaction.DoSelectionCmd(into, m_selection);
            }
        }
    }
    transaction.Close();
    m_selection.ClearCachedBounds();
    return !refused;
}

bool SelectDragCommits::Resize(const O2DLtGeneral& transform, bool live)
{
    CmdTransaction transaction;
    transaction.OpenWithMode(m_selection.GetDocument(), !live);
    Restore();
    if (transform.GetDeterminant() < 0)
        for (const Selection::Entry& e : m_selection.GetEntries())
            if (!e.object->CanFlip())
                return false;
    if (!live && transform.IsIdentity())
        return false;
    Kernel::CPtr<TransformSelectionCmd> command(
        new TransformSelectionCmd(TransformSelectionCmd::kResize, transform, nullptr, false));
    if (live) {
        command->SetNotifyViews(false);
        command->SetSecondaryHint(false);
    } else {
        command->SetInlineText(true);
    }
    transaction.DoSelectionCmd(command, m_selection);
    m_selection.ClearCachedBounds();
    transaction.Close();
    return true;
}

bool SelectDragCommits::Rotate(OCAngle angle, bool live)
{
    Restore();
    if (!live && angle.hundredths % 36000 == 0)
        return false;
    Kernel::CPtr<RotateCmd> command(new RotateCmd(angle, RotateCmd::kAboutOrigin, false, true));
    if (live)
        command->SetNotifyViews(false);
    RunSelectionCmd(command, m_selection, !live);
    m_selection.ClearCachedBounds();
    return true;
}

void SelectDragCommits::MoveRotationCentre(Spread* spread, CPoint point, bool live)
{
    Restore();
    // The recorded command must find the centre where the drag found it.
    RestoreRotationCentre();
    if (m_selection.GetCount() > 1) {
        m_selection.SetOrigin(spread, point);
        return;
    }
    Kernel::CPtr<MoveRotationCentreCmd> command(new MoveRotationCentreCmd(spread, point, 0));
    if (live)
        command->SetNotifyViews(false);
    RunSelectionCmd(command, m_selection, !live);
}

void SelectDragCommits::CommitPageSize(KendrelDoc* document, Spread* spread, CSize size, bool scaleObjects)
{
    if (!spread || spread->GetPageCount() == 0)
        return;
    const CRect page = spread->GetPage(0)->GetRect();
    CmdTransaction transaction;
    transaction.Open(document);
    if (scaleObjects && page.Width() > 0 && page.Height() > 0) {
        Selection all(document);
        for (Layer* layer = spread->GetFirstLayer(); layer; layer = spread->GetNextLayer(layer))
            for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
                all.Add(DrawObject::AsDrawObject(child));
        if (!all.IsEmpty()) {
            O2DLtGeneral scale = O2DLtTranslate(-page.left, -page.top);
            scale.Combine(O2DLtScale(double(size.cx) / page.Width(), double(size.cy) / page.Height()));
            scale.Combine(O2DLtTranslate(page.left, page.top));
            transaction.DoSelectionCmd(
                Kernel::CPtr<TransformSelectionCmd>(
                    new TransformSelectionCmd(TransformSelectionCmd::kResize, scale, nullptr, false)),
                all);
        }
    }
    transaction.DoDocumentCmd(Kernel::CPtr<ChangePageSizeCmd>(new ChangePageSizeCmd(document, spread, size.cx, size.cy)));
    transaction.Close();
}

O2DLtGeneral SelectDragCommits::ResizeTransform(const CRect& box, const O2DLtGeneral& boxToSpread, int handle,
                                                CPoint travel, bool keepAspect, unsigned centreAxes)
{
    // The travel in the box's frame: only the linear part turns it.
    O2DLtGeneral linear = boxToSpread;
    linear.Set(boxToSpread.GetM11(), boxToSpread.GetM12(), 0, boxToSpread.GetM21(), boxToSpread.GetM22(), 0);
    const CPoint delta = linear.GetInverse().Applied(travel);
    CRect moved = DragConstraints::MoveHandle(box, handle, delta);
    if (keepAspect && DragConstraints::IsCorner(handle))
        moved = DragConstraints::ConstrainResize(handle, box.Width(), box.Height(), moved);
    if (centreAxes)
        moved = DragConstraints::ResizeAboutCentre(box, moved, handle, centreAxes);
    O2DLtGeneral t = boxToSpread.GetInverse();
    t.Combine(O2DLtGeneral(box, moved));
    t.Combine(boxToSpread);
    return t;
}
