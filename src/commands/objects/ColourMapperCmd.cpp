#include "commands/objects/ColourMapperCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/FillRecords.h"
#include "document/Selection.h"
#include "objects/PictureObject.h"
#include "platform/graphics/CColourMapper.h"

ColourMapperCmd::ColourMapperCmd(const OrvelGDI::CColourMapper* mapper)
    : m_mapper(mapper ? mapper->Clone() : nullptr)
{
}

ColourMapperCmd::~ColourMapperCmd() = default;

void ColourMapperCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    if (auto* picture = dynamic_cast<PictureObject*>(GetSingleObject()))
        if (const OrvelGDI::CColourMapper* own = picture->GetColourMapper())
            m_previous = own->Clone();
    Redo();
}

void ColourMapperCmd::Give(const OrvelGDI::CColourMapper* mapper)
{
    NotifyViews(CmdHint::kHideFeedback);
    if (auto* picture = dynamic_cast<PictureObject*>(GetSingleObject()))
        picture->SetColourMapper(mapper);
    NotifyViews(fill_records::kFillChanged);
    NotifyViews(CmdHint::kShowFeedback);
}
