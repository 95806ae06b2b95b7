#include "commands/text/AutoFlowCmd.h"

#include "commands/SelectionCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/site/AddWebPageCmd.h"
#include "commands/text/FrameConnectionCmd.h"
#include "commands/text/IAutoFlowHost.h"
#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/Frame.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/story/CStory.h"
#include "text/FrameLayout.h"

#include <algorithm>
#include <functional>

namespace {

const wchar_t* const kFrameQuestion =
    L"AutoFlow into this frame?\n\nChoose Yes to flow text into this frame, No to skip this frame or Cancel to stop "
    L"AutoFlow and leave the remaining text in the overflow area.";
const wchar_t* const kPageQuestion =
    L"AutoFlow into page %d?\n\nChoose Yes to flow text into this page, No to skip this page or Cancel to stop "
    L"AutoFlow and leave the remaining text in the overflow area.";
const wchar_t* const kNoTextWarning = L"Autoflow could not flow all of your text (there may be pictures in your "
                                      L"text that do not fit in the requested frame size)";

const wchar_t* const kImportFrameQuestion =
    L"Import text into this frame?\n\nChoose Yes if you want the text imported into this frame, No to skip this "
    L"frame or Cancel to stop the text import.";
const wchar_t* const kImportPageQuestion =
    L"Import text into page %d?\n\nChoose Yes if you want the text imported into this page, No to skip this page "
    L"or Cancel to stop the text import.";
const wchar_t* const kAbortQuestion = L"This will abort your text import.\nAre you sure?";

std::wstring PageQuestion(const wchar_t* question, int page)
{
    std::wstring text = question;
    text.replace(text.find(L"%d"), 2, std::to_wstring(page));
    return text;
}

Frame* LastFrameOf(const FrameLayout* layout)
{
    const size_t count = layout ? layout->GetFrameCount() : 0;
    return count ? dynamic_cast<Frame*>(layout->GetFrame(static_cast<int>(count) - 1)) : nullptr;
}

void ForEachObject(Tree* parent, const std::function<void(DrawObject&)>& visit)
{
    for (Tree* child = parent ? parent->GetFirstChild() : nullptr; child; child = child->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(child)) {
            visit(*object);
            ForEachObject(object, visit);
        }
}

} // namespace

AutoFlowCmd::AutoFlowCmd(KendrelDoc* document, IAutoFlowHost* host) : m_document(document), m_host(host) {}

AutoFlowCmd::~AutoFlowCmd() = default;

void AutoFlowCmd::SetSourceFrame(Frame* frame)
{
    m_source = frame ? frame->GetFrameLayout() : nullptr;
    m_startSpread = 0;
    if (frame && m_document)
        for (int i = 0; i < m_document->GetSpreadCount(); ++i)
            if (m_document->GetSpread(i) == frame->GetSpread())
                m_startSpread = i;
}

bool AutoFlowCmd::CanAddPages() const
{
    const auto* model = m_document ? dynamic_cast<const DocModel*>(m_document->GetDocModel()) : nullptr;
    return model && model->CanAddPages();
}

void AutoFlowCmd::Do()
{
    if (!m_document || !m_host || !m_source)
        return;
    m_host->SaveView();
    if (WalkPages(std::max(m_startSpread, 0)) && CanAddPages())
        while (AddFrame(nullptr, nullptr))
            if (!ComposeAndCheck(m_source.get()))
                break;
    m_host->RestoreView();
}

void AutoFlowCmd::Undo()
{
    for (auto it = m_recorded.rbegin(); it != m_recorded.rend(); ++it)
        (*it)->Undo();
}

void AutoFlowCmd::Redo()
{
    for (auto& command : m_recorded)
        command->Redo();
}

void AutoFlowCmd::RecordAndDo(Kernel::CPtr<DocumentCmd> command)
{
    m_recorded.emplace_back(command.get());
    command->Do();
}

void AutoFlowCmd::RecordAndDoCmd(Kernel::CPtr<OCCmd> command)
{
    m_recorded.push_back(command);
    command->BaseDo(nullptr);
}

void AutoFlowCmd::RecordAndDoSelection(Kernel::CPtr<SelectionCmd> command, Selection& selection)
{
    m_recorded.emplace_back(command.get());
    command->DoSelection(selection);
}

std::vector<Frame*> AutoFlowCmd::OfferedFrames(Spread& spread, int page, bool& pageHasFrame) const
{
    std::vector<Frame*> offered;
    pageHasFrame = false;
    ForEachObject(&spread, [&](DrawObject& object) {
        auto* frame = dynamic_cast<Frame*>(&object);
        if (!frame || spread.GetPageIndexOfObject(frame, false) != page)
            return;
        pageHasFrame = true;
        const FrameLayout* layout = frame->GetFrameLayout();
        const Story::CStory* story = layout ? layout->GetStory() : nullptr;
        if (layout && layout != m_source.get() && frame->GetChainIndex() == 0 && story && story->GetLength() == 0)
            offered.push_back(frame);
    });
    return offered;
}

void AutoFlowCmd::Connect(Frame* frame)
{
    Selection selection(m_document, LastFrameOf(m_source.get()));
    RecordAndDoSelection(Kernel::CPtr<SelectionCmd>(new FrameConnectionCmd(frame, true)), selection);
}

bool AutoFlowCmd::Ask(const std::wstring& text, bool withCancel, bool import, bool& stop)
{
    for (;;) {
        const IAutoFlowHost::Answer answer = m_host->Ask(text, withCancel);
        const bool ends = withCancel ? answer == IAutoFlowHost::kCancel : answer == IAutoFlowHost::kNo;
        if (import && ends && m_host->Ask(kAbortQuestion, false) == IAutoFlowHost::kNo)
            continue;
        stop = answer == IAutoFlowHost::kCancel;
        return answer == IAutoFlowHost::kYes;
    }
}

bool AutoFlowCmd::WalkPages(int spreadIndex, bool import)
{
    const auto* model = dynamic_cast<const DocModel*>(m_document->GetDocModel());
    if (!model)
        return false;
    bool left = true;
    bool stop = false;
    bool firstPage = true;
    for (int s = spreadIndex; left && s < m_document->GetSpreadCount(); ++s) {
        Spread* spread = m_document->GetSpread(s);
        const int first = model->GetFirstPageIndex(spread);
        for (int i = 0; left && i < spread->GetPageCount(); ++i) {
            const int pageNumber = first + i + 1;
            bool pageHasFrame = false;
            const std::vector<Frame*> offered = OfferedFrames(*spread, i, pageHasFrame);
            if (pageHasFrame) {
                for (Frame* frame : offered) {
                    if (!left)
                        break;
                    m_host->ShowPage(pageNumber, frame);
                    const bool yes = Ask(import ? kImportFrameQuestion : kFrameQuestion, true, import, stop);
                    if (stop)
                        return false;
                    if (yes && import) {
                        m_source = frame->GetFrameLayout();
                        m_startSpread = s;
                        m_startPage = i;
                        return true;
                    }
                    if (yes) {
                        Connect(frame);
                        left = ComposeAndCheck(m_source.get());
                    }
                }
                firstPage = false;
                continue;
            }
            bool yes = import && firstPage;
            firstPage = false;
            if (!yes) {
                m_host->ShowPage(pageNumber, nullptr);
                yes = Ask(PageQuestion(import ? kImportPageQuestion : kPageQuestion, pageNumber), true, import, stop);
                if (stop)
                    return false;
            }
            if (!yes)
                continue;
            if (import) {
                m_startSpread = s;
                m_startPage = i;
                return true;
            }
            const CRect pageRect = spread->GetPageRect(i);
            if (!AddFrame(m_host->GetCurrentLayer(*spread), &pageRect))
                return false;
            left = ComposeAndCheck(m_source.get());
        }
    }
    if (import)
        m_startSpread = -1;
    return left;
}

bool AutoFlowCmd::ComposeAndCheck(FrameLayout* layout)
{
    if (!layout) {
        m_host->Warn(kNoTextWarning);
        return false;
    }
    layout->Compose();
    bool left = layout->IsOverflowing();
    if (Frame* last = LastFrameOf(layout); !last || !last->HasText()) {
        m_host->Warn(kNoTextWarning);
        left = false;
    }
    return left;
}

int AutoFlowCmd::DocumentPageOf(Spread* spread, int position) const
{
    const auto* model = dynamic_cast<const DocModel*>(m_document->GetDocModel());
    const int index = spread ? m_document->IndexOfSpread(spread, false) : -1;
    if (!model || index < 0 || position < 0)
        return -1;
    return model->GetFirstPageOfSpreadIndex(index, false) + position;
}

void AutoFlowCmd::PlaceOnItsSide(Frame& copy, Frame& last, Layer& layer, const CRect& pageRect) const
{
    const auto* model = dynamic_cast<const DocModel*>(m_document->GetDocModel());
    auto* target = dynamic_cast<Spread*>(layer.GetSpread());
    auto* from = dynamic_cast<Spread*>(last.GetSpread());
    if (!model || !model->IsFacing() || !target || !from)
        return;
    const int targetPosition = target->FindPageIndexAtPoint(pageRect.CenterPoint());
    const int lastPosition = from->GetPageIndexOfObject(&last, false);
    const int targetPage = DocumentPageOf(target, targetPosition);
    const int lastPage = DocumentPageOf(from, lastPosition);
    if (targetPage < 0 || lastPage < 0 || model->IsRightHandPage(targetPage) == model->IsRightHandPage(lastPage))
        return;
    // Facing pages: the copy stands where the frame before the last stood
    // on its page when that was a page of the target's side, else where the
    // last frame stands on its page, mirrored. Measured from the pages, not
    // the spreads: a spread of one page lies where a spread of two begins.
    const CRect to = target->GetPageRect(targetPosition);
    const CRect bounds = last.GetSpreadBounds().Normalized();
    CRect r;
    Frame* before = last.GetPreviousFrame();
    auto* beforeSpread = before ? dynamic_cast<Spread*>(before->GetSpread()) : nullptr;
    const int beforePosition = beforeSpread ? beforeSpread->GetPageIndexOfObject(before, false) : -1;
    const int beforePage = DocumentPageOf(beforeSpread, beforePosition);
    if (beforePage >= 0 && model->IsRightHandPage(beforePage) == model->IsRightHandPage(targetPage)) {
        const CRect page = beforeSpread->GetPageRect(beforePosition);
        r = before->GetSpreadBounds().Normalized();
        r.OffsetRect(to.left - page.left, to.top - page.top);
    } else {
        const CRect page = from->GetPageRect(lastPosition);
        r = CRect(to.left + (page.right - bounds.right), to.top + (bounds.top - page.top),
                  to.left + (page.right - bounds.left), to.top + (bounds.bottom - page.top));
    }
    if (r != bounds)
        copy.Transform(O2DLtGeneral(bounds, r));
}

bool AutoFlowCmd::AddPageAtEnd(Layer*& layer, CRect& pageRect)
{
    Kernel::CPtr<AddWebPageCmd> page(
        new AddWebPageCmd(m_document, m_document->GetMasterSpread(0), nullptr, nullptr, false, -1, true, false));
    RecordAndDo(Kernel::CPtr<DocumentCmd>(page.get()));
    Spread* spread = page->GetNewSpread();
    if (!spread || spread->GetPageCount() == 0)
        return false;
    layer = m_host->GetCurrentLayer(*spread);
    if (!layer)
        layer = spread->GetPrimaryLayer();
    pageRect = spread->GetPageRect(spread->GetPageCount() - 1);
    return layer != nullptr;
}

Frame* AutoFlowCmd::AddFrame(Layer* layer, const CRect* pageRect)
{
    // Without a chain (an import into a new frame) the frame starts one.
    Frame* last = LastFrameOf(m_source.get());
    if (!last)
        m_frameKind = IAutoFlowHost::kKindPageSize;
    if (m_frameKind == IAutoFlowHost::kKindNone) {
        m_frameKind = IAutoFlowHost::kKindPageSize;
        auto* spread = dynamic_cast<Spread*>(last->GetSpread());
        const int page = spread ? spread->GetPageIndexOfObject(last, false) : -1;
        if (page >= 0 && last->GetSpreadBounds() != spread->GetPageRect(page))
            m_frameKind = m_host->ChooseFrameKind();
        if (m_frameKind == IAutoFlowHost::kKindNone)
            return nullptr;
    }
    CRect rect;
    if (!layer) {
        if (!AddPageAtEnd(layer, rect))
            return nullptr;
    } else if (pageRect) {
        rect = *pageRect;
    }
    Frame* frame = nullptr;
    if (m_frameKind == IAutoFlowHost::kKindCopyLast) {
        frame = last->DuplicateWithoutStory().release();
        PlaceOnItsSide(*frame, *last, *layer, rect);
    } else {
        frame = new Frame;
        frame->ApplyDefaultAttributes(m_document->GetDocSettings());
        frame->InitialiseInRect(rect);
    }
    RecordAndDo(Kernel::CPtr<DocumentCmd>(new InsertObject(frame, layer, false)));
    if (last) {
        Connect(frame);
    } else {
        Selection selection(m_document, frame);
        RecordAndDoSelection(Kernel::CPtr<SelectionCmd>(new FrameConnectionCmd(frame, false)), selection);
        m_source = frame->GetFrameLayout();
    }
    return frame;
}
