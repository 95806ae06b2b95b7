#include "commands/text/PathTextEditCmd.h"

#include "commands/CmdHints.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/text/PathTextFitting.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "document/records/PathTextStyles.h"
#include "objects/TreeConnection.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/PathTextCurve.h"
#include "objects/text/PathTextObject.h"
#include "objects/text/StoryRootScope.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLine.h"
#include "platform/story/CStory.h"

#include <algorithm>
#include <cmath>

namespace {

// Feedback hidden while the object changes, shown again on every way out.
class HiddenFeedback {
public:
    explicit HiddenFeedback(const SelectionCmd& command) : m_command(command)
    {
        m_command.NotifyViews(CmdHint::kHideFeedback);
    }
    ~HiddenFeedback() { m_command.NotifyViews(CmdHint::kShowFeedback); }
    HiddenFeedback(const HiddenFeedback&) = delete;
    HiddenFeedback& operator=(const HiddenFeedback&) = delete;

private:
    const SelectionCmd& m_command;
};

// The made object looks as the one it comes from: place, scale and effects.
void TakeLook(DrawObject& made, DrawObject& from)
{
    made.SetTransform(from.GetTransform());
    made.SetScale(from.GetScale());
    if (CLayerEffects* effects = from.GetLayerEffects(false))
        *made.EditLayerEffects(true) = *effects;
}

std::vector<const Story::CLine*> ShownLines(const Story::CColumn* column)
{
    std::vector<const Story::CLine*> lines;
    if (column)
        for (const Story::CLine& line : column->GetLines())
            if (!line.runs.empty())
                lines.push_back(&line);
    return lines;
}

// The state of one object given to another without moving it in the tree.
void CopyInPlace(PathTextObject& into, const PathTextObject& from)
{
    TreeConnection place(&into, false);
    into.CopyFrom(from);
    if (!place.IsUnchanged())
        place.Restore();
}

} // namespace

PathTextEditCmd::PathTextEditCmd(int kind, bool deleteShape, int styleIndex, const PathTextHelper::PathTextStyle* style,
                                 bool scaleToFit)
    : PolyCurveCmd(kind), m_kind(kind), m_deleteShape(deleteShape), m_styleIndex(styleIndex), m_style(style), m_scaleToFit(scaleToFit)
{
}

PathTextEditCmd::PathTextEditCmd(int kind, int subPath, double value)
    : PolyCurveCmd(kind), m_kind(kind), m_subPath(subPath), m_value(value)
{
}

PathTextEditCmd::PathTextEditCmd(int kind, const O2DPolyCurve& path, int subPath)
    : PolyCurveCmd(kind, path), m_kind(kind), m_subPath(subPath)
{
}

PathTextEditCmd::PathTextEditCmd(int kind, const PathTextObject& before, int subPath, const O2DPolyCurve* path)
    : PolyCurveCmd(kind), m_kind(kind), m_subPath(subPath), m_saved(std::make_unique<PathTextObject>())
{
    m_saved->CopyFrom(before);
    if (path)
        m_path = std::make_unique<O2DPolyCurve>(*path);
}

PathTextEditCmd::~PathTextEditCmd() = default;

std::wstring PathTextEditCmd::GetDescription(int which) const
{
    if (!IsTextEdit(m_kind))
        return PolyCurveCmd::GetDescription(which);
    switch (m_kind) {
    case kRemovePath:
        return L"Remove Path from Text";
    case kFitToShape:
    case kStyleOnArtText:
    case kStyleOnPathText:
        return L"Fit Text to Path";
    case kMoveStart:
        return L"Move Text Start Position";
    case kMoveEnd:
        return L"Move Text End Position";
    case kBreakPath:
        return L"Break Curve";
    case kClosePath:
        return L"Close Curve";
    default:
        return L"Adjust Text Vertical Alignment";
    }
}

PathTextObject* PathTextEditCmd::Target() const
{
    const Selection* selection = GetSelection();
    return selection ? dynamic_cast<PathTextObject*>(selection->GetSingleObject()) : nullptr;
}

std::unique_ptr<O2DPolyCurve> PathTextEditCmd::GetObjectCurve(const Selection& selection) const
{
    auto* object = dynamic_cast<PathTextObject*>(selection.GetSingleObject());
    return object && object->GetPath() ? std::make_unique<O2DPolyCurve>(*object->GetPath()) : nullptr;
}

void PathTextEditCmd::SetObjectCurve(const Selection& selection, const O2DPolyCurve* curve)
{
    auto* object = dynamic_cast<PathTextObject*>(selection.GetSingleObject());
    // The runs are bound to sub-paths by number: a path of another count
    // would leave them on the wrong ones (breaks and closes have kinds of
    // their own).
    if (object && curve && object->GetPath() && curve->GetSize() == object->GetPath()->GetSize())
        object->SetPath(*curve);
}

void PathTextEditCmd::SwapPath(bool undo)
{
    PathTextObject* object = Target();
    PathTextCurve* run = object ? object->FindCurve(m_subPath) : nullptr;
    if (run && !undo)
        run->Uncompose();
    if (undo)
        PolyCurveCmd::Undo();
    else
        PolyCurveCmd::Redo();
    if (!object)
        return;
    object->RefreshCurves();
    object->InvalidateBounds();
    object->Invalidate();
    // Laid out again both ways, so that an undo does not leave the run
    // unlaid until something else composes it.
    object->ComposeText();
}

void PathTextEditCmd::DoSelection(Selection& selection)
{
    if (!IsTextEdit(m_kind)) {
        PolyCurveCmd::DoSelection(selection);
        return;
    }
    SetSelection(selection);
    switch (m_kind) {
    case kFitToShape: FitTextToShape(); break;
    case kRemovePath: RemovePath(); break;
    case kStyleOnArtText:
    case kStyleOnPathText: ApplyPathStyle(); break;
    case kBreakPath: BreakPath(); break;
    case kClosePath: break; // the path editor closed it: the state before is held
    default: SwapRunValue(); break;
    }
}

void PathTextEditCmd::Undo()
{
    if (!IsTextEdit(m_kind))
        SwapPath(true);
    else if (m_kind == kBreakPath || m_kind == kClosePath)
        RenumberAndSwap(true);
    else if (m_kind >= kMoveStart && m_kind <= kVerticalAlign)
        SwapRunValue();
    // Fitting and removing: the inserts and deletes are steps of their own.
}

void PathTextEditCmd::Redo()
{
    if (!IsTextEdit(m_kind))
        SwapPath(false);
    else if (m_kind == kBreakPath || m_kind == kClosePath)
        RenumberAndSwap(false);
    else if (m_kind >= kMoveStart && m_kind <= kVerticalAlign)
        SwapRunValue();
}

void PathTextEditCmd::Replace(DrawObject& before, const std::vector<DrawObject*>& gone, TextObject* made, bool expand)
{
    KendrelDoc* document = GetSelection()->GetDocument();
    Selection removed(document);
    for (DrawObject* o : gone)
        removed.Add(o);
    CmdTransaction transaction;
    transaction.Open(document);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(made, &before, InsertObject::kBefore, false)));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(expand)), removed);
    transaction.Close();
    made->ComposeText();
    made->Invalidate();
    Selection result(document, made);
    SetSelection(result);
    NotifyViews(CmdHint::kSelectionChanged);
}

void PathTextEditCmd::FitTextToShape()
{
    const Selection* selection = GetSelection();
    if (!selection || selection->GetCount() != 2)
        return;
    ArtTextObject* art = nullptr;
    DrawObject* shape = nullptr;
    for (int i = 0; i < 2; ++i) {
        DrawObject* o = selection->GetObjectAt(i);
        auto* text = dynamic_cast<ArtTextObject*>(o);
        if (!art && text && !dynamic_cast<PathTextObject*>(o))
            art = text;
        else
            shape = o;
    }
    if (!art || !shape || !PathTextObject::CanFitTextToPath(shape))
        return;
    auto made = std::make_unique<PathTextObject>();
    {
        StoryRootScope scope(selection->GetDocument() ? selection->GetDocument()->GetStoryRoot() : nullptr);
        made->Init(shape, nullptr);
        if (!PathTextFitting::FitTextToCurves(*art, *made))
            return;
    }
    if (CLayerEffects* effects = art->GetLayerEffects(false))
        *made->EditLayerEffects(true) = *effects;
    // The text goes where the shape was; the shape stays when asked to.
    std::vector<DrawObject*> gone{art};
    if (m_deleteShape)
        gone.push_back(shape);
    Replace(*shape, gone, made.release(), true);
}

void PathTextEditCmd::RemovePath()
{
    PathTextObject* path = Target();
    if (!path)
        return;
    Story::CRoot* root = nullptr;
    for (const auto& run : path->GetCurves())
        if (run->GetStory() && (root = run->GetStory()->GetRoot()) != nullptr)
            break;
    auto art = std::make_unique<ArtTextObject>();
    art->CreateStory(root);
    if (!PathTextFitting::CopyTextRuns(*path, *art))
        return;
    TakeLook(*art, *path);
    Replace(*path, {path}, art.release(), true);
}

const PathTextHelper::PathTextStyle* PathTextEditCmd::Style() const
{
    return m_style ? m_style : PathTextHelper::GetStyle(m_styleIndex);
}

void PathTextEditCmd::ApplyPathStyle()
{
    const Selection* selection = GetSelection();
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    auto* art = dynamic_cast<ArtTextObject*>(object);
    const PathTextHelper::PathTextStyle* style = Style();
    if (!art || !style)
        return;
    auto* path = dynamic_cast<PathTextObject*>(art);
    O2DPolyCurve curve = PathTextFitting::StyleCurve(*style);
    if (curve.IsEmpty())
        return;
    // Before the ratio is taken, so that an unfit text shows its feedback again.
    HiddenFeedback hidden(*this);
    std::vector<const Story::CLine*> lines;
    std::vector<int> entries;
    if (path) {
        for (const auto& run : path->GetCurves()) {
            run->Compose();
            for (const Story::CLine* line : ShownLines(run->GetColumn())) {
                lines.push_back(line);
                entries.push_back(run->GetCurveIndex());
            }
        }
    } else {
        if (art->GetColumnCount() != 1)
            return;
        if (!art->IsComposed())
            art->ComposeText();
        lines = ShownLines(art->GetColumn(0));
    }
    if (m_scaleToFit) {
        const double ratio = PathTextFitting::LongestLineRatio(lines, entries, curve, *style);
        if (std::fabs(ratio) > 1e-6)
            curve.Transform(O2DLtScale(ratio, ratio));
    }
    auto made = std::make_unique<PathTextObject>(curve);
    made->SetStyleId(m_styleIndex);
    TakeLook(*made, *art);
    {
        StoryRootScope scope(selection->GetDocument() ? selection->GetDocument()->GetStoryRoot() : nullptr);
        const bool fitted =
            path ? PathTextFitting::CopyTextRuns(*path, *made) : PathTextFitting::FitTextToCurves(*art, *made);
        if (!fitted)
            return;
    }
    Replace(*art, {art}, made.release(), path != nullptr);
}

void PathTextEditCmd::SwapRunValue()
{
    PathTextObject* object = Target();
    if (m_saved) {
        if (object)
            SwapWholeObject(*object);
        return;
    }
    PathTextCurve* run = object ? object->FindCurve(m_subPath) : nullptr;
    if (!run)
        return;
    HiddenFeedback hidden(*this);
    const double value = std::clamp(m_value, 0.0, 1.0);
    double kept = 0;
    switch (m_kind) {
    case kMoveStart:
        kept = std::clamp(run->GetStart(), 0.0, 1.0);
        run->SetStart(value);
        break;
    case kMoveEnd:
        kept = std::clamp(run->GetEnd(), 0.0, 1.0);
        run->SetEnd(value);
        break;
    default:
        kept = run->GetVerticalAdjust();
        run->SetVerticalAdjust(value);
        run->Uncompose();
        break;
    }
    m_value = kept;
    object->RefreshCurve(m_subPath);
    object->Invalidate();
}

void PathTextEditCmd::SwapWholeObject(PathTextObject& object)
{
    PathTextObject held;
    held.CopyFrom(*m_saved);
    m_saved->CopyFrom(object);
    CopyInPlace(object, held);
    object.RefreshCurves();
    object.InvalidateBounds();
    object.Invalidate();
}

void PathTextEditCmd::BreakPath()
{
    PathTextObject* object = Target();
    const O2DPolyCurve* path = m_saved ? m_saved->GetPath() : nullptr;
    if (!object || !path || m_subPath < 0 || m_subPath >= static_cast<int>(path->GetSize()))
        return;
    HiddenFeedback hidden(*this);
    for (const auto& run : m_saved->GetCurves())
        if (run->GetCurveIndex() > m_subPath)
            run->SetCurveIndex(run->GetCurveIndex() + 1);
    if (m_path && m_subPath + 1 < static_cast<int>(m_path->GetSize()))
        m_saved->SetPath(*m_path);
    SwapWholeObject(*object);
    object->ComposeText();
}

void PathTextEditCmd::RenumberAndSwap(bool undo)
{
    PathTextObject* object = Target();
    if (!object || !m_saved)
        return;
    const int i = m_subPath;
    for (const auto& run : m_saved->GetCurves()) {
        const int b = run->GetCurveIndex();
        int now = b;
        if (m_kind == kBreakPath && undo)
            now = b == i + 1 ? -1 : b > i ? b - 1 : b;
        else if (m_kind == kBreakPath)
            now = b > i ? b + 1 : b;
        else if (undo)
            now = b == -1 ? i : b >= i ? b + 1 : b;
        else // the text of the sub-path gone leaves the path, as undo expects
            now = b == i ? -1 : b > i ? b - 1 : b;
        run->SetCurveIndex(now);
    }
    HiddenFeedback hidden(*this);
    SwapWholeObject(*object);
    object->ComposeText();
}
