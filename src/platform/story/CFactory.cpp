#include "platform/story/CFactory.h"

#include "platform/story/CExporter.h"
#include "platform/story/CImporter.h"

#include "platform/story/CColorAtt.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CLayout.h"
#include "platform/story/CNoteAtts.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"

namespace Story {

Kernel::CPtr<CStory> CFactory::NewStory()
{
    return StartStory(Kernel::CPtr<CStory>(new CStory));
}

Kernel::CPtr<CStory> CFactory::StartStory(Kernel::CPtr<CStory> story)
{
    Kernel::CPtr<CGlyphAttsDelta> defaults = NewGlyphAttsDelta();
    AddUserRtfDefaults(*defaults);
    story->ApplyDelta(0, 0, *defaults);
    return story;
}

Kernel::CPtr<CLayout> CFactory::NewLayout()
{
    return Kernel::CPtr<CLayout>(new CLayout);
}

Kernel::CPtr<CLayout> CFactory::NewNoteLayout()
{
    return Kernel::CPtr<CLayout>(new CLayout);
}

Kernel::CPtr<CColumn> CFactory::NewColumn()
{
    return Kernel::CPtr<CColumn>(new CColumn);
}

Kernel::CPtr<CStyleSheet> CFactory::NewStyleSheet()
{
    return Kernel::CPtr<CStyleSheet>(new CStyleSheet);
}

Kernel::CPtr<CGlyphAttsDelta> CFactory::NewGlyphAttsDelta()
{
    return Kernel::CPtr<CGlyphAttsDelta>(new CGlyphAttsDelta);
}

Kernel::CPtr<CParaAttsDelta> CFactory::NewParaAttsDelta()
{
    return Kernel::CPtr<CParaAttsDelta>(new CParaAttsDelta);
}

Kernel::CPtr<CColorAtt> CFactory::NewColorAtt(uint32_t rgb)
{
    return Kernel::CPtr<CColorAtt>(new CColorRGBAtt(rgb));
}

Kernel::CPtr<CColorAtt> CFactory::NewColorAtt()
{
    return NewColorAtt(0);
}

Kernel::CPtr<CNoteAtts> CFactory::NewNoteAtts(int noteType)
{
    return Kernel::CPtr<CNoteAtts>(new CNoteAtts(noteType));
}

void CFactory::AddUserRtfDefaults(CGlyphAttsDelta&) {}

std::unique_ptr<CImporter> CFactory::NewImporter(CRoot* root, void* objectFactory)
{
    auto importer = std::make_unique<CImporter>(root, objectFactory);
    importer->AddDefaultFormats(true);
    return importer;
}

std::unique_ptr<CExporter> CFactory::NewExporter(CRoot* root)
{
    auto exporter = std::make_unique<CExporter>(root);
    exporter->AddDefaultFormats(true);
    return exporter;
}

} // namespace Story
