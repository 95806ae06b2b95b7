#include "app/gui/FrameDisabler.h"

#include "app/gui/CMainFrame.h"
#include "app/gui/KDMdiClient.h"
#include "app/gui/KendrelApp.h"

namespace {

CMainFrame* RunningMainFrame()
{
    auto* app = dynamic_cast<KendrelApp*>(wxTheApp);
    return app ? app->GetMainFrame() : nullptr;
}

} // namespace

FrameDisabler::FrameDisabler(wxWindow* keep) : FrameDisabler(RunningMainFrame(), keep) {}

FrameDisabler::FrameDisabler(CMainFrame* frame, wxWindow* keep) : m_frame(frame), m_keep(keep)
{
    EnableAll(m_frame, false, m_keep);
}

FrameDisabler::~FrameDisabler()
{
    EnableAll(m_frame, true, m_keep);
}

void FrameDisabler::EnableAll(CMainFrame* frame, bool enable, wxWindow* keep)
{
    if (!frame)
        return;
    if (KDMdiClient* client = frame->GetMdiClient(); client && client != keep)
        client->Enable(enable);
    if (frame != keep)
        frame->Enable(enable);
}
