#include "tools/format/FormatSource.h"

#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt_Fill.h"
#include "attributes/ObStyleAtt_LineStyle.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"

FormatSource& FormatSource::Instance()
{
    static FormatSource source;
    return source;
}

void FormatSource::Take(const Selection& selection)
{
    Clear();
    const DrawObject* first = selection.GetObjectAt(0);
    if (!first)
        return;
    m_style = ReadFormat(*first);
    m_source = first;
}

void FormatSource::Clear()
{
    m_style = nullptr;
    m_source = nullptr;
}

Kernel::CPtr<ObStyle> FormatSource::ReadFormat(const DrawObject& object)
{
    Kernel::CPtr<ObStyle> style(new ObStyle);
    if (object.GetBrushFill())
        style->AddAtt(std::make_unique<ObStyleAtt_BrushFill>(object.GetBrushFill()));
    if (object.GetBrushTransparency())
        style->AddAtt(std::make_unique<ObStyleAtt_BrushTransparency>(object.GetBrushTransparency()));
    if (object.GetPenFill())
        style->AddAtt(std::make_unique<ObStyleAtt_LineFill>(object.GetPenFill()));
    if (object.GetPenTransparency())
        style->AddAtt(std::make_unique<ObStyleAtt_LineTransparency>(object.GetPenTransparency()));
    if (object.GetLineStyle())
        style->AddAtt(std::make_unique<ObStyleAtt_LineStyle>(object.GetLineStyle()));
    return style;
}
