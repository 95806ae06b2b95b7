#include "web/site/htmlcompat/HtmlTextCompatibility.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/DecorationCmd.h"
#include "commands/objects/EffectsCmd.h"
#include "commands/objects/LineSelectionCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/objects/TransparencySelectionCmd.h"
#include "attributes/Border.h"
#include "document/Selection.h"
#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"
#include "objects/text/Frame.h"
#include "platform/table/CCell.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CTransparencyNone.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "web/site/htmlcompat/HtmlTextFixVisitor.h"
#include "web/site/htmlcompat/ObjectBorderCmd.h"
#include "web/site/htmlcompat/TableHtmlLookCmd.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool SeeThrough(const OrvelGDI::CFill* fill)
{
    return fill && !dynamic_cast<const OrvelGDI::CTransparencyNone*>(fill);
}

} // namespace

namespace {

// What neither a text frame nor a table keeps as HTML: effects, rotation
// and a see-through fill. True when anything was taken off.
bool TakeOffObjectLook(CmdTransaction& transaction, Selection& selection, DrawObject& object, const CRect& reference)
{
    bool changed = false;
    if (object.HasEnabledEffects()) {
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new EffectsCmd(CLayerEffects())), selection);
        changed = true;
    }
    const double angle = object.GetTotalTransform().GetRotation().GetAngle();
    if (std::abs(angle) > 1e-9) {
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(
                                       TransformSelectionCmd::kRotate, O2DLtRotate(-angle), &object, false)),
                                   selection);
        changed = true;
    }
    if (SeeThrough(object.GetBrushTransparency())) {
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TransparencySelectionCmd(
                                       OrvelGDI::CTransparencyNone(), reference, TransparencySelectionCmd::kBrush)),
                                   selection);
        changed = true;
    }
    return changed;
}

} // namespace

bool MakeTextFrameHtmlCompatible(KendrelDoc* document, Frame* frame)
{
    if (!document || !frame)
        return false;
    Selection selection(document);
    selection.Add(frame);
    const CRect reference = frame->GetSpreadBounds();
    CmdTransaction transaction;
    transaction.Open(document, L"Convert Text to HTML Compatible");
    bool changed = TakeOffObjectLook(transaction, selection, *frame, reference);
    if (DecorationCmd::CanRun(DecorationCmd::kRemove, selection)) {
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::kRemove)), selection);
        changed = true;
    }
    if (frame->GetBorder()) {
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ObjectBorderCmd(frame, nullptr)));
        changed = true;
    }
    const OrvelGDI::CFill* pen = frame->GetPenFill();
    if (pen && !dynamic_cast<const OrvelGDI::CFillNone*>(pen)) {
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new LineSelectionCmd(OrvelGDI::CFillNone(), reference, false)), selection);
        changed = true;
    }
    if (SeeThrough(frame->GetPenTransparency())) {
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TransparencySelectionCmd(
                                       OrvelGDI::CTransparencyNone(), reference, TransparencySelectionCmd::kPen)),
                                   selection);
        changed = true;
    }
    // Then the text itself, in the same undo step.
    HtmlTextFixVisitor text(transaction);
    changed = text.FixTextObject(*frame) || changed;
    if (!changed)
        transaction.SetAbandon();
    transaction.Close();
    return changed;
}

bool MakeTableHtmlCompatible(KendrelDoc* document, TableObject* table)
{
    if (!document || !table || !table->GetTable())
        return false;
    Selection selection(document);
    selection.Add(table);
    CmdTransaction transaction;
    transaction.Open(document, L"Convert Table to HTML Compatible");
    bool changed = TakeOffObjectLook(transaction, selection, *table, table->GetSpreadBounds());
    Kernel::CPtr<TableHtmlLookCmd> cells(new TableHtmlLookCmd(table));
    if (cells->HasChanges()) {
        transaction.DoDocumentCmd(cells);
        changed = true;
    }
    // Each cell's text, row by row, in the same undo step.
    HtmlTextFixVisitor text(transaction);
    for (Table::CCell* cell : table->GetTable()->GetCells())
        if (Story::CStory* story = cell->GetStory())
            changed = text.FixStory(*story) || changed;
    if (!changed)
        transaction.SetAbandon();
    transaction.Close();
    return changed;
}

bool FindOrRemoveWebObjects(KendrelDoc* document, Story::CStory& story, bool detectOnly)
{
    if (detectOnly)
        return HtmlTextFixVisitor::HoldsWebObjects(story);
    if (!document)
        return false;
    CmdTransaction transaction;
    transaction.Open(document, L"Remove Form Controls");
    HtmlTextFixVisitor text(transaction);
    const bool found = text.RemoveWebObjects(story);
    if (!found)
        transaction.SetAbandon();
    transaction.Close();
    return found;
}

bool FindOrRemoveWebObjectsInTable(KendrelDoc* document, TableObject& table, bool detectOnly)
{
    CTableProxy* cells = table.GetTable();
    if (!cells || (!detectOnly && !document))
        return false;
    std::vector<Story::CStory*> stories;
    for (Table::CCell* cell : cells->GetCells())
        if (Story::CStory* story = cell->GetStory())
            stories.push_back(story);
    if (detectOnly)
        return std::any_of(stories.begin(), stories.end(),
                           [](const Story::CStory* story) { return HtmlTextFixVisitor::HoldsWebObjects(*story); });
    CmdTransaction transaction;
    transaction.Open(document, L"Remove Form Controls");
    HtmlTextFixVisitor text(transaction);
    bool found = false;
    for (Story::CStory* story : stories)
        found = text.RemoveWebObjects(*story) || found;
    if (!found)
        transaction.SetAbandon();
    transaction.Close();
    return found;
}

int RenameClashingIds(KendrelDoc* document, std::set<std::wstring>& taken, Story::CStory& story)
{
    if (!document)
        return 0;
    CmdTransaction transaction;
    transaction.Open(document, L"Change HTML Id");
    HtmlTextFixVisitor text(transaction);
    const int renamed = text.RenameClashingIds(document, taken, story);
    if (renamed == 0)
        transaction.SetAbandon();
    transaction.Close();
    return renamed;
}
