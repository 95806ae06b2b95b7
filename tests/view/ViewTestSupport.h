#pragma once
// A page view over a document of a few pages, with a window stand-in, a
// tool that records what reaches it, and a box object that paints itself.
#include "document/DocModelMultiple.h"
#include "document/Layer.h"
#include "document/PasteboardSpread.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "document/PagePosition.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"
#include "view/IViewHost.h"
#include "view/IViewTool.h"
#include "view/KendrelView.h"

#include <memory>
#include <string>
#include <vector>

namespace vt::test {

// A filled box in its spread's coordinates; colour as 0xRRGGBB.
class ColourBox : public DrawObject {
public:
    ColourBox(const CRect& r, uint32_t rgb) : m_r(r), m_rgb(rgb) {}
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<ColourBox>(*this); }
    using DrawObject::Render;
    void RecalcBounds() override { SetBoxes(m_r, m_r, m_r); }
    int Render(OrvelGDI::CRenderContext& rc) override
    {
        // The parent has pushed this object's transform. The brush takes the
        // colour blue first.
        const uint32_t bgr = ((m_rgb & 0xFF) << 16) | (m_rgb & 0xFF00) | ((m_rgb >> 16) & 0xFF);
        rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(bgr))));
        rc.Rectangle(m_r.left, m_r.top, m_r.right, m_r.bottom);
        rc.PopBrush();
        return 0;
    }

private:
    CRect m_r;
    uint32_t m_rgb;
};

// Records each call as a word, for order checks.
class RecordingTool : public IViewTool {
public:
    Tool* AsTool() override { return nullptr; }
    BaseCmdTarget* AsCmdTarget() override { return target; }
    void Activate() override { log.push_back("activate"); }
    void Deactivate() override { log.push_back("deactivate"); }
    void OnMouseMove(uint32_t, CPoint) override { log.push_back("move"); }
    void OnLButtonDown(uint32_t, CPoint) override { log.push_back("down"); }
    void OnMouseWheel(uint32_t, CPoint, double delta) override { log.push_back("wheel" + std::to_string(int(delta))); }
    void OnKeyDown(uint32_t, uint32_t, uint32_t) override { log.push_back("key"); }
    void OnTimer(int id) override { log.push_back("timer" + std::to_string(id)); }
    void OnSetFocus() override { log.push_back("focus"); }
    std::wstring GetStatusText() override { return status; }
    void OnSelectionChanged(bool, bool) override { log.push_back("changed"); }
    void OnUpdate(KendrelView*, int hint, CObject*) override { log.push_back("hint" + std::to_string(hint)); }
    void DrawFeedback(OrvelGDI::CRenderContext& rc) override
    {
        if (feedback.IsRectEmpty())
            return;
        rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x00FF00))));
        rc.Rectangle(feedback.left, feedback.top, feedback.right, feedback.bottom);
        rc.PopBrush();
    }
    bool Saw(const std::string& word) const
    {
        for (const auto& w : log)
            if (w == word)
                return true;
        return false;
    }
    std::vector<std::string> log;
    std::wstring status;
    CRect feedback; // paper
    BaseCmdTarget* target = nullptr;
};

struct RecordingHost : IViewHost {
    void InvalidateWindow(const CRect& client) override { invalidated.push_back(client); }
    void SetStatusText(const std::wstring& text) override { status = text; }
    void UpdateRulers() override { ++rulerUpdates; }
    std::vector<CRect> invalidated;
    std::wstring status;
    int rulerUpdates = 0;
};

// Counts the hints that reach the document's handlers.
struct ViewHintLog : IHintHandler {
    void OnUpdateHint(int hint, CObject*) override { hints.push_back(hint); }
    int Count(int hint) const
    {
        int n = 0;
        for (int h : hints)
            n += h == hint;
        return n;
    }
    std::vector<int> hints;
};

struct ViewDoc {
    explicit ViewDoc(int pages = 2, int width = 400, int height = 300)
    {
        RegisterDocumentClasses();
        AfxClassInit(RUNTIME_CLASS(PasteboardSpread));
        auto owned = std::make_unique<DocModelMultiple>();
        model = owned.get();
        doc.SetDocModel(std::move(owned));
        model->CreateDefaultPages();
        while (model->GetPageCount() < pages)
            model->InsertPages(model->GetPageCount(), nullptr, doc.GetMasterSpread(0));
        doc.AddHintHandler(&hints);
        view = std::make_unique<KendrelView>(&doc);
        view->SetHost(&host);
        view->SetClientSize(width, height);
        view->OnInitialUpdate();
    }
    ~ViewDoc()
    {
        view.reset();
        doc.RemoveHintHandler(&hints);
    }
    ColourBox* AddBox(int spread, const CRect& r, uint32_t rgb)
    {
        auto* box = new ColourBox(r, rgb);
        doc.GetSpread(spread)->GetTopLayer()->AppendChild(box);
        return box;
    }
    // The frame's pixel at a paper point.
    uint32_t PixelAt(CPoint paper) const
    {
        const CPoint c = view->PaperToClient(paper);
        if (c.x < 0 || c.y < 0 || c.x >= view->GetClientWidth() || c.y >= view->GetClientHeight())
            return 0xDEAD;
        return view->GetFrameBits()[c.y * view->GetClientWidth() + c.x] & 0xFFFFFF;
    }
    KendrelDoc doc;
    DocModelMultiple* model = nullptr;
    ViewHintLog hints;
    RecordingHost host;
    // Outlives the view, which deactivates its tool as it goes.
    RecordingTool tool;
    std::unique_ptr<KendrelView> view;
};

} // namespace vt::test
