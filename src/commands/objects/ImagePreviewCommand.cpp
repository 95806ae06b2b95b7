#include "commands/objects/ImagePreviewCommand.h"

#include "commands/CmdHints.h"
#include "commands/objects/FillRecords.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/pictures/OMetaFileObject.h"

namespace {

OMetaFileObject* FirstMetafile(const Selection* selection)
{
    if (!selection)
        return nullptr;
    const std::vector<DrawObject*> objects = SelectedObjects(*selection);
    return objects.empty() ? nullptr : dynamic_cast<OMetaFileObject*>(objects.front());
}

} // namespace

void ImagePreviewCommand::DoSelection(Selection& selection)
{
    SetSelection(selection);
    if (OMetaFileObject* picture = FirstMetafile(GetSelection()))
        m_old = picture->GetPreviewMode();
    Redo();
}

void ImagePreviewCommand::Set(bool preview)
{
    NotifyViews(CmdHint::kHideFeedback);
    if (OMetaFileObject* picture = FirstMetafile(GetSelection()))
        picture->SetPreviewMode(preview);
    NotifyViews(fill_records::kFillChanged);
    NotifyViews(CmdHint::kShowFeedback);
}
