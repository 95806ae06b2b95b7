#include "commands/objects/ArtTextFormatCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/text/ArtTextObject.h"

void ArtTextFormatCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void ArtTextFormatCmd::Set(int alignment, bool keepPrevious)
{
    auto* text = dynamic_cast<ArtTextObject*>(GetSingleObject());
    if (!text)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    if (keepPrevious)
        m_previous = text->GetVerticalAlign();
    text->SetVerticalAlign(alignment);
    // Laid out again at the next drawing.
    text->UncomposeText();
    text->Invalidate(DrawObject::kInvalidateDelay);
    NotifyViews(CmdHint::kShowFeedback);
}

void ArtTextFormatCmd::Redo()
{
    Set(m_alignment, true);
}

void ArtTextFormatCmd::Undo()
{
    Set(m_previous, false);
}
