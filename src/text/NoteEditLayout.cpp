#include "text/NoteEditLayout.h"

#include "platform/story/CStory.h"

#include <cmath>

namespace {

// The column's bottom: a body never runs out of room.
constexpr int32_t kBodyRoom = 1 << 28;

const Story::CNotePlacer::Note* PlacedNote(const Story::CColumn& host, const Story::CStory* body)
{
    const Story::CNotePlacer* notes = host.GetNotePlacer();
    if (!notes || !body)
        return nullptr;
    for (const Story::CNotePlacer::Note& note : notes->GetNotes())
        if (note.body == body)
            return &note;
    return nullptr;
}

} // namespace

Kernel::CPtr<NoteEditLayout> NoteEditLayout::Attach(Story::CStory& body, Story::CColumn& host,
                                                    Story::CLayout& hostLayout)
{
    if (!PlacedNote(host, &body))
        return nullptr;
    Kernel::CPtr<NoteEditLayout> layout;
    for (size_t i = 0; i < body.GetLayoutCount() && !layout; ++i)
        if (auto* edit = dynamic_cast<NoteEditLayout*>(body.GetLayout(i)))
            layout.reset(edit);
    if (!layout) {
        layout.reset(new NoteEditLayout);
        Kernel::CPtr<Story::CColumn> column(new Story::CColumn);
        layout->AppendColumn(column.get());
        body.AppendLayout(layout.get());
    }
    layout->SetComposeTarget(hostLayout.GetComposeTarget());
    for (int option : {kShowFieldDescription, kShowIndex, kShowVariable, kShowMarks})
        layout->Set(option, hostLayout.Get(option));
    // A body's notes are not shown inside it.
    layout->Set(kShowNotes, false);
    layout->m_host.reset(&host);
    layout->m_hostLayout.reset(&hostLayout);
    layout->Invalidate();
    layout->Sync();
    return layout;
}

void NoteEditLayout::Detach()
{
    if (Story::CStory* body = GetStory())
        body->RemoveLayout(this);
    m_host.reset();
    m_hostLayout.reset();
}

bool NoteEditLayout::Sync()
{
    Story::CColumn* column = GetColumnOfNote();
    const Story::CNotePlacer::Note* note = m_host && column ? PlacedNote(*m_host, GetStory()) : nullptr;
    if (!note)
        return false;
    const CRect area(int32_t(std::lround(note->bodyLeft)), int32_t(std::lround(note->top)),
                     int32_t(std::lround(note->bodyRight)), kBodyRoom);
    if (area != column->GetArea()) {
        column->SetArea(area);
        Invalidate();
    }
    if (!IsValid())
        Compose();
    return true;
}
