#include "commands/objects/TranAttributesCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/PictureObject.h"

TranAttributesCmd::TranAttributesCmd(const OrvelGDI::CTransparencyAttributes& attributes) : m_attributes(attributes) {}

TranAttributesCmd::TranAttributesCmd(uint32_t value, bool isColour)
{
    if (isColour)
        m_attributes.SetTransparencyColour(value);
    else
        m_attributes.SetTransparencyIndex(static_cast<int>(value));
}

TranAttributesCmd::~TranAttributesCmd() = default;

void TranAttributesCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    auto* picture = dynamic_cast<PictureObject*>(GetSelection()->GetSingleObject());
    if (picture && picture->GetTransparencyAttributes())
        m_saved = picture->GetTransparencyAttributes()->Clone();
    Redo();
}

void TranAttributesCmd::Give(const OrvelGDI::CTransparencyAttributes* attributes)
{
    auto* picture = GetSelection() ? dynamic_cast<PictureObject*>(GetSelection()->GetSingleObject()) : nullptr;
    if (!picture)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    picture->SetTransparencyAttributes(attributes);
    NotifyViews(CmdHint::kShowFeedback);
}
