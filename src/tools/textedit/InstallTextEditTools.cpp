#include "tools/textedit/InstallTextEditTools.h"

#include "tools/textedit/ArtTextEditTool.h"
#include "tools/textedit/FrameEditTool.h"

#include <mutex>

void InstallTextEditTools()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const CRuntimeClass* cls :
             {BaseTextTool::GetThisClass(), TextEditTool::GetThisClass(), FrameEditTool::GetThisClass(),
              ArtTextEditTool::GetThisClass()})
            AfxClassInit(cls);
    });
}
