#include "text/TextStoryFactory.h"

#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/CExporter.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CImporter.h"
#include "platform/story/CStoryFormats.h"
#include "platform/story/CLayout.h"
#include "platform/story/CNoteAtts.h"
#include "platform/system/OCAppRegistry.h"
#include "text/NoteLayout.h"
#include "text/CStoryProxy.h"
#include "text/ColourAtt.h"
#include "text/ColumnProxy.h"
#include "text/FrameLayout.h"
#include "text/LineAtt.h"
#include "text/LineStyleAtt.h"
#include "text/TransparencyAtt.h"

TextStoryFactory::~TextStoryFactory() = default;

void TextStoryFactory::SetUpMarks(Story::CLayout& layout)
{
    OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
    layout.Set(kShowIndexMarksOption, settings && settings->GetBool(L"Settings", L"Show Index Marks", false));
    layout.Set(kShowVariablesOption, settings && settings->GetBool(L"Settings", L"Show Variables", false));
}

Kernel::CPtr<Story::CStory> TextStoryFactory::NewStory()
{
    return StartStory(Kernel::CPtr<Story::CStory>(new CStoryProxy));
}

Kernel::CPtr<Story::CLayout> TextStoryFactory::NewLayout()
{
    return NewFrameLayout();
}

Kernel::CPtr<FrameLayout> TextStoryFactory::NewFrameLayout()
{
    Kernel::CPtr<FrameLayout> layout(new FrameLayout);
    SetUpMarks(*layout);
    return layout;
}

Kernel::CPtr<Story::CLayout> TextStoryFactory::NewNoteLayout()
{
    Kernel::CPtr<Story::CLayout> layout(new NoteLayout);
    SetUpMarks(*layout);
    return layout;
}

Kernel::CPtr<Story::CColumn> TextStoryFactory::NewColumn()
{
    return Kernel::CPtr<Story::CColumn>(new ColumnProxy);
}

std::unique_ptr<Story::CImporter> TextStoryFactory::NewImporter(Story::CRoot* root, void* objectFactory)
{
    auto importer = std::make_unique<Story::CImporter>(root, objectFactory);
    importer->AddFormat(Kernel::CPtr<const Story::CImportFormat>(new Story::CImportFormatIClassProperty));
    struct Native {
        const char* name;
        const wchar_t* description;
        const wchar_t* extensions;
    };
    static const Native natives[] = {
        {"OrvelStoryKendrel12", L"Scrivane Text", L"*.zpt"},
        {"OrvelStoryKendrel11", L"Scrivane Text", L"*.zpt"},
        {"OrvelStoryKendrel10", L"Scrivane Text", L"*.zpt"},
        {"OrvelStory", L"Scrivane 8 Text", L""},
    };
    for (const Native& native : natives)
        importer->AddFormat(Kernel::CPtr<const Story::CImportFormat>(
            new Story::CImportFormatNative(native.name, native.description, native.extensions)));
    importer->AddDefaultFormats(false);
    return importer;
}

std::unique_ptr<Story::CExporter> TextStoryFactory::NewExporter(Story::CRoot* root)
{
    auto exporter = std::make_unique<Story::CExporter>(root);
    exporter->AddFormat(Kernel::CPtr<const Story::CExportFormat>(new Story::CExportFormatIClassProperty));
    exporter->AddDefaultFormats(false);
    return exporter;
}

void TextStoryFactory::AddUserRtfDefaults(Story::CGlyphAttsDelta& delta)
{
    std::call_once(m_defaultsMade, [this] {
        m_defaults.reset(new Story::CGlyphAttsDelta);
        m_defaults->AddAtt(kTransparencyAtt, new TransparencyAtt);
        m_defaults->AddAtt(kOutlineStyleAtt, new LineStyleAtt(OrvelGDI::CLineStyleSolid(kDefaultOutlineWidth)));
        m_defaults->AddAtt(kOutlineFillAtt, new ColourAtt(OrvelGDI::CFillNone()));
    });
    delta.Merge(*m_defaults);
}

Kernel::CPtr<Story::CNoteAtts> TextStoryFactory::NewNoteAtts(int noteType)
{
    Kernel::CPtr<Story::CNoteAtts> atts = Story::CFactory::NewNoteAtts(noteType);
    OrvelGDI::CLineStyleSolid style(kNoteSeparatorWidth);
    style.SetIsInternalEnds(true);
    const OrvelGDI::CFillSolid black{OrvelGDI::CRGBColour(0)};
    Kernel::CPtr<LineAtt> line(new LineAtt(style, &black, 0, 0, LineAtt::Column, 0, 0));
    line->SetLength(kNoteSeparatorLength);
    atts->SetInitialLine(line.get());
    return atts;
}

Kernel::CPtr<Story::CColorAtt> TextStoryFactory::NewColorAtt(uint32_t rgb)
{
    if (rgb == kNoColour)
        return NewColorAtt();
    return Kernel::CPtr<Story::CColorAtt>(new ColourAtt(rgb));
}

Kernel::CPtr<Story::CColorAtt> TextStoryFactory::NewColorAtt()
{
    return Kernel::CPtr<Story::CColorAtt>(new ColourAtt);
}

void TextStoryFactory::SetStoryFrameTemplate(std::unique_ptr<IStoryFrameTemplate> frameTemplate)
{
    std::lock_guard lock(m_frameLock);
    m_frameTemplate = std::move(frameTemplate);
}

IStoryFrame* TextStoryFactory::OpenStoryFrame(KendrelDoc* document)
{
    std::lock_guard lock(m_frameLock);
    if (m_frame && m_frame->GetDocument() == document) {
        m_frame->Activate();
        return m_frame;
    }
    if (IStoryFrame* other = m_frame) {
        m_frame = nullptr;
        other->Close();
    }
    if (!m_frameTemplate || !document)
        return nullptr;
    m_frame = m_frameTemplate->CreateFrame(document);
    return m_frame;
}

IStoryFrame* TextStoryFactory::GetStoryFrame(KendrelDoc*) const
{
    std::lock_guard lock(m_frameLock);
    return m_frame;
}

void TextStoryFactory::OnStoryFrameClosed(IStoryFrame* frame)
{
    std::lock_guard lock(m_frameLock);
    if (frame == m_frame)
        m_frame = nullptr;
}

TextStoryFactory* GetTextStoryFactory()
{
    static TextStoryFactory factory;
    return &factory;
}
