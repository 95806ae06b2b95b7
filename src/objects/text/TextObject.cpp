#include "objects/text/TextObject.h"

#include "document/core/KendrelDoc.h"
#include "objects/text/StoryRootScope.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

using namespace OrvelGDI;

VT_IMPLEMENT_DYNAMIC(TextObject, DrawObject)

namespace {
// Which object shows a column; text objects are used on the GUI thread only.
std::unordered_map<const Story::CColumn*, TextObject*>& ColumnOwners()
{
    static std::unordered_map<const Story::CColumn*, TextObject*> owners;
    return owners;
}
} // namespace

TextObject::TextObject(const TextObject& other) : DrawObject(other) {}

// Each kind unregisters its columns as it lets them go.
TextObject::~TextObject() = default;

void TextObject::RegisterColumn(const Story::CColumn* column)
{
    if (column)
        ColumnOwners()[column] = this;
}

void TextObject::UnregisterColumn(const Story::CColumn* column)
{
    auto& owners = ColumnOwners();
    if (auto it = owners.find(column); it != owners.end() && it->second == this)
        owners.erase(it);
}

TextObject* TextObject::StoryGetFrameAt(const Story::CColumn* column)
{
    if (!column)
        return nullptr;
    auto& owners = ColumnOwners();
    auto it = owners.find(column);
    return it == owners.end() ? nullptr : it->second;
}

void TextObject::ComposeText()
{
    for (int i = 0; i < GetColumnCount(); ++i)
        if (Story::CLayout* layout = GetTextLayout(i); layout && !layout->IsValid())
            layout->Compose();
}

void TextObject::SetComposeTarget(int target)
{
    for (int i = 0; i < GetColumnCount(); ++i)
        if (Story::CLayout* layout = GetTextLayout(i))
            layout->SetComposeTarget(target);
}

void TextObject::UncomposeText()
{
    for (int i = 0; i < GetColumnCount(); ++i)
        if (Story::CLayout* layout = GetTextLayout(i))
            layout->Uncompose();
}

std::wstring TextObject::GetText() const
{
    const Story::CStory* story = GetStory(0);
    if (!story)
        return {};
    std::wstring text = story->GetText();
    // The final paragraph end is the story's own, not the user's.
    if (!text.empty() && text.back() == Story::CStory::kParagraphEnd)
        text.pop_back();
    return text;
}

void TextObject::SetText(const std::wstring& text)
{
    if (Story::CStory* story = GetStory(0)) {
        story->SetText(text);
        Invalidate();
    }
}

bool TextObject::HasText() const
{
    return !GetText().empty();
}

Story::CRoot* TextObject::GetStoryRoot() const
{
    if (const Story::CStory* story = GetStory(0); story && story->GetRoot())
        return story->GetRoot();
    return StoryRootScope::Current();
}

void TextObject::MoveStoriesTo(Story::CRoot* root)
{
    if (!root)
        return;
    for (int i = 0; i < std::max(1, GetColumnCount()); ++i) {
        Kernel::CPtr<Story::CStory> story(GetStory(i));
        if (!story || story->GetRoot() == root)
            continue;
        if (story->GetRoot())
            story->GetRoot()->Remove(story.get());
        root->Append(story.get());
    }
}

void TextObject::OnAttachedToDocument()
{
    if (KendrelDoc* document = GetDocument())
        MoveStoriesTo(document->GetStoryRoot());
}

CRect TextObject::GetPositionRect(int kind, int column, size_t offset, bool baseline) const
{
    const Story::CColumn* c = GetColumn(column);
    if (kind == 2 && c)
        return c->GetArea();
    if ((kind == 0 || kind == 1) && c)
        for (const Story::CLine& line : c->GetLines()) {
            // The line that holds the offset; its end belongs to the last line only.
            if (offset < line.start || offset > line.end || (offset == line.end && &line != &c->GetLines().back()))
                continue;
            if (kind == 1)
                return CRect(int32_t(std::floor(line.left)), int32_t(std::floor(line.top)),
                             int32_t(std::ceil(line.right)), int32_t(std::ceil(line.bottom)));
            const int32_t x = int32_t(std::lround(line.CaretX(offset)));
            const int32_t y = int32_t(std::lround(baseline ? line.baseline : line.top));
            return CRect(x, y, x + 1, y + 1);
        }
    const CSize size = GetObjectSize();
    return CRect(0, 0, size.cx, size.cy);
}

void TextObject::SetDropCaret(std::optional<size_t> offset)
{
    m_dropCaret = offset;
    SetDropHighlight(offset.has_value());
}

void TextObject::DrawHighlight(CRenderContext& rc)
{
    if (rc.GetDrawMode() != 0)
        return;
    rc.PushBrush(CGDIBrush(CRGBColour(0xFF6000), 75));
    rc.PushPen(CGDIPen::GetNull());
    const bool clipped = GetClipArea().HasPoints();
    if (clipped)
        rc.PushClipArea(GetClipArea(), GetClipFeather());
    const CRect box = GetBBox(true);
    rc.Rectangle(box.left, box.top, box.right, box.bottom);
    rc.PopPen();
    if (m_dropCaret) {
        // The caret stands before the character at the mark, on its line.
        for (int i = 0; i < GetColumnCount(); ++i) {
            const Story::CColumn* column = GetColumn(i);
            if (!column)
                continue;
            for (const Story::CLine& line : column->GetLines()) {
                if (*m_dropCaret < line.start || *m_dropCaret > line.end)
                    continue;
                const double x = line.CaretX(*m_dropCaret);
                const double width = 2 * std::max(1.0, rc.OneLogicalPixel());
                rc.PushPen(CGDIPen(CRGBColour(0), width));
                const O2DDblPoint ends[2] = {{x, line.top}, {x, line.bottom}};
                const size_t counts[1] = {2};
                rc.PolyPolyline(ends, counts, 1);
                rc.PopPen();
                i = GetColumnCount();
                break;
            }
        }
    }
    if (clipped)
        rc.PopClipArea();
    rc.PopBrush();
}

std::unique_ptr<TextRenderer> TextObject::CreateTextRenderer(CRenderContext* rc)
{
    return std::make_unique<TextRenderer>(rc);
}

void TextObject::DrawColumns(CRenderContext& rc)
{
    ComposeText();
    // Highlight backgrounds first, so that no run's background covers the
    // text of the run before it; then the text with its marks.
    const std::unique_ptr<TextRenderer> backgrounds = CreateTextRenderer(&rc);
    backgrounds->SetDrawText(false);
    backgrounds->SetDrawBackgrounds(true);
    backgrounds->SetSpellingMarks(false);
    const std::unique_ptr<TextRenderer> text = CreateTextRenderer(&rc);
    for (TextRenderer* renderer : {backgrounds.get(), text.get()})
        for (int i = 0; i < GetColumnCount(); ++i)
            if (Story::CColumn* column = GetColumn(i)) {
                Story::CLayout* layout = GetTextLayout(i);
                if (!renderer->RenderColumn(*column, layout ? layout->GetStory() : GetStory(0)))
                    return;
            }
}

void TextObject::AddTextToSelection(std::vector<Story::CStory*>& stories, int kinds)
{
    if (!(kinds & GetTextKind()))
        return;
    auto add = [&stories](Story::CStory* story) {
        if (story && std::find(stories.begin(), stories.end(), story) == stories.end())
            stories.push_back(story);
    };
    for (int i = 0; Story::CStory* story = GetStory(i); ++i) {
        add(story);
        // A frame's text includes the notes of its story.
        if (GetTextKind() != kFrameText)
            continue;
        TextStoryView* view = TextStoryView::Of(story);
        for (int n = 0; view && n < view->GetNoteCount(); ++n)
            if (auto* note = dynamic_cast<TextStoryView*>(view->GetNote(n)))
                add(note->GetStory());
    }
}
