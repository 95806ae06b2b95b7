#include "visitors/VisitorObject.h"

#include "document/Layer.h"
#include "objects/DrawObject.h"
#include "objects/IButtonNavBar.h"
#include "objects/IDesignHolder.h"
#include "objects/IHidablePanel.h"
#include "web/objects/menus/INavBarAppearanceDesigns.h"
#include "web/objects/menus/ISliderControlDesigns.h"
#include "web/objects/menus/IMenuGraphicalOptions.h"
#include "web/objects/menus/WebPopupMenuOptions.h"

VisitorObject::~VisitorObject() = default;

int VisitorObject::VisitObject(Tree*)
{
    return WALK_CONTINUE;
}

// Asked without creating: a visit never adds menu options to an object.
int VisitorObject::VisitDrawObject(Visited<DrawObject> object)
{
    if (HasFlag(VISIT_DESIGNS))
        if (WebPopupMenuOptions* options = object->GetPopupMenuOptions(false))
            if (const int r = VisitPopupMenuOptions(options); r != WALK_CONTINUE)
                return r;
    return VisitObject(object.Node());
}

int VisitorObject::VisitPopupMenuOptions(WebPopupMenuOptions* options)
{
    IMenuGraphicalOptions* appearance = options ? options->GetGraphicalOptions(false) : nullptr;
    return appearance ? VisitNavBarAppearanceOptions(appearance) : WALK_CONTINUE;
}

namespace {

// The design is held (counted) until its visit returns or throws.
int VisitHeld(VisitorObject& v, const HeldDesign& design)
{
    return design ? design.Node()->Accept(&v) : WALK_CONTINUE;
}

// With VISIT_DESIGNS: the one design the object holds, when it holds one.
int VisitDesignOf(VisitorObject& v, Tree* object)
{
    if (!v.HasFlag(VISIT_DESIGNS))
        return WALK_CONTINUE;
    const auto* holder = dynamic_cast<const IDesignHolder*>(object);
    return holder ? VisitHeld(v, holder->GetHeldDesign()) : WALK_CONTINUE;
}

// Children of a hidden panel are skipped unless the walk asks for them.
int HiddenPanelRule(const VisitorObject& v, Tree* object)
{
    const auto* panel = dynamic_cast<const IHidablePanel*>(object);
    return panel && panel->IsPanelHidden() && !v.HasFlag(VISIT_HIDDEN_PANELS) ? WALK_SKIP_CHILDREN : WALK_CONTINUE;
}

} // namespace

// The separator design is drawn between buttons but never visited.
int VisitorObject::VisitNavBarAppearanceOptions(IMenuGraphicalOptions* options)
{
    const auto* designs = dynamic_cast<const INavBarAppearanceDesigns*>(options);
    if (!designs)
        return WALK_CONTINUE;
    using D = INavBarAppearanceDesigns;
    for (const D::Which which : {D::BACKGROUND, D::SECOND_BACKGROUND, D::SINGLE_BUTTON, D::FIRST_BUTTON,
                                 D::MIDDLE_BUTTON, D::LAST_BUTTON})
        if (const int r = VisitHeld(*this, designs->GetAppearanceDesign(which)); r != WALK_CONTINUE)
            return r;
    return WALK_CONTINUE;
}

#define VT_VISIT_DEFINE_FORWARD(Name, Class, Fallback)                    \
    int VisitorObject::Visit##Name(Visited<Class> object)                 \
    {                                                                     \
        return Visit##Fallback(object.As<Fallback>());                    \
    }
#define VT_VISIT_SKIP_OWN(Class)
VT_VISIT_SLOTS(VT_VISIT_DEFINE_FORWARD, VT_VISIT_SKIP_OWN)
#undef VT_VISIT_DEFINE_FORWARD
#undef VT_VISIT_SKIP_OWN

// A container whose children are walked only on request answers 1 otherwise,
// whatever its own visit said, so that neither its children nor its result
// steer the walk.
static int ChildrenOnRequest(const VisitorObject& v, uint32_t flag, int result)
{
    return v.HasFlag(flag) ? result : WALK_SKIP_CHILDREN;
}

int VisitorObject::VisitNavBarObject(Visited<NavBarObject> object)
{
    return ChildrenOnRequest(*this, VISIT_NAVBAR_CHILDREN, VisitDrawObject(object.As<DrawObject>()));
}

int VisitorObject::VisitThemeGraphicObject(Visited<ThemeGraphicObject> object)
{
    return ChildrenOnRequest(*this, VISIT_THEME_GRAPHIC_CHILDREN, VisitDrawObject(object.As<DrawObject>()));
}

int VisitorObject::VisitThreeDObject(Visited<ThreeDObject> object)
{
    return ChildrenOnRequest(*this, VISIT_3D_CHILDREN, VisitDrawObject(object.As<DrawObject>()));
}

// The warped child is never walked.
int VisitorObject::VisitWarpObject(Visited<WarpObject> object)
{
    VisitDrawObject(object.As<DrawObject>());
    return WALK_SKIP_CHILDREN;
}

int VisitorObject::VisitButtonObject(Visited<ButtonObject> object)
{
    if (const int r = VisitDesignOf(*this, object.Node()); r != WALK_CONTINUE)
        return r;
    return VisitDrawObject(object.As<DrawObject>());
}

int VisitorObject::VisitSeparatorObject(Visited<SeparatorObject> object)
{
    if (const int r = VisitDesignOf(*this, object.Node()); r != WALK_CONTINUE)
        return r;
    return VisitDrawObject(object.As<DrawObject>());
}

// Options are asked for without creating them: a visit never adds any.
int VisitorObject::VisitButtonNavBarObject(Visited<ButtonNavBarObject> object)
{
    auto* bar = HasFlag(VISIT_DESIGNS) ? dynamic_cast<IButtonNavBar*>(object.Node()) : nullptr;
    if (bar) {
        if (IMenuGraphicalOptions* appearance = bar->GetAppearanceOptions(false))
            if (const int r = VisitNavBarAppearanceOptions(appearance); r != WALK_CONTINUE)
                return r;
        if (const ISliderControlDesigns* slider = bar->GetSliderOptions(false)) {
            if (const int r = VisitHeld(*this, slider->GetSliderBackgroundDesign()); r != WALK_CONTINUE)
                return r;
            for (int i = 0; i < slider->GetSliderButtonCount(); ++i)
                if (const int r = VisitHeld(*this, slider->GetSliderButtonDesign(i)); r != WALK_CONTINUE)
                    return r;
        }
    }
    return VisitNavBarObject(object.As<NavBarObject>());
}

// A layer is never seen as a page object: only the print rule applies.
int VisitorObject::VisitLayer(Visited<Layer> layer)
{
    const LayerInfo* info = layer->GetInfo().get();
    if (info && !info->IsPrintable() && !HasFlag(VISIT_NONPRINTING_LAYERS))
        return WALK_SKIP_CHILDREN;
    return WALK_CONTINUE;
}

int VisitorObject::VisitWebPanelObject(Visited<WebPanelObject> object)
{
    if (const int r = VisitInnerSpread(object.As<InnerSpread>()); r != WALK_CONTINUE)
        return r;
    if (const int r = VisitDesignOf(*this, object.Node()); r != WALK_CONTINUE)
        return r;
    return HiddenPanelRule(*this, object.Node());
}

int VisitorObject::VisitWebSliderPanelObject(Visited<WebSliderPanelObject> object)
{
    if (const int r = VisitInnerSpread(object.As<InnerSpread>()); r != WALK_CONTINUE)
        return r;
    return HiddenPanelRule(*this, object.Node());
}
