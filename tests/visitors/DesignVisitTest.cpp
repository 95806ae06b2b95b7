#include "objects/DrawObject.h"
#include "objects/IButtonNavBar.h"
#include "objects/IDesignHolder.h"
#include "objects/IHidablePanel.h"
#include "web/objects/menus/INavBarAppearanceDesigns.h"
#include "web/objects/menus/ISliderControlDesigns.h"
#include "visitors/Visitor.h"
#include "web/objects/menus/IMenuGraphicalOptions.h"
#include "web/objects/menus/WebPopupMenuOptions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& s)
{
    return std::string(s.begin(), s.end());
}

// Test stand-ins for the object classes: each dispatches as its class does
// and implements the interface the visit asks for.
class Labelled : public DrawObject {
public:
    explicit Labelled(const wchar_t* label) { SetLabel(label); }
    std::unique_ptr<DrawObject> Duplicate() const override { return nullptr; } // never copied here
};

class Design : public Labelled, public Kernel::CRefCount {
public:
    using Labelled::Labelled;
    int Accept(VisitorObject* v) override
    {
        return v ? v->VisitButtonDesignObject(Visited<ButtonDesignObject>::FromNode(this)) : WALK_STOP;
    }
};
using DesignPtr = Kernel::CPtr<Design>;

DesignPtr MakeDesign(const wchar_t* label, const wchar_t* child = nullptr)
{
    DesignPtr d(new Design(label));
    if (child)
        d->AppendChild(new Design(child));
    return d;
}

class Holder : public IDesignHolder {
public:
    DesignPtr design;
    HeldDesign GetHeldDesign() const override { return design; }
};

class Button : public Labelled, public Holder {
public:
    using Labelled::Labelled;
    int Accept(VisitorObject* v) override { return v->VisitButtonObject(Visited<ButtonObject>::FromNode(this)); }
};

class Separator : public Labelled, public Holder {
public:
    using Labelled::Labelled;
    int Accept(VisitorObject* v) override
    {
        return v->VisitSeparatorObject(Visited<SeparatorObject>::FromNode(this));
    }
};

class Hidable : public IHidablePanel {
public:
    bool hidden = false;
    bool IsPanelHidden() const override { return hidden; }
};

class Panel : public Labelled, public Holder, public Hidable {
public:
    using Labelled::Labelled;
    int Accept(VisitorObject* v) override { return v->VisitWebPanelObject(Visited<WebPanelObject>::FromNode(this)); }
};

class SliderPanel : public Labelled, public Hidable {
public:
    using Labelled::Labelled;
    int Accept(VisitorObject* v) override
    {
        return v->VisitWebSliderPanelObject(Visited<WebSliderPanelObject>::FromNode(this));
    }
};

class Appearance : public IMenuGraphicalOptions, public INavBarAppearanceDesigns {
public:
    std::map<Which, DesignPtr> designs;
    HeldDesign GetAppearanceDesign(Which which) const override
    {
        const auto it = designs.find(which);
        return it == designs.end() ? HeldDesign() : HeldDesign(it->second);
    }
    std::unique_ptr<IMenuGraphicalOptions> CloneOptions() const override { return std::make_unique<Appearance>(*this); }
    bool IsSameOptions(const IMenuGraphicalOptions&, int) const override { return false; }
    void ShareDesigns(KendrelDoc*) override {}
    void UnshareDesigns(bool) override {}
    bool GetProperties(IClassProperty*) const override { return true; }
    bool SetProperties(IClassProperty*) override { return true; }
    const char* GetRuntimeClassName() const override { return "Appearance"; }
};

// Every design but the separator's, which visits pass over.
std::unique_ptr<Appearance> FullAppearance()
{
    auto a = std::make_unique<Appearance>();
    using D = INavBarAppearanceDesigns;
    const std::pair<D::Which, const wchar_t*> all[] = {
        {D::SEPARATOR, L"separator"}, {D::LAST_BUTTON, L"last"},   {D::MIDDLE_BUTTON, L"middle"},
        {D::FIRST_BUTTON, L"first"},  {D::SINGLE_BUTTON, L"single"}, {D::SECOND_BACKGROUND, L"bg2"},
        {D::BACKGROUND, L"bg"},
    };
    for (const auto& [which, label] : all)
        a->designs[which] = MakeDesign(label);
    return a;
}

class Slider : public ISliderControlDesigns {
public:
    DesignPtr background;
    std::vector<DesignPtr> buttons;
    HeldDesign GetSliderBackgroundDesign() const override { return background; }
    int GetSliderButtonCount() const override { return static_cast<int>(buttons.size()); }
    HeldDesign GetSliderButtonDesign(int i) const override { return buttons.at(i); }
};

class ButtonBar : public Labelled, public IButtonNavBar {
public:
    using Labelled::Labelled;
    std::unique_ptr<Appearance> appearance;
    std::unique_ptr<Slider> slider;
    int Accept(VisitorObject* v) override
    {
        return v->VisitButtonNavBarObject(Visited<ButtonNavBarObject>::FromNode(this));
    }
    IMenuGraphicalOptions* GetAppearanceOptions(bool create) override
    {
        if (!appearance && create)
            appearance = std::make_unique<Appearance>();
        return appearance.get();
    }
    ISliderControlDesigns* GetSliderOptions(bool create) override
    {
        if (!slider && create)
            slider = std::make_unique<Slider>();
        return slider.get();
    }
};

// Logs each object its generic visit sees; answers `result` at `stopAt`.
class Recorder : public Visitor {
public:
    explicit Recorder(uint32_t flags) : Visitor(flags, true) {}
    std::vector<std::string> log;
    std::string stopAt;
    int result = WALK_STOP;
    int VisitDrawObject(Visited<DrawObject> o) override
    {
        Visitor::VisitDrawObject(o); // pop-up menu options first
        const std::string label = Utf8(o->GetLabel());
        log.push_back(label);
        return !stopAt.empty() && label == stopAt ? result : WALK_CONTINUE;
    }
};

using Log = std::vector<std::string>;

struct WalkCase {
    const char* label;
    uint32_t flags;
    std::string stopAt;
    Log log;
    int walk; // the result of walking the root
};

// Walks root (unlabelled) and its subtree with each case's flags.
void RunCases(Tree& root, const std::vector<WalkCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Recorder v(c.flags);
        v.stopAt = c.stopAt;
        EXPECT_EQ(v.VisitSubtree(&root), c.walk);
        v.log.erase(v.log.begin()); // the root
        EXPECT_EQ(v.log, c.log);
    }
}


} // namespace

TEST(DesignVisits, ButtonsAndSeparatorsVisitTheirDesignFirst)
{
    Button root(L"");
    auto* button = new Button(L"button");
    button->design = MakeDesign(L"design", L"design child");
    root.AppendChild(button);
    auto* separator = new Separator(L"separator");
    separator->design = MakeDesign(L"rule");
    root.AppendChild(separator);
    root.AppendChild(new Button(L"bare button"));

    RunCases(root, {
        {"without the flag", 0, "", {"button", "separator", "bare button"}, WALK_CONTINUE},
        {"with designs", VISIT_DESIGNS, "",
         {"design", "design child", "button", "rule", "separator", "bare button"}, WALK_CONTINUE},
        {"a design's stop ends the walk before its owner", VISIT_DESIGNS, "design", {"design"}, WALK_STOP},
        {"a separator design's stop", VISIT_DESIGNS, "rule",
         {"design", "design child", "button", "rule"}, WALK_STOP},
    });
    // The holders' own count is all that is left after the visits.
    EXPECT_EQ(button->design->GetRefCount(), 1);
}

TEST(DesignVisits, ButtonBarVisitsAppearanceThenSliderDesigns)
{
    Button root(L"");
    auto* bar = new ButtonBar(L"bar");
    bar->AppendChild(new Button(L"item"));
    root.AppendChild(bar);
    bar->appearance = FullAppearance();
    bar->slider = std::make_unique<Slider>();
    bar->slider->background = MakeDesign(L"slider bg");
    bar->slider->buttons = {MakeDesign(L"arrow 0"), nullptr, MakeDesign(L"arrow 2")};

    const Log designs = {"bg", "bg2", "single", "first", "middle", "last", "slider bg", "arrow 0", "arrow 2"};
    Log withChildren = designs;
    withChildren.insert(withChildren.end(), {"bar", "item"});
    Log withoutChildren = designs;
    withoutChildren.push_back("bar");
    RunCases(root, {
        {"without the flag", 0, "", {"bar"}, WALK_CONTINUE},
        {"designs, bar children skipped", VISIT_DESIGNS, "", withoutChildren, WALK_CONTINUE},
        {"designs and bar children", VISIT_DESIGNS | VISIT_NAVBAR_CHILDREN, "", withChildren, WALK_CONTINUE},
        {"a slider design stops", VISIT_DESIGNS, "slider bg",
         {"bg", "bg2", "single", "first", "middle", "last", "slider bg"}, WALK_STOP},
        {"an appearance design stops", VISIT_DESIGNS, "single", {"bg", "bg2", "single"}, WALK_STOP},
    });

    // Options the bar lacks are neither visited nor made.
    bar->appearance.reset();
    RunCases(root, {{"slider only", VISIT_DESIGNS, "", {"slider bg", "arrow 0", "arrow 2", "bar"}, WALK_CONTINUE}});
    bar->slider.reset();
    RunCases(root, {{"no options", VISIT_DESIGNS, "", {"bar"}, WALK_CONTINUE}});
    EXPECT_EQ(bar->appearance, nullptr);
    EXPECT_EQ(bar->slider, nullptr);
}

TEST(DesignVisits, PopupMenuAppearanceDesignsComeBeforeTheObject)
{
    Button root(L"");
    auto* owner = new Button(L"owner");
    root.AppendChild(owner);
    owner->SetPopupMenuOptions(std::make_unique<WebPopupMenuOptions>());
    owner->GetPopupMenuOptions(false)->SetGraphicalOptions(FullAppearance(), true);
    RunCases(root, {
        {"without the flag", 0, "", {"owner"}, WALK_CONTINUE},
        {"with designs", VISIT_DESIGNS, "", {"bg", "bg2", "single", "first", "middle", "last", "owner"},
         WALK_CONTINUE},
    });
}

TEST(DesignVisits, HiddenPanelsKeepTheirChildrenUnlessAsked)
{
    Button root(L"");
    auto* panel = new Panel(L"panel");
    panel->design = MakeDesign(L"background", L"background child");
    panel->AppendChild(new Button(L"in panel"));
    root.AppendChild(panel);
    auto* shown = new SliderPanel(L"shown slide");
    shown->AppendChild(new Button(L"on shown"));
    root.AppendChild(shown);
    auto* hidden = new SliderPanel(L"hidden slide");
    hidden->hidden = true;
    hidden->AppendChild(new Button(L"on hidden"));
    root.AppendChild(hidden);

    RunCases(root, {
        {"shown web panel", 0, "", {"panel", "in panel", "shown slide", "on shown", "hidden slide"}, WALK_CONTINUE},
        {"hidden slides on request", VISIT_HIDDEN_PANELS, "",
         {"panel", "in panel", "shown slide", "on shown", "hidden slide", "on hidden"}, WALK_CONTINUE},
        {"background design after the panel", VISIT_DESIGNS, "",
         {"panel", "background", "background child", "in panel", "shown slide", "on shown", "hidden slide"},
         WALK_CONTINUE},
        {"a stop from the panel comes before its design", VISIT_DESIGNS, "panel", {"panel"}, WALK_STOP},
        {"a stop from the background", VISIT_DESIGNS, "background", {"panel", "background"}, WALK_STOP},
    });

    panel->hidden = true;
    RunCases(root, {
        {"hidden web panel", VISIT_DESIGNS, "",
         {"panel", "background", "background child", "shown slide", "on shown", "hidden slide"}, WALK_CONTINUE},
        {"hidden web panel on request", VISIT_HIDDEN_PANELS, "",
         {"panel", "in panel", "shown slide", "on shown", "hidden slide", "on hidden"}, WALK_CONTINUE},
    });
}

TEST(DesignVisits, DesignsAreHeldDuringTheVisitAndReleasedOnAThrow)
{
    Button button(L"button");
    button.design = MakeDesign(L"design");

    class Probe : public Visitor {
    public:
        Probe() : Visitor(VISIT_DESIGNS, true) {}
        const Design* watch = nullptr;
        long countInVisit = 0;
        int VisitButtonDesignObject(Visited<ButtonDesignObject>) override
        {
            countInVisit = watch->GetRefCount();
            throw std::runtime_error("visit failed");
        }
    };
    Probe probe;
    probe.watch = button.design.get();
    EXPECT_THROW(probe.AcceptObject(&button), std::runtime_error);
    EXPECT_EQ(probe.countInVisit, 2);
    EXPECT_EQ(button.design->GetRefCount(), 1);
}
