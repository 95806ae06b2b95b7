#include "commands/objects/HyperlinkCmd.h"

#include "attributes/Hyperlink.h"
#include "commands/CmdHints.h"
#include "objects/DrawObject.h"

HyperlinkCmd::HyperlinkCmd(std::unique_ptr<Hyperlink> link) : m_link(std::move(link))
{
}

HyperlinkCmd::~HyperlinkCmd() = default;

void HyperlinkCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void HyperlinkCmd::Redo()
{
    NotifyViews(CmdHint::kHideFeedback);
    if (DrawObject* object = GetSingleObject())
        m_link.reset(object->SetHyperlinkPointer(m_link.release()));
    NotifyViews(CmdHint::kShowFeedback);
}
