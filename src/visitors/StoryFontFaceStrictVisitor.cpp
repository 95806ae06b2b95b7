#include "visitors/StoryFontFaceStrictVisitor.h"

#include "platform/story/CGlyphAtts.h"
#include "visitors/IFontExportTreatment.h"

void StoryFontFaceStrictVisitor::OnGlyphAtts(const Story::CGlyphAtts& atts)
{
    if (m_found)
        return;
    IFontExportTreatment::Treatment treatment{};
    m_found = m_fonts.GetTreatment(atts.fontName, treatment) && treatment == IFontExportTreatment::kRasterize;
}
