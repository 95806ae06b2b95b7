#include "tools/ToolManager.h"

#include "platform/classlib/CRuntimeClass.h"
#include "tools/Tool.h"
#include "view/BaseCmdTarget.h"
#include "view/KendrelView.h"

ToolManager::ToolManager(KendrelView* view) : m_view(view) {}

ToolManager::~ToolManager()
{
    m_contextBarTool = nullptr;
    while (!m_tools.empty())
        m_tools.pop_front();
}

void ToolManager::Install()
{
    KendrelView::SetToolSetFactory([](KendrelView& view) { return std::make_unique<ToolManager>(&view); });
    KendrelView::SetContextBarBuilder([](KendrelView& view, IViewTool* tool) {
        ToolManager* manager = Of(&view);
        if (!manager || !tool)
            return false;
        manager->BuildContextBar(tool->AsTool());
        return true;
    });
}

ToolManager* ToolManager::Of(const KendrelView* view)
{
    return view ? dynamic_cast<ToolManager*>(view->GetToolSet()) : nullptr;
}

Tool* ToolManager::FindTool(const CRuntimeClass* cls) const
{
    for (const auto& tool : m_tools)
        if (tool->GetRuntimeClass() == cls)
            return tool.get();
    return nullptr;
}

Tool* ToolManager::FindOrMake(const CRuntimeClass* cls)
{
    if (!cls)
        return nullptr;
    if (Tool* found = FindTool(cls))
        return found;
    std::unique_ptr<CObject> made = cls->CreateObject();
    auto* tool = dynamic_cast<Tool*>(made.get());
    if (!tool)
        return nullptr;
    made.release();
    m_tools.emplace_front(tool);
    if (m_view)
        static_cast<BaseCmdTarget*>(tool)->Init(m_view->GetDocument(), m_view);
    return tool;
}

IViewTool* ToolManager::GetTool(const CRuntimeClass* cls)
{
    Tool* tool = FindOrMake(cls);
    return tool ? tool->GetViewTool() : nullptr;
}

IViewTool* ToolManager::GetDefaultTool()
{
    Tool* tool = FindOrMake(m_defaultClass ? m_defaultClass : RUNTIME_CLASS(Tool));
    return tool ? tool->GetViewTool() : nullptr;
}

void ToolManager::BuildContextBar(Tool* tool)
{
    if (!tool)
        return;
    m_contextBarTool = tool;
    tool->ClearContextBar();
    tool->AddContextBarControls();
    tool->AfterContextBarControls();
    tool->ResetContextBarValues();
    tool->ResetContextBarExtras();
    tool->AddContextBarExtras();
    m_contextBar.DelayLayout();
}
