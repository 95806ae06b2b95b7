#include "app/gui/ContextBarPresenter.h"

#include "app/gui/WxCommandIds.h"
#include "tools/ContextToolBar.h"
#include "tools/ToolManager.h"

#include <wx/aui/auibar.h>
#include <wx/bitmap.h>

ContextBarPresenter::ContextBarPresenter(std::vector<unsigned> fixed, Icon icon, Tip tip)
    : m_fixed(std::move(fixed)), m_icon(std::move(icon)), m_tip(std::move(tip))
{
}

std::vector<unsigned> ContextBarPresenter::Layout(const std::vector<unsigned>& fixed, const ContextToolBar* tool)
{
    std::vector<unsigned> ids;
    auto separator = [&ids] {
        if (!ids.empty() && ids.back() != 0)
            ids.push_back(0);
    };
    for (unsigned id : fixed)
        id == 0 ? separator() : ids.push_back(id);
    if (tool) {
        separator();
        for (const ContextBarControl& control : tool->GetControls()) {
            if (control.id == 0) {
                separator();
                continue;
            }
            if (control.beginGroup)
                separator();
            ids.push_back(control.id);
        }
    }
    if (!ids.empty() && ids.back() == 0)
        ids.pop_back();
    return ids;
}

bool ContextBarPresenter::Sync(wxAuiToolBar* bar, const KendrelView* view)
{
    if (!bar)
        return false;
    ToolManager* tools = view ? ToolManager::Of(view) : nullptr;
    ContextToolBar* controls = tools ? &tools->GetContextToolBar() : nullptr;
    const unsigned layout = controls ? controls->GetLayoutCount() : 0;
    if (bar == m_lastBar && tools == m_lastTools && layout == m_lastLayout)
        return false;
    m_lastBar = bar;
    m_lastTools = tools;
    m_lastLayout = layout;
    bar->ClearTools();
    for (unsigned id : Layout(m_fixed, controls)) {
        if (id == 0) {
            bar->AddSeparator();
            continue;
        }
        const wxString tip = m_tip ? m_tip(id) : wxString();
        bar->AddTool(WxCommandIds::ToWx(id), tip, m_icon ? m_icon(id) : wxBitmap(), tip);
    }
    bar->Realize();
    return true;
}
