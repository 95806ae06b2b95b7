#include "text/FrameLayout.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/story/CRoot.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(FrameLayout, BaseLayout, VERSIONABLE_SCHEMA | 10)

namespace {
const wchar_t kDirectionKey[] = L"Direction";
const wchar_t* const kDirectionNames[] = {L"LeftToRight", L"RightToLeft"};
} // namespace

FrameLayout::FrameLayout()
{
    Set(kFrameOption, true);
}

FrameLayout::~FrameLayout()
{
    const std::vector<ITextFrame*> frames = std::move(m_frames);
    m_frames.clear();
    for (ITextFrame* frame : frames) {
        frame->OnRemovingFromLayout();
        frame->SetFrameLayout(nullptr);
        frame->OnLayoutDestroyed();
    }
}

void FrameLayout::InsertFrame(size_t index, ITextFrame* frame)
{
    if (!frame)
        return;
    m_frames.insert(m_frames.begin() + long(std::min(index, m_frames.size())), frame);
    frame->SetFrameLayout(this);
    frame->OnAddedToLayout();
}

void FrameLayout::AppendFrame(ITextFrame* frame)
{
    InsertFrame(m_frames.size(), frame);
}

void FrameLayout::RemoveFrame(ITextFrame* frame)
{
    if (!frame)
        return;
    frame->OnRemovingFromLayout();
    frame->SetFrameLayout(nullptr);
    auto it = std::find(m_frames.begin(), m_frames.end(), frame);
    if (it != m_frames.end())
        m_frames.erase(it);
}

ITextFrame* FrameLayout::GetFrame(int index) const
{
    return index >= 0 && size_t(index) < m_frames.size() ? m_frames[size_t(index)] : nullptr;
}

int FrameLayout::IndexOfFrame(const ITextFrame* frame) const
{
    auto it = std::find(m_frames.begin(), m_frames.end(), frame);
    return it == m_frames.end() ? -1 : int(it - m_frames.begin());
}

int FrameLayout::FrameIndexOf(const Story::CColumn& column, int first) const
{
    const bool note = column.IsNote();
    for (size_t i = size_t(std::max(first, 0)); i < m_frames.size(); ++i)
        if (note ? m_frames[i]->HoldsNoteColumn(column) : m_frames[i]->HoldsBodyColumn(column))
            return int(i);
    return -1;
}

int FrameLayout::FindFrameOfColumn(const Story::CColumn& column, int first) const
{
    return FrameIndexOf(column, first);
}

ITextFrame* FrameLayout::GetFrameForColumn(const Story::CColumn& column) const
{
    return GetFrame(FrameIndexOf(column, 0));
}

bool FrameLayout::TakeOutOrphanObject()
{
    const Story::CColumn* first = GetFirstColumn();
    ITextFrame* frame = first ? GetFrameForColumn(*first) : nullptr;
    if (!frame || frame->GetSpread() || frame->IsAnchoredInText())
        return false;
    return frame->TakeOutOfTree();
}

void FrameLayout::InsertFrameInOrder(ITextFrame* frame)
{
    if (!frame)
        return;
    const int saved = frame->GetSavedFrameIndex();
    size_t at = 0;
    for (size_t i = m_frames.size(); i-- > 0;)
        if (m_frames[i]->GetSavedFrameIndex() < saved) {
            at = i + 1;
            break;
        }
    InsertFrame(at, frame);
}

Kernel::CPtr<FrameLayout> FrameLayout::CloneWithStory() const
{
    Kernel::CPtr<FrameLayout> layout(static_cast<FrameLayout*>(BaseClone().detach()), false);
    if (!GetStory())
        return layout;
    Kernel::CPtr<Story::CStory> story = GetStory()->Clone();
    story->AppendLayout(layout.get());
    if (Story::CRoot* root = GetStory()->GetRoot())
        root->Append(story.get());
    return layout;
}

bool FrameLayout::IsSingleContinuedFrame() const
{
    return m_frames.size() == 1 && m_frames.front()->GetContinuedFrameType() != 0;
}

void FrameLayout::Serialize(CArchive& ar)
{
    int schema = 0;
    OCFF::SerializeSchema(ar, schema);
    BaseLayout::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_frames.size());
        for (ITextFrame* frame : m_frames)
            ar.WriteObject(dynamic_cast<CObject*>(frame));
        return;
    }
    // Each frame takes at least a class tag.
    const uint64_t count = ar.ReadCount(2);
    std::vector<ITextFrame*> frames;
    for (uint64_t i = 0; i < count; ++i) {
        CObject* object = ar.ReadObject(nullptr);
        auto* frame = dynamic_cast<ITextFrame*>(object);
        if (!frame) {
            delete object;
            throw CArchiveException(CArchiveException::badClass);
        }
        frames.push_back(frame);
    }
    m_frames = std::move(frames);
    for (ITextFrame* frame : m_frames)
        frame->SetFrameLayout(this);
    Set(kFrameOption, true);
    m_direction = kLeftToRight;
    Uncompose();
}

bool FrameLayout::GetProperties(IClassProperty* node) const
{
    BaseLayout::GetProperties(node);
    if (m_direction != kLeftToRight || node->GetSaveDefaults())
        node->AddAttribute(kDirectionKey, CVariant(std::wstring(kDirectionNames[m_direction])));
    return true;
}

bool FrameLayout::SetProperties(IClassProperty* node)
{
    BaseLayout::SetProperties(node);
    const std::wstring name = node->HasAttribute(kDirectionKey) ? node->GetAttributeStr(kDirectionKey) : L"";
    if (name == kDirectionNames[kLeftToRight])
        m_direction = kLeftToRight;
    else if (name == kDirectionNames[kRightToLeft])
        m_direction = kRightToLeft;
    else if (node->GetLoadDefaults())
        m_direction = kLeftToRight;
    Set(kFrameOption, true);
    return true;
}

bool FrameLayout::IsEqual(const Story::CLayout& other) const
{
    const auto* frame = dynamic_cast<const FrameLayout*>(&other);
    return frame && BaseLayout::IsEqual(other) && frame->m_direction == m_direction;
}

Kernel::CPtr<Story::CLayout> FrameLayout::BaseClone() const
{
    Kernel::CPtr<Story::CLayout> copy = BaseLayout::BaseClone();
    static_cast<FrameLayout&>(*copy).m_direction = m_direction;
    return copy;
}

bool FrameLayout::GetColumnInfo(const Story::CColumn& column, ColumnInfo what, int kind, std::wstring& text) const
{
    const ITextFrame* frame = GetFrameForColumn(column);
    return frame ? frame->GetColumnInfo(what, kind, text) : Story::CLayout::GetColumnInfo(column, what, kind, text);
}

bool FrameLayout::GetPageAreas(const Story::CColumn& column, PageAreas& areas) const
{
    const ITextFrame* frame = GetFrameForColumn(column);
    return frame && frame->GetPageAreas(areas);
}

void FrameLayout::OnStartColumn(Story::CColumn& column)
{
    if (ITextFrame* frame = GetFrameForColumn(column))
        frame->OnColumnStarted(column);
}

void FrameLayout::OnFinishColumn(Story::CColumn& column)
{
    if (ITextFrame* frame = GetFrameForColumn(column))
        frame->OnColumnFinished(column);
}

void FrameLayout::OnUncompose(const std::vector<Story::CColumn*>& columns)
{
    // Each frame hears once per run of its columns.
    int found = -1;
    for (Story::CColumn* column : columns) {
        const int index = FrameIndexOf(*column, found + 1);
        if (index < 0)
            continue;
        if (index != found)
            m_frames[size_t(index)]->OnTextUncomposed();
        found = index;
    }
}

void FrameLayout::OnComposed(const std::vector<Story::CColumn*>& columns)
{
    if (m_frames.empty())
        return;
    int position = 0;
    for (Story::CColumn* column : columns) {
        const int index = FrameIndexOf(*column, position);
        if (index < 0) {
            position = 0;
            continue;
        }
        m_frames[size_t(index)]->OnColumnComposed(*column);
        position = index;
    }
}

Kernel::CPtr<const Story::CWrapShape> FrameLayout::GetConvertedWrapShape(const Story::CColumn& target,
                                                                        const Story::CColumn& source,
                                                                        const Story::CWrapShape& shape) const
{
    const ITextFrame* to = GetFrameForColumn(target);
    const ITextFrame* from = GetFrameForColumn(source);
    const void* toObject = to ? to->GetTextObject() : nullptr;
    const void* fromObject = from ? from->GetTextObject() : nullptr;
    if (&target == &source || (toObject && toObject == fromObject))
        return Kernel::CPtr<const Story::CWrapShape>(&shape);
    if (!toObject || !fromObject || !to->GetSpread() || to->GetSpread() != from->GetSpread())
        return {};
    const O2DLtGeneral targetWorld = to->GetWorldTransform();
    if (!targetWorld.IsInvertible())
        return {};
    // From the source object's space to the spread, then into the target's.
    O2DLtGeneral transform = from->GetWorldTransform();
    transform.Combine(targetWorld.GetInverse());
    std::vector<std::vector<O2DDblPoint>> polygons = shape.GetPolygons();
    for (auto& polygon : polygons)
        for (O2DDblPoint& point : polygon)
            transform.ApplyTo(point);
    return Kernel::CPtr<const Story::CWrapShape>(
        new Story::CWrapShape(std::move(polygons), shape.GetSide(), shape.GetStandoff()));
}
