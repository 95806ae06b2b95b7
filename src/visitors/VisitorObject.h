#pragma once
// The visit operations: one per object class (double dispatch). An object's
// Accept calls the operation of its own class; an operation a visitor does not
// override hands the object on to the operation of a more general class,
// ending in VisitDrawObject and then VisitObject.
//
// Object classes include this header for their Accept, so it names them by
// forward declaration only: the visitors library links against the object
// libraries, never the reverse.

#include "visitors/VisitSlots.h"
#include "visitors/Visited.h"

#include <cstdint>

class Tree;
class DrawObject;
class WebPopupMenuOptions;
class IMenuGraphicalOptions;

#define VT_VISIT_DECLARE_CLASS(Name, Class, Fallback) class Class;
#define VT_VISIT_DECLARE_OWN_CLASS(Class) class Class;
VT_VISIT_SLOTS(VT_VISIT_DECLARE_CLASS, VT_VISIT_DECLARE_OWN_CLASS)
#undef VT_VISIT_DECLARE_CLASS
#undef VT_VISIT_DECLARE_OWN_CLASS

// Walk results.
enum : int {
    WALK_CONTINUE = 0,      // everything was walked
    WALK_SKIP_CHILDREN = 1, // from an object's visit: its children are skipped
    WALK_STOP = 2,          // the walk ends at once
};

// Walk option bits.
enum : uint32_t {
    VISIT_HIDDEN_PANELS = 0x01,
    VISIT_NONPRINTING_LAYERS = 0x02,
    VISIT_THEME_GRAPHIC_CHILDREN = 0x04,
    VISIT_NAVBAR_CHILDREN = 0x08,
    VISIT_3D_CHILDREN = 0x10,
    VISIT_DESIGNS = 0x20,
};

class VisitorObject {
public:
    // forward: sibling order of the object walk (first to last when set).
    VisitorObject(uint32_t flags, bool forward) : m_flags(flags), m_forward(forward) {}
    virtual ~VisitorObject();

    uint32_t GetFlags() const { return m_flags; }
    void SetFlags(uint32_t flags) { m_flags = flags; }
    bool HasFlag(uint32_t flag) const { return (m_flags & flag) != 0; }
    bool IsForward() const { return m_forward; }
    void SetForward(bool forward) { m_forward = forward; }

    // The last fallback for any node.
    virtual int VisitObject(Tree* node);
    // The generic visit of a page object. With VISIT_DESIGNS its pop-up menu
    // options (when it has them) are visited first.
    virtual int VisitDrawObject(Visited<DrawObject> object);
    // The menu's appearance options, when it has them.
    virtual int VisitPopupMenuOptions(WebPopupMenuOptions* options);
    // Navigation-bar appearance options (pop-up menus hold them through the
    // menus' interface): the two backgrounds, then the single, first, middle
    // and last button designs, each through its Accept when set.
    virtual int VisitNavBarAppearanceOptions(IMenuGraphicalOptions* options);

#define VT_VISIT_DECLARE_SLOT(Name, Class, Fallback) virtual int Visit##Name(Visited<Class> object);
#define VT_VISIT_DECLARE_OWN_SLOT(Class) virtual int Visit##Class(Visited<Class> object);
    VT_VISIT_SLOTS(VT_VISIT_DECLARE_SLOT, VT_VISIT_DECLARE_OWN_SLOT)
#undef VT_VISIT_DECLARE_SLOT
#undef VT_VISIT_DECLARE_OWN_SLOT

private:
    uint32_t m_flags;
    bool m_forward;
};
