#include "attributes/RegisterAttributeClasses.h"

#include "attributes/AppObjectStyleSheet.h"
#include "attributes/Border.h"
#include "attributes/Hyperlink.h"
#include "attributes/HyperlinkTarget.h"
#include "attributes/LinkRecord.h"
#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt.h"
#include "attributes/ObStyleAtt_Border.h"
#include "attributes/ObStyleAtt_Component.h"
#include "attributes/ObStyleAtt_Fill.h"
#include "attributes/ObStyleAtt_LineStyle.h"
#include "attributes/ObStyleAtt_Text_GlyphAtts.h"
#include "attributes/ObStyleAtt_Text_ParaAtts.h"
#include "attributes/ObStyleAtt_Object.h"
#include "attributes/ObStyleAtt_Warp.h"
#include "attributes/ObStyleAtt_PolyFillMode.h"
#include "attributes/ObStyleArchiver.h"
#include "attributes/ObStyleAttBools.h"
#include "attributes/ObStyleCategory.h"
#include "attributes/ObStyleSheet.h"
#include "attributes/WebExportInfo.h"
#include "attributes/WebLightBoxInfo.h"
#include "attributes/WebOutputFile.h"
#include "attributes/WebPopupInfo.h"
#include "attributes/ColourScheme.h"
#include "attributes/SchemeColour.h"
#include "attributes/SpreadSecurityAttributes.h"
#include "attributes/WebPageProperties.h"
#include "attributes/WebSiteDirectoryConnection.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/DocResource.h"

void RegisterAttributeClasses()
{
    // Links hold document resources, border pictures are bitmap resources and
    // style values hold fills.
    OrvelGDI::DocResource::RegisterClasses();
    OrvelGDI::RegisterGraphicsClasses();
    for (const CRuntimeClass* cls : {
             RUNTIME_CLASS(Hyperlink), RUNTIME_CLASS(HyperlinkTarget), RUNTIME_CLASS(LinkRecord),
             RUNTIME_CLASS(WebPopupInfo), RUNTIME_CLASS(WebLightBoxInfo), RUNTIME_CLASS(WebSiteDirectoryConnection),
             RUNTIME_CLASS(WebOutputFile), RUNTIME_CLASS(WebExportInfo), RUNTIME_CLASS(Border), RUNTIME_CLASS(ObStyle),
             RUNTIME_CLASS(ObStyleAtt), RUNTIME_CLASS(ObStyleAttBools), RUNTIME_CLASS(ObStyleAtt_Border),
             RUNTIME_CLASS(ObStyleAtt_PolyFillMode), RUNTIME_CLASS(ObStyleAtt_Fill), RUNTIME_CLASS(ObStyleAtt_BrushFill),
             RUNTIME_CLASS(ObStyleAtt_BrushTransparency), RUNTIME_CLASS(ObStyleAtt_LineFill),
             RUNTIME_CLASS(ObStyleAtt_LineTransparency), RUNTIME_CLASS(ObStyleAtt_Component),
             RUNTIME_CLASS(ObStyleAtt_LineStyle), RUNTIME_CLASS(ObStyleAtt_LineStyleComponent),
             RUNTIME_CLASS(ObStyleAtt_Object), RUNTIME_CLASS(ObStyleAtt_Warp), RUNTIME_CLASS(ObStyleCategoryParent), RUNTIME_CLASS(ObStyleCategory), RUNTIME_CLASS(ObStyleSheet),
             RUNTIME_CLASS(AppObjectStyleSheet), RUNTIME_CLASS(ObStyleArchiver), RUNTIME_CLASS(WebPageProperties), RUNTIME_CLASS(SpreadSecurityAttributes), RUNTIME_CLASS(ColourScheme),
             RUNTIME_CLASS(SchemeColour), RUNTIME_CLASS(ObStyleAtt_Text), RUNTIME_CLASS(ObStyleAtt_Text_GlyphAtts),
             RUNTIME_CLASS(ObStyleAtt_Text_ParaAtts), RUNTIME_CLASS(ObStyleAtt_TextComponent),
             RUNTIME_CLASS(ObStyleAtt_TextComponent_GlyphAtts), RUNTIME_CLASS(ObStyleAtt_TextComponent_ParaAtts),
         })
        AfxClassInit(cls);
}
