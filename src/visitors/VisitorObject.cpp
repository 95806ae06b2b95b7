#include "visitors/VisitorObject.h"

#include "document/Layer.h"
#include "objects/DrawObject.h"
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

// The designs the appearance options hold (backgrounds and the button
// designs) are visited here once the theme-graphics library gives access to
// them; menus know the options only through their own interface.
int VisitorObject::VisitNavBarAppearanceOptions(IMenuGraphicalOptions*)
{
    return WALK_CONTINUE;
}

#define VT_VISIT_DEFINE_FORWARD(Class, Fallback)                          \
    int VisitorObject::Visit##Class(Visited<Class> object)                \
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

// The design a button or separator holds (with VISIT_DESIGNS) is visited first
// once those classes exist; the same holds for a button bar's appearance and
// slider options.
int VisitorObject::VisitButtonObject(Visited<ButtonObject> object)
{
    return VisitDrawObject(object.As<DrawObject>());
}

int VisitorObject::VisitSeparatorObject(Visited<SeparatorObject> object)
{
    return VisitDrawObject(object.As<DrawObject>());
}

int VisitorObject::VisitButtonNavBarObject(Visited<ButtonNavBarObject> object)
{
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

// The hidden-panel rules join when the panel classes exist.
int VisitorObject::VisitWebPanelObject(Visited<WebPanelObject> object)
{
    return VisitInnerSpread(object.As<InnerSpread>());
}

int VisitorObject::VisitWebSliderPanelObject(Visited<WebSliderPanelObject> object)
{
    return VisitInnerSpread(object.As<InnerSpread>());
}
