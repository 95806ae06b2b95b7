#pragma once
// A site for the command tests: a multiple-page model with one master and
// the asked number of pages, an undo stack, a log of the hints the views
// get, and the document's saved form to compare states whole.
#include "commands/CmdTransaction.h"
#include "commands/DocumentCmd.h"
#include "commands/KendrelCmdStack.h"
#include "commands/SelectionCmd.h"
#include "document/DocModelMultiple.h"
#include "document/Layer.h"
#include "document/PagePosition.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/shapes/QuickShape.h"
#include "objects/text/Frame.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace vt::test {

struct HintLog : IHintHandler {
    void OnUpdateHint(int hint, CObject*) override { hints.push_back(hint); }
    int Count(int hint) const { return static_cast<int>(std::count(hints.begin(), hints.end(), hint)); }
    std::vector<int> Take() { return std::exchange(hints, {}); }
    std::vector<int> hints;
};

struct CmdDoc {
    explicit CmdDoc(int pages = 3, unsigned levels = KendrelCmdStack::kDefaultLevels)
    {
        RegisterDocumentClasses();
        RegisterObjectClasses();
        RegisterShapeClasses();
        auto owned = std::make_unique<DocModelMultiple>();
        model = owned.get();
        doc.SetDocModel(std::move(owned));
        doc.SetPublicationType(0);
        model->CreateDefaultPages();
        while (model->GetPageCount() < pages)
            model->InsertPages(model->GetPageCount(), nullptr, doc.GetMasterSpread(0));
        doc.ResetPageSettings();
        doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&doc, levels));
        doc.AddHintHandler(&log);
    }
    ~CmdDoc() { doc.RemoveHintHandler(&log); }

    OCCmdStack& Stack() { return *doc.GetUndoStack(); }
    Spread* PageSpread(int page) const
    {
        int pos = 0;
        return model->GetSpreadOfPage(page, &pos);
    }
    // A rectangle shape on the page's top layer.
    QuickShape* AddShape(int page, const CRect& rect)
    {
        auto* shape = new QuickShape();
        shape->InitialiseInRect(rect);
        PageSpread(page)->GetTopLayer()->AppendChild(shape);
        return shape;
    }
    // A text frame holding the text on the page's top layer.
    Frame* AddFrame(int page, const CRect& rect, const std::wstring& text)
    {
        auto* frame = new Frame;
        frame->InitialiseInRect(rect);
        frame->GetOrCreateLayout();
        frame->SetText(text);
        PageSpread(page)->GetTopLayer()->AppendChild(frame);
        return frame;
    }
    Selection Select(std::initializer_list<DrawObject*> objects)
    {
        Selection selection(&doc);
        for (DrawObject* o : objects)
            selection.Add(o);
        return selection;
    }
    void Run(Kernel::CPtr<SelectionCmd> command, Selection& selection)
    {
        CmdTransaction t;
        t.Open(&doc);
        t.DoSelectionCmd(std::move(command), selection);
        t.Close();
    }
    void Run(Kernel::CPtr<DocumentCmd> command)
    {
        CmdTransaction t;
        t.Open(&doc);
        t.DoDocumentCmd(std::move(command));
        t.Close();
    }
    // The document as a save writes it: every fork's XML. What the objects
    // derive from their geometry (boxes, wrap outlines that follow the
    // shape) is rebuilt first, so two documents of the same content save
    // alike whatever was asked of them before.
    std::string Saved()
    {
        for (int i = 0; i < doc.GetSpreadCount(); ++i)
            RefreshBoxes(doc.GetSpread(i));
        for (int i = 0; i < doc.GetMasterSpreadCount(); ++i)
            RefreshBoxes(doc.GetMasterSpread(i));
        auto session = OCClassPropertySession::Create();
        doc.AttachSession(*session);
        doc.SavePropertyBag(session->GetFork(L"document", true), doc.CountObjects());
        std::string all;
        std::wstring error;
        XMLSaveAllUsedForks(
            *session,
            [&all](const std::wstring& fork, std::string& xml) {
                all += std::string(fork.begin(), fork.end()) + "\n" + xml;
                return true;
            },
            error);
        return all;
    }

    static void RefreshBoxes(DrawObject* object)
    {
        for (Tree* c = object->GetFirstChild(); c; c = c->GetNextSibling())
            if (DrawObject* d = DrawObject::AsDrawObject(c))
                RefreshBoxes(d);
        // Parked objects (a warp kept for later) are saved with their host.
        for (DrawObject* h = object->GetHiddenObjects(); h; h = DrawObject::AsDrawObject(h->GetNextSibling()))
            RefreshBoxes(h);
        object->InvalidateBounds();
        object->GetBBox();
        if (!object->IsSpreadOrLayer())
            object->UpdateWrapOutline();
    }

    KendrelDoc doc;
    HintLog log;
    DocModelMultiple* model = nullptr;
};

// Where two saved documents first differ, with a little context.
inline std::string FirstDifference(const std::string& a, const std::string& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return "the same";
    const size_t from = i > 300 ? i - 300 : 0;
    return "first difference at " + std::to_string(i) + ":\n  " + a.substr(from, 500) + "\n  " + b.substr(from, 500);
}

} // namespace vt::test
