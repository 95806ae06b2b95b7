#include "commands/text/ReplaceGlyphObjectCmd.h"

#include "commands/text/StoryRecompose.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "text/GlyphObject.h"

namespace {
enum : int { kTextObjectChanged = 38 };
}

ReplaceGlyphObjectCmd::ReplaceGlyphObjectCmd(DrawObject* owner, Story::CStory* story, GlyphObject* glyph,
                                             std::unique_ptr<DrawObject> object, std::wstring description)
    : m_owner(owner), m_story(story), m_glyph(glyph), m_object(std::move(object)),
      m_description(std::move(description))
{
}

ReplaceGlyphObjectCmd::~ReplaceGlyphObjectCmd() = default;

void ReplaceGlyphObjectCmd::Redo()
{
    if (!m_glyph || !m_object)
        return;
    m_object = m_glyph->ExchangeObject(std::move(m_object));
    if (m_owner) {
        m_owner->ScheduleEffectUpdate(0, false);
        if (KendrelDoc* document = m_owner->GetDocument()) {
            Selection owner(document, m_owner);
            document->OnHint(kTextObjectChanged, &owner);
        }
    }
    UncomposeStory(m_story);
}
