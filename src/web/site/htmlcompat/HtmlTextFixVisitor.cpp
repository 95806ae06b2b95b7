#include "web/site/htmlcompat/HtmlTextFixVisitor.h"

#include "commands/CmdTransaction.h"
#include "objects/text/Frame.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/GlyphObject.h"
#include "text/ReduceStoryTextEffects.h"
#include "text/commands/TextEngineCmd.h"
#include "web/export/ids/HtmlIds.h"
#include "web/objects/forms/WebFormBaseObject.h"
#include "web/site/htmlcompat/HtmlListAtts.h"
#include "web/site/htmlcompat/ObjectHtmlIdCmd.h"

#include <algorithm>
#include <vector>

namespace {

bool IsLayoutBreak(wchar_t c)
{
    const Story::CGlyphBreak::Type type = Story::CGlyphBreak::GetBreakType(c);
    return type == Story::CGlyphBreak::kColumn || type == Story::CGlyphBreak::kPage ||
           type == Story::CGlyphBreak::kFrame;
}

// The places of the story's lines that hold a web-form control, last first.
std::vector<size_t> WebObjectPlaces(const Story::CStory& story)
{
    std::vector<size_t> places;
    for (const auto& [offset, holder] : story.GetPlaceHolders()) {
        const auto* glyph = dynamic_cast<const GlyphObject*>(holder.get());
        if (glyph && DynamicDowncast<WebFormBaseObject>(static_cast<CObject*>(glyph->GetObject())))
            places.push_back(offset);
    }
    std::sort(places.rbegin(), places.rend());
    return places;
}

} // namespace

bool HtmlTextFixVisitor::HoldsWebObjects(const Story::CStory& story)
{
    return !WebObjectPlaces(story).empty();
}

bool HtmlTextFixVisitor::RemoveWebObjects(Story::CStory& story)
{
    // From the end, so the places before each stay where they are.
    const std::vector<size_t> places = WebObjectPlaces(story);
    for (const size_t at : places) {
        Kernel::CPtr<Story::CCmd> remove(new Story::CCmdDeleteText(&story, nullptr, at, at + 1));
        m_transaction.AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(remove)), nullptr);
    }
    return !places.empty();
}

int HtmlTextFixVisitor::RenameClashingIds(KendrelDoc* document, std::set<std::wstring>& taken, Story::CStory& story)
{
    int renamed = 0;
    for (const auto& [offset, holder] : story.GetPlaceHolders()) {
        const auto* glyph = dynamic_cast<const GlyphObject*>(holder.get());
        DrawObject* object = glyph ? glyph->GetObject() : nullptr;
        if (!object || object->GetObjectID().empty())
            continue;
        if (taken.count(object->GetObjectID()) && document) {
            std::wstring id;
            do
                id = MakeUniqueHtmlId(document, object);
            while (taken.count(id));
            m_transaction.AddDo(Kernel::CPtr<OCCmd>(new ObjectHtmlIdCmd(object, id)), nullptr);
            ++renamed;
        }
        taken.insert(object->GetObjectID());
    }
    return renamed;
}

bool HtmlTextFixVisitor::FixStory(Story::CStory& story)
{
    return FixRange(story, 0, story.GetText().size());
}

bool HtmlTextFixVisitor::FixRange(Story::CStory& story, size_t from, size_t to)
{
    std::vector<Kernel::CPtr<Story::CCmd>> commands;
    // Lists of the paragraphs the range touches.
    const auto& paragraphs = story.GetParagraphs();
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        const size_t start = paragraphs[i].start;
        const size_t end = i + 1 < paragraphs.size() ? paragraphs[i + 1].start : story.GetText().size();
        // A range that ends where a paragraph starts does not touch it; a
        // caret touches the paragraph it stands in.
        const bool after = start > to || (start == to && to > from);
        if (after || (end <= from && end != start))
            continue;
        if (Kernel::CPtr<Story::CParaAttsDelta> list = HtmlListChange(story, i))
            commands.emplace_back(new Story::CCmdApplyParaDelta(&story, nullptr, start, start, *list));
    }
    for (const StoryTextEffectChange& run : GetStoryTextEffectChanges(story))
        if (run.to > from && run.from < to)
            commands.emplace_back(new Story::CCmdApplyGlyphDelta(&story, nullptr, std::max(run.from, from),
                                                                 std::min(run.to, to), run.change));
    // Breaks from the end, so the positions before each stay where they are.
    const std::wstring& text = story.GetText();
    for (size_t i = std::min(to, text.size()); i-- > from;)
        if (IsLayoutBreak(text[i]))
            commands.emplace_back(new Story::CCmdDeleteText(&story, nullptr, i, i + 1));
    bool changed = false;
    for (const auto& command : commands) {
        Kernel::CPtr<TextEngineCmd> step(new TextEngineCmd(command));
        m_transaction.AddDo(step, nullptr);
        changed = step->WasDone() || changed;
    }
    return changed;
}

bool HtmlTextFixVisitor::FixSelection(const Story::CSelection& selection)
{
    Story::CStory* story = selection.GetStory();
    if (!story)
        return false;
    // The last range first: fixing one takes breaks out of the text.
    std::vector<Story::CSelection::Range> ranges = selection.GetRanges();
    std::sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.from > b.from; });
    bool changed = false;
    for (const auto& range : ranges)
        changed = FixRange(*story, range.from, range.to) || changed;
    return changed;
}

bool HtmlTextFixVisitor::FixTextObject(Frame& frame)
{
    Story::CStory* story = frame.GetStory(0);
    return story && FixStory(*story);
}
