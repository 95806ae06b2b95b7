#include "tools/cmd/InstallTools.h"

#include "tools/PanTool.h"
#include "tools/ToolManager.h"
#include "tools/create/FrameTool.h"
#include "tools/create/QSFrameTool.h"
#include "tools/rect/ZoomTool.h"
#include "tools/select/RotateTool.h"
#include "tools/select/SelectTool.h"
#include "tools/shapes/QShapeTool.h"
#include "tools/text/ArtTextTool.h"
#include "tools/text/PathTextDrawTool.h"

#include <mutex>

void InstallTools()
{
    static std::once_flag once;
    std::call_once(once, [] {
        ToolManager::Install();
        for (const CRuntimeClass* cls :
             {Tool::GetThisClass(), MouseTool::GetThisClass(), PanTool::GetThisClass(), RectTool::GetThisClass(),
              ZoomTool::GetThisClass(), FrameTool::GetThisClass(), QSFrameTool::GetThisClass(),
              SelectTool::GetThisClass(), RotateTool::GetThisClass(), QShapeTool::GetThisClass(),
              ArtTextTool::GetThisClass(), PathTextLineTool::GetThisClass(), PathTextFreehandTool::GetThisClass()})
            AfxClassInit(cls);
    });
}
