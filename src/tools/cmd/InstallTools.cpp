#include "tools/cmd/InstallTools.h"

#include "tools/PanTool.h"
#include "tools/cmd/ToolCmdTarget.h"
#include "tools/cmd/ToolsCmdTarget.h"
#include "view/KendrelView.h"
#include "tools/ToolManager.h"
#include "tools/connector/ConnectorEditTool.h"
#include "tools/connector/ConnectorTool.h"
#include "tools/connector/PortTool.h"
#include "tools/curve/BezierTool.h"
#include "tools/curve/CurveFrameTool.h"
#include "tools/curve/FreehandTool.h"
#include "tools/curve/IrregularCropTool.h"
#include "tools/curve/IrregularWrapTool.h"
#include "tools/curve/LineTool.h"
#include "tools/curve/PolyCurveEditTool.h"
#include "tools/curve/RegularCropTool.h"
#include "tools/fill/FillEditTool.h"
#include "tools/fill/TransEditTool.h"
#include "tools/create/FrameTool.h"
#include "tools/create/QSFrameTool.h"
#include "tools/rect/ZoomTool.h"
#include "tools/select/RotateTool.h"
#include "tools/select/SelectTool.h"
#include "tools/shapes/QShapeTool.h"
#include "tools/text/ArtTextTool.h"
#include "tools/text/PathTextBezierTool.h"
#include "tools/text/PathTextDrawTool.h"
#include "tools/text/PathTextEditTool.h"
#include "tools/colour/ColourPickerTool.h"
#include "tools/format/FormatPainterTool.h"
#include "tools/guides/GuideTool.h"
#include "tools/hotspot/HotSpotEditTool.h"
#include "tools/link/FrameConnectTool.h"
#include "tools/hints/PageHintEditTool.h"
#include "tools/hints/PageHintTool.h"
#include "tools/warp/WarpEditTool.h"
#include "tools/shadow/ShadowTool.h"
#include "tools/hotspot/HotSpotTool.h"
#include "tools/picture/DecorationTool.h"
#include "tools/picture/ImageSelectTool.h"
#include "tools/picture/ImageTool.h"
#include "tools/picture/RedEyeTool.h"
#include "tools/picture/TransparentColourPickerTool.h"
#include "tools/placement/PlacementTool.h"
#include "tools/shapes/LogoObjectTool.h"
#include "tools/shapes/QSTextTool.h"
#include "tools/shapes/QShapeEditTool.h"
#include "tools/table/CalendarEditTool.h"
#include "tools/table/TableEditTool.h"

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
              ArtTextTool::GetThisClass(), PathTextLineTool::GetThisClass(), PathTextFreehandTool::GetThisClass(),
              // Tools that commands choose by class name (the format painter of the
              // clipboard target, say) are found only when registered.
              GuideTool::GetThisClass(), PlacementTool::GetThisClass(), QShapeEditTool::GetThisClass(),
              QSTextTool::GetThisClass(), LogoObjectTool::GetThisClass(), HotSpotTool::GetThisClass(),
              HotSpotEditTool::GetThisClass(), FormatPainterTool::GetThisClass(), ColourPickerTool::GetThisClass(),
              ImageTool::GetThisClass(), ImageSelectTool::GetThisClass(), DecorationTool::GetThisClass(),
              RedEyeTool::GetThisClass(), TransparentColourPickerTool::GetThisClass(),
              ConnectorTool::GetThisClass(), ConnectorEditTool::GetThisClass(), PortTool::GetThisClass(),
              FrameConnectTool::GetThisClass(), PageHintTool::GetThisClass(), PageHintEditTool::GetThisClass(),
              WarpEditTool::GetThisClass(), ShadowTool::GetThisClass(), PolyCurveEditTool::GetThisClass(),
              BezierTool::GetThisClass(), FreehandTool::GetThisClass(), LineTool::GetThisClass(),
              IrregularCropTool::GetThisClass(), IrregularWrapTool::GetThisClass(), RegularCropTool::GetThisClass(),
              CurveFrameTool::GetThisClass(), PathTextBezierTool::GetThisClass(), FillEditTool::GetThisClass(),
              TransEditTool::GetThisClass(), PathTextEditTool::GetThisClass(), TableEditTool::GetThisClass(),
              CalendarEditTool::GetThisClass()})
            AfxClassInit(cls);
    });
}

bool AppendToolTarget(KendrelView& view, std::string_view targetClass)
{
    if (targetClass == "ToolCmdTarget")
        view.AddCommandTarget(std::make_unique<ToolCmdTarget>());
    else if (targetClass == "ToolsCmdTarget")
        view.AddCommandTarget(std::make_unique<ToolsCmdTarget>());
    else
        return false;
    return true;
}
