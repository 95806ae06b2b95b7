#pragma once
// What a pop-up menu needs of the appearance record that draws its entries as
// design buttons (the navigation-bar appearance options of the theme-graphics
// library, which derives from this). That library registers a factory at
// start-up so that menus can make a new record; until it does, Create
// answers null and menus can only be text menus.
#include "platform/kernel/IPropHandler.h"

#include <memory>

class KendrelDoc;

class IMenuGraphicalOptions : public virtual IPropHandler {
public:
    using Factory = std::unique_ptr<IMenuGraphicalOptions> (*)(bool vertical);

    ~IMenuGraphicalOptions() override = default;
    virtual std::unique_ptr<IMenuGraphicalOptions> CloneOptions() const = 0;
    virtual bool IsSameOptions(const IMenuGraphicalOptions& other, int flags) const = 0;
    // The designs become the document's shared ones while the menu's holder
    // lies in it, private copies when it leaves (dropped with `drop`).
    virtual void ShareDesigns(KendrelDoc* document) = 0;
    virtual void UnshareDesigns(bool drop) = 0;

    static void SetFactory(Factory factory);
    static std::unique_ptr<IMenuGraphicalOptions> Create(bool vertical);
};
