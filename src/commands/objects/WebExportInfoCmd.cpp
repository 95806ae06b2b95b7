#include "commands/objects/WebExportInfoCmd.h"

#include "attributes/WebExportInfo.h"
#include "commands/CmdHints.h"
#include "objects/DrawObject.h"

WebExportInfoCmd::WebExportInfoCmd(std::unique_ptr<WebExportInfo> settings) : m_settings(std::move(settings))
{
}

WebExportInfoCmd::~WebExportInfoCmd() = default;

void WebExportInfoCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void WebExportInfoCmd::Redo()
{
    NotifyViews(CmdHint::kHideFeedback);
    if (DrawObject* object = GetSingleObject())
        m_settings = object->SetWebExportInfo(std::move(m_settings), false);
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}
