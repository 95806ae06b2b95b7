#include "tools/shapes/LogoObjectTool.h"

VT_IMPLEMENT_DYNCREATE(LogoObjectTool, SelectTool)

void LogoObjectTool::AddContextBarExtras()
{
    GetSelectionButtons().Add(kCmdEditLogo);
    SelectTool::AddContextBarExtras();
}
