#pragma once
// A spread that is also a page object: it lies on a layer of a page and
// carries layers and objects of its own in its own coordinate space (forms,
// repeating areas, panels). Its selectable extent is its own size rectangle,
// whatever its contents cover; resizing it changes that extent and leaves
// the contents where they are.
#include "document/Spread.h"

class InnerSpread : public Spread {
public:
    InnerSpread();
    InnerSpread(const InnerSpread& other);
    ~InnerSpread() override;

    int Accept(VisitorObject* visitor) override = 0;
    std::unique_ptr<DrawObject> Duplicate() const override = 0;

    // Asked of the parent, as for any page object: the page spread and layer
    // that hold it (none while it has no parent).
    DrawObject* GetSpread() override { return DrawObject::GetSpread(); }
    DrawObject* GetLayer() override { return DrawObject::GetLayer(); }
    using Spread::GetLayer;
    // The document of the page that holds it.
    KendrelDoc* GetDocument() override { return DrawObject::GetDocument(); }
    bool IsInnerSpread() const override { return true; }
    bool IsSpreadOrLayer() const override { return false; }
    bool IsMasterSpread() const override { return false; }

    void RecalcBounds() override;
    void ApplyScale(const O2DLtScale& scale) override;
    // Whether an object dropped over it may go inside.
    virtual bool AcceptsDroppedObjects() const { return true; }

protected:
    // The size rectangle under the scale.
    CRect GetScaledExtent() const;
};
