#include "commands/text/GlyphObjectCmd.h"

#include "commands/CmdHints.h"
#include "commands/text/StoryRecompose.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtScale.h"
#include "text/GlyphObject.h"

GlyphObjectCmd::GlyphObjectCmd(GlyphObject* glyph, Story::CStory* story, const AnchoredObjectSettings& settings)
    : m_glyph(glyph), m_story(story), m_new(settings)
{
}

void GlyphObjectCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    if (!m_glyph)
        return;
    m_old = m_glyph->GetSettings();
    if (DrawObject* object = m_glyph->GetObject()) {
        m_oldBox = object->GetBaseBBox(true);
        m_oldDistances = object->GetWrapOutline().GetBorders();
    }
    Redo();
}

void GlyphObjectCmd::Apply(const AnchoredObjectSettings& settings)
{
    if (!m_glyph)
        return;
    m_glyph->SetSettings(settings);
    UncomposeStory(m_story);
}

void GlyphObjectCmd::Redo()
{
    NotifyViews(CmdHint::kHideFeedback);
    Apply(m_new);
    NotifyViews(CmdHint::kShowFeedback);
}

void GlyphObjectCmd::RestoreSizeAndDistances()
{
    DrawObject* object = m_glyph ? m_glyph->GetObject() : nullptr;
    if (!object)
        return;
    const CRect now = object->GetBaseBBox(true);
    KendrelDoc* document = GetSelection() ? GetSelection()->GetDocument() : nullptr;
    Selection selection(document, object);
    const bool placed = object->GetParent() != nullptr;
    if (placed && document)
        document->OnHint(CmdHint::kHideFeedback, &selection);
    if (now.Width() > 0 && now.Height() > 0 && !m_oldBox.IsRectEmpty()) {
        // In the object's own space: its transform undone, scaled, redone.
        const O2DLtGeneral local = object->GetLocalTransform();
        O2DLtGeneral change = local.GetInverse();
        change.Combine(O2DLtScale(static_cast<double>(m_oldBox.Width()) / now.Width(),
                                  static_cast<double>(m_oldBox.Height()) / now.Height()));
        change.Combine(local);
        object->Transform(change);
    }
    WrapOutline wrap = object->GetWrapOutline();
    wrap.SetDistances(m_oldDistances.left, m_oldDistances.top, m_oldDistances.right, m_oldDistances.bottom);
    object->SetWrapOutline(wrap);
    if (placed && document)
        document->OnHint(CmdHint::kShowFeedback, &selection);
}

void GlyphObjectCmd::Undo()
{
    NotifyViews(CmdHint::kHideFeedback);
    Apply(m_old);
    if ((m_old.isFloating || !m_old.isInlineScale) && !m_new.isFloating && m_new.isInlineScale)
        RestoreSizeAndDistances();
    NotifyViews(CmdHint::kShowFeedback);
}
