#pragma once
// "AutoFlow Text": the overflowing text of a frame chain goes on page by
// page from the page of its frame. Empty frames and empty pages are offered
// in turn, then, when the pages are used up and the model can add pages,
// new pages with new frames are added until the text fits. Every command run
// on the way is recorded, so that undo and redo replay them as one step.
#include "commands/DocumentCmd.h"
#include "platform/kernel/CRefCount.h"

#include <vector>

class Frame;
class FrameLayout;
class IAutoFlowHost;
class KendrelDoc;
class Layer;
class Selection;
class SelectionCmd;
class Spread;
struct CRect;

class AutoFlowCmd : public DocumentCmd {
public:
    AutoFlowCmd(KendrelDoc* document, IAutoFlowHost* host);
    ~AutoFlowCmd() override;

    std::wstring GetDescription(int) const override { return L"AutoFlow Text"; }
    // The chain to flow on; the walk starts at the frame's spread.
    void SetSourceFrame(Frame* frame);
    FrameLayout* GetSourceLayout() const { return m_source.get(); }
    int GetRecordedCount() const { return static_cast<int>(m_recorded.size()); }

    void Do() override;
    void Undo() override;
    void Redo() override;

protected:
    // Autoflow: true when text is still left to place after the walk (not
    // cancelled). Import: the user picks the frame or page that receives
    // the text (the source layout, or the start spread and page); false
    // when the import was cancelled.
    bool WalkPages(int spreadIndex, bool import = false);
    // A question; in an import, the answer that ends it asks again whether
    // to abort. `stop` is set when the answer was Cancel.
    bool Ask(const std::wstring& text, bool withCancel, bool import, bool& stop);
    bool CanAddPages() const;
    // Composes the chain; true while text is left over. A last frame that
    // took no text at all stops the flow with a warning.
    bool ComposeAndCheck(FrameLayout* layout);
    // A new frame at the end of the chain on the layer and page (a new page
    // at the end of the site without a layer); null when none was made.
    Frame* AddFrame(Layer* layer, const CRect* pageRect);
    void RecordAndDo(Kernel::CPtr<DocumentCmd> command);
    void RecordAndDoSelection(Kernel::CPtr<SelectionCmd> command, Selection& selection);
    void RecordAndDoCmd(Kernel::CPtr<OCCmd> command);

    KendrelDoc* m_document; // not owned
    IAutoFlowHost* m_host;  // not owned

    Kernel::CPtr<FrameLayout> m_source;
    int m_startSpread = -1;
    int m_startPage = 0;

private:
    // Empty first frames of chains other than the source, on the page.
    std::vector<Frame*> OfferedFrames(Spread& spread, int page, bool& pageHasFrame) const;
    bool AddPageAtEnd(Layer*& layer, CRect& pageRect);
    // The document's index of a spread's page; -1 for none.
    int DocumentPageOf(Spread* spread, int position) const;
    // A copy of the last frame on a page of the other side of facing pages
    // takes its mirrored place (or that of the frame before the last).
    void PlaceOnItsSide(Frame& copy, Frame& last, Layer& layer, const CRect& pageRect) const;
    void Connect(Frame* frame);

    int m_frameKind = 0;
    std::vector<Kernel::CPtr<OCCmd>> m_recorded;
};
