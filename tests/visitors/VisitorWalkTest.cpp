#include "document/Layer.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/IStory.h"
#include "visitors/Visitor.h"
#include "web/objects/menus/IMenuGraphicalOptions.h"
#include "web/objects/menus/WebPopupMenuOptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& s)
{
    return std::string(s.begin(), s.end());
}

class WalkLeaf : public DrawObject {
public:
    explicit WalkLeaf(const wchar_t* label = L"") { SetLabel(label); }
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<WalkLeaf>(*this); }
};

WalkLeaf* Put(Tree* parent, const wchar_t* label)
{
    auto* leaf = new WalkLeaf(label);
    parent->AppendChild(leaf);
    return leaf;
}

Spread* Named(Spread* spread, const wchar_t* label)
{
    spread->SetLabel(label);
    return spread;
}

// Logs every step of a walk; answers `result` at the step named `stopAt`.
class Recorder : public Visitor {
public:
    explicit Recorder(uint32_t flags = 0, bool forward = true) : Visitor(flags, forward) {}
    std::vector<std::string> log;
    std::string stopAt;
    int result = WALK_STOP;
    bool numbering = false; // log the master's page-number context

    int VisitDrawObject(Visited<DrawObject> o) override { return Log(Utf8(o->GetLabel())); }
    int VisitPage(Page* page) override { return Log("page " + std::to_string(page->GetRect().left)); }
    int VisitMasterSpread(Spread* s) override
    {
        std::string entry = "master " + Utf8(s->GetLabel());
        if (numbering) {
            int spreadValue, pageValue;
            bool fixed;
            s->GetPageNumbering(spreadValue, pageValue, fixed);
            entry += " (" + std::to_string(spreadValue) + "," + std::to_string(pageValue) + (fixed ? ",fixed)" : ")");
        }
        return Step(entry, [&] { return Visitor::VisitMasterSpread(s); });
    }
    int VisitPageSpread(Spread* s) override
    {
        return Step("spread " + Utf8(s->GetLabel()), [&] { return Visitor::VisitPageSpread(s); });
    }
    int VisitModeSpread(Spread* s) override
    {
        return Step("mode", [&] { return Visitor::VisitModeSpread(s); });
    }
    int VisitLogoSpread(Spread* s) override
    {
        return Step("logo spread", [&] { return Visitor::VisitLogoSpread(s); });
    }
    int VisitThemeGraphicMgr(Spread* s) override
    {
        return Step("theme manager", [&] { return Visitor::VisitThemeGraphicMgr(s); });
    }

private:
    int Log(const std::string& entry)
    {
        log.push_back(entry);
        return entry == stopAt ? result : WALK_CONTINUE;
    }
    template <class Base>
    int Step(const std::string& entry, Base base)
    {
        const int r = Log(entry);
        return r != WALK_CONTINUE ? r : base();
    }
};

// Two masters; two page spreads whose pages show masters; the pasteboard,
// typed spreads 1 and 2, the logo spread and a theme-graphic manager. Page
// rectangles carry a page number in their left edge.
struct Site {
    // Before the document: it makes its page model from the registered classes.
    struct Registration {
        Registration() { RegisterDocumentClasses(); }
    } registration;
    KendrelDoc doc;
    Spread* m0;
    Spread* m1;
    Spread* p0;
    Spread* p1;
    Tree* group;

    Site()
    {
        m0 = AddMaster(L"M0", L"m0", 100);
        m1 = AddMaster(L"M1", L"m1", 101);
        p0 = Named(new Spread, L"P0");
        doc.InsertSpread(p0);
        p0->InsertPage(Numbered(0), m0);
        p0->InsertPage(Numbered(1), m1);
        group = Put(p0->GetTopLayer(), L"g");
        Put(group, L"g.a");
        Put(group, L"g.b");
        Put(p0->GetTopLayer(), L"p0");
        p1 = Named(new Spread, L"P1");
        doc.InsertSpread(p1);
        p1->InsertPage(Numbered(2), m0);
        Put(p1->GetTopLayer(), L"p1");
        Put(doc.GetModeSpread()->GetFirstLayer(), L"pasteboard");
        Put(doc.GetTypedSpread(KendrelDoc::TYPED_GENERAL_1, true)->GetFirstLayer(), L"typed1");
        Put(doc.GetTypedSpread(KendrelDoc::TYPED_GENERAL_2, true)->GetFirstLayer(), L"typed2");
        Put(doc.GetTypedSpread(KendrelDoc::TYPED_LOGO, true)->GetFirstLayer(), L"logo");
        auto manager = std::make_unique<Spread>();
        Put(manager->GetFirstLayer(), L"theme");
        doc.SetThemeGraphicMgr(std::move(manager));
    }

    static std::unique_ptr<Page> Numbered(int n)
    {
        auto page = std::make_unique<Page>();
        page->SetRect(CRect(n, 0, n + 1000, 1000), false);
        return page;
    }

    Spread* AddMaster(const wchar_t* name, const wchar_t* object, int pageNumber)
    {
        Spread* master = Named(new Spread, name);
        doc.InsertMasterSpread(master);
        master->InsertPage(Numbered(pageNumber), nullptr);
        Put(master->GetFirstLayer(), object);
        return master;
    }
};

const std::vector<std::string> kDocumentWalk = {
    "master M0", "m0", "page 100", "master M1", "m1", "page 101",
    "spread P0", "g", "g.a", "g.b", "p0", "page 0", "page 1",
    "spread P1", "p1", "page 2",
    "mode", "pasteboard", "typed2", "typed1", "logo spread", "theme manager",
};

} // namespace

TEST(VisitorDocumentWalk, VisitsEverySpreadKindInOrderButNotLogoOrThemeObjects)
{
    Site site;
    Recorder r;
    EXPECT_EQ(r.VisitDocument(&site.doc), WALK_CONTINUE);
    EXPECT_EQ(r.log, kDocumentWalk);
}

TEST(VisitorDocumentWalk, MakesNoTypedSpreadAndWalksThePasteboardThatExists)
{
    RegisterDocumentClasses();
    KendrelDoc doc;
    Recorder r;
    EXPECT_EQ(r.VisitDocument(&doc), WALK_CONTINUE);
    EXPECT_TRUE(r.log.empty()) << "a walk changes nothing, so it saves as it was";
    for (int kind : {0, 1, 2, 3, 4, 5})
        EXPECT_EQ(doc.GetTypedSpread(kind, false), nullptr) << kind;
    ASSERT_NE(doc.GetModeSpread(), nullptr);
    EXPECT_EQ(r.VisitDocument(&doc), WALK_CONTINUE);
    EXPECT_EQ(r.log, std::vector<std::string>{"mode"});
}

TEST(VisitorDocumentWalk, ResultsStopSkipOrPassAsTheirLevelSays)
{
    struct Case {
        const char* stopAt;
        int result;
        int walkResult;
        const char* lastEntry; // empty: the whole walk ran
    };
    const Case cases[] = {
        {"m0", WALK_STOP, WALK_STOP, "m0"},
        {"master M1", WALK_STOP, WALK_STOP, "master M1"},
        {"g.a", WALK_STOP, WALK_STOP, "g.a"},
        {"page 1", 5, 5, "page 1"},
        {"spread P1", 3, 3, "spread P1"},
        {"mode", WALK_STOP, WALK_STOP, "mode"},
        {"pasteboard", WALK_STOP, WALK_STOP, "pasteboard"},
        {"typed2", WALK_STOP, WALK_STOP, "typed2"},
        {"typed1", WALK_STOP, WALK_STOP, "typed1"},
        {"logo spread", 4, 4, "logo spread"},
        {"theme manager", WALK_STOP, WALK_STOP, "theme manager"},
        // Inside the object walk 3 counts as 0 and 1 skips the children only.
        {"g", 3, WALK_CONTINUE, ""},
        {"p0", 3, WALK_CONTINUE, ""},
    };
    for (const Case& c : cases) {
        Site site;
        Recorder r;
        r.stopAt = c.stopAt;
        r.result = c.result;
        EXPECT_EQ(r.VisitDocument(&site.doc), c.walkResult) << c.stopAt;
        if (*c.lastEntry)
            EXPECT_EQ(r.log.back(), c.lastEntry) << c.stopAt;
        else
            EXPECT_EQ(r.log, kDocumentWalk) << c.stopAt;
    }
}

TEST(VisitorDocumentWalk, SkippedGroupAndBackwardSiblings)
{
    Site site;
    Recorder skip;
    skip.stopAt = "g";
    skip.result = WALK_SKIP_CHILDREN;
    EXPECT_EQ(skip.VisitPageContent(site.p0), WALK_CONTINUE);
    EXPECT_EQ(skip.log, (std::vector<std::string>{"g", "p0", "page 0", "page 1"}));

    Recorder backward(0, false);
    EXPECT_EQ(backward.VisitPageContent(site.p0), WALK_CONTINUE);
    EXPECT_EQ(backward.log, (std::vector<std::string>{"p0", "g", "g.b", "g.a", "page 0", "page 1"}))
        << "pages keep their order";
}

TEST(VisitorDocumentWalk, NonPrintingLayersAreSkippedUnlessAsked)
{
    Site site;
    ASSERT_TRUE(site.p1->GetFirstLayer()->HasPageItems()) << "the master layer lies below the page's own";
    Layer* plain = site.p1->GetTopLayer();
    plain->GetInfo()->SetPrintable(false);
    Recorder r;
    r.VisitPageSpread(site.p1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"spread P1", "page 2"}));

    Recorder all(VISIT_NONPRINTING_LAYERS);
    all.VisitPageSpread(site.p1);
    EXPECT_EQ(all.log, (std::vector<std::string>{"spread P1", "p1", "page 2"}))
        << "and a layer never reaches VisitDrawObject";

    plain->GetInfo()->SetPrintable(true);
    plain->GetInfo()->SetVisible(false);
    Recorder hidden;
    hidden.VisitPageSpread(site.p1);
    EXPECT_EQ(hidden.log, all.log) << "an invisible printable layer is walked";
}

TEST(VisitorRepeatedItems, MastersShowTheNumbersOfTheirPagesAndGetTheirOwnBack)
{
    Site site;
    site.m0->SetPageNumbering(7, 8, false);
    Recorder r;
    r.numbering = true;
    EXPECT_EQ(r.VisitRepeatedItems(site.p0, true), WALK_CONTINUE);
    EXPECT_EQ(r.VisitRepeatedItems(site.p1, true), WALK_CONTINUE);
    EXPECT_EQ(r.log, (std::vector<std::string>{
                         "master M0 (0,0,fixed)", "m0", "page 100", "master M1 (0,1,fixed)", "m1", "page 101",
                         "spread P0", "g", "g.a", "g.b", "p0", "page 0", "page 1",
                         "master M0 (1,2,fixed)", "m0", "page 100", "spread P1", "p1", "page 2"}));
    int spreadValue, pageValue;
    bool fixed;
    site.m0->GetPageNumbering(spreadValue, pageValue, fixed);
    EXPECT_EQ(std::make_tuple(spreadValue, pageValue, fixed), std::make_tuple(7, 8, false));

    Recorder plain;
    plain.numbering = true;
    plain.VisitRepeatedItems(site.p1, false);
    EXPECT_EQ(plain.log.front(), "master M0 (7,8)");
}

TEST(VisitorRepeatedItems, AStoppedVisitStillRestoresTheNumbering)
{
    Site site;
    Recorder r;
    r.stopAt = "m1";
    EXPECT_EQ(r.VisitRepeatedItems(site.p0, true), WALK_STOP);
    EXPECT_EQ(r.log.back(), "m1");
    int spreadValue, pageValue;
    bool fixed;
    site.m1->GetPageNumbering(spreadValue, pageValue, fixed);
    EXPECT_EQ(std::make_tuple(spreadValue, pageValue, fixed), std::make_tuple(-1, -1, false));
}

TEST(VisitorSelection, VisitsInSelectionOrderWithSubtreesUntilStopped)
{
    Site site;
    Selection selection(&site.doc);
    auto* p1 = static_cast<DrawObject*>(site.p1->GetTopLayer()->GetFirstChild());
    selection.Add(p1);
    selection.Add(static_cast<DrawObject*>(site.group));
    Recorder r;
    EXPECT_EQ(r.VisitSelection(&selection), WALK_CONTINUE);
    EXPECT_EQ(r.log, (std::vector<std::string>{"p1", "g", "g.a", "g.b"}));

    Recorder stop;
    stop.stopAt = "p1";
    EXPECT_EQ(stop.VisitSelection(&selection), WALK_STOP);
    EXPECT_EQ(stop.log, std::vector<std::string>{"p1"});
}

namespace {

class FakeStory : public IStory {
public:
    std::vector<Tree*> anchored;
    std::vector<FakeStory*> notes;
    bool ForEachAnchoredObject(IAnchoredObjectSink& sink) override
    {
        for (Tree* t : anchored)
            if (!sink.OnAnchoredObject(t))
                return false;
        return true;
    }
    int GetNoteCount() const override { return static_cast<int>(notes.size()); }
    IStory* GetNote(int index) override { return notes[index]; }
};

class FakeText : public IStoryOwner {
public:
    std::vector<FakeStory*> stories;
    IStory* GetStoryView(int index) override
    {
        return index < static_cast<int>(stories.size()) ? stories[index] : nullptr;
    }
};

} // namespace

TEST(VisitorStories, AnchoredObjectsOutsideTheTreeAndNotesOnRequest)
{
    Site site;
    WalkLeaf inline1(L"inline 1");
    WalkLeaf inline2(L"inline 2");
    Put(&inline2, L"inline 2 child");
    WalkLeaf noteObject(L"in note");
    FakeStory note, first, second;
    note.anchored = {&noteObject};
    first.anchored = {&inline1, site.group}; // the group lies in the tree
    first.notes = {&note};
    second.anchored = {&inline2};
    FakeText text;
    text.stories = {&first, &second};

    Recorder r;
    EXPECT_EQ(r.VisitStories(&text, false), WALK_CONTINUE);
    EXPECT_EQ(r.log, (std::vector<std::string>{"inline 1", "inline 2", "inline 2 child"}));
    Recorder notes;
    EXPECT_EQ(notes.VisitStories(&text, true), WALK_CONTINUE);
    EXPECT_EQ(notes.log, (std::vector<std::string>{"inline 1", "in note", "inline 2", "inline 2 child"}));

    for (const char* stopAt : {"inline 1", "in note"}) {
        Recorder stop;
        stop.stopAt = stopAt;
        EXPECT_EQ(stop.VisitStories(&text, true), WALK_STOP) << stopAt;
        EXPECT_EQ(stop.log.back(), stopAt) << "later stories are not visited";
    }
    Recorder skip;
    skip.stopAt = "inline 2";
    skip.result = WALK_SKIP_CHILDREN;
    EXPECT_EQ(skip.VisitStories(&text, false), WALK_CONTINUE);
    EXPECT_EQ(skip.log, (std::vector<std::string>{"inline 1", "inline 2"}));
}

namespace {

class FakeAppearance : public IMenuGraphicalOptions {
public:
    std::unique_ptr<IMenuGraphicalOptions> CloneOptions() const override { return std::make_unique<FakeAppearance>(); }
    bool IsSameOptions(const IMenuGraphicalOptions&, int) const override { return true; }
    void ShareDesigns(KendrelDoc*) override {}
    void UnshareDesigns(bool) override {}
    bool GetProperties(IClassProperty*) const override { return true; }
    bool SetProperties(IClassProperty*) override { return true; }
    const char* GetRuntimeClassName() const override { return "FakeAppearance"; }
};

class MenuRecorder : public Visitor {
public:
    explicit MenuRecorder(uint32_t flags) : Visitor(flags, true) {}
    std::vector<std::string> log;
    int menuResult = WALK_CONTINUE;
    int VisitObject(Tree*) override
    {
        log.push_back("object");
        return WALK_CONTINUE;
    }
    int VisitPopupMenuOptions(WebPopupMenuOptions* options) override
    {
        log.push_back("menu");
        const int r = Visitor::VisitPopupMenuOptions(options);
        return r != WALK_CONTINUE ? r : menuResult;
    }
    int VisitNavBarAppearanceOptions(IMenuGraphicalOptions*) override
    {
        log.push_back("appearance");
        return WALK_CONTINUE;
    }
};

} // namespace

TEST(VisitorDesigns, PopupMenuOptionsAreVisitedFirstWithDesignsOnly)
{
    WalkLeaf plain(L"plain");
    WalkLeaf withMenu(L"menu");
    withMenu.SetPopupMenuOptions(std::make_unique<WebPopupMenuOptions>());

    MenuRecorder none(0);
    none.AcceptObject(&withMenu);
    EXPECT_EQ(none.log, std::vector<std::string>{"object"});

    MenuRecorder designs(VISIT_DESIGNS);
    designs.AcceptObject(&plain);
    EXPECT_EQ(plain.GetPopupMenuOptions(false), nullptr) << "a visit makes no options";
    designs.AcceptObject(&withMenu);
    EXPECT_EQ(designs.log, (std::vector<std::string>{"object", "menu", "object"}));

    withMenu.GetPopupMenuOptions(false)->SetGraphicalOptions(std::make_unique<FakeAppearance>(), true);
    MenuRecorder stop(VISIT_DESIGNS);
    stop.menuResult = WALK_STOP;
    EXPECT_EQ(stop.AcceptObject(&withMenu), WALK_STOP);
    EXPECT_EQ(stop.log, (std::vector<std::string>{"menu", "appearance"})) << "the object itself is not visited";
}
