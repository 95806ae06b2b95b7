#pragma once
// A spread as the document's lists hold it. The document library sits below
// the object and spread classes, so its lists keep spreads through this
// interface; the spread class implements it and hands itself out.
#include <string>

class CObject;
class KendrelDoc;
class Spread;

class ISpread {
public:
    virtual ~ISpread() = default;

    virtual Spread* GetSpreadObject() = 0;
    // The position in the list that numbers the spread; -1 when none does.
    virtual int GetIndex() const = 0;
    virtual int GetPageCount() const = 0;
    // The page objects at every depth below the spread (layers not counted).
    virtual int CountObjects() const = 0;
    // The page-number context: fixed while a master is drawn or exported
    // under a page, to (that page's spread value, its page value).
    virtual void GetPageNumbering(int& spreadValue, int& pageValue, bool& fixed) const = 0;

    // Kept in step with the list that holds the spread.
    virtual void SetIndex(int index) = 0;
    virtual void SetDocument(KendrelDoc* document) = 0;
    // Tells the spread's objects that they leave the document, then leaves it.
    virtual void LeaveDocument() = 0;

    // After the document is read: the after-load notice over the spread's
    // objects (the spread itself merges its plain layers), then objects left
    // empty (groups without children, text without text) go.
    virtual void NotifySpreadLoaded() {}
    virtual void RemoveEmptyObjects() {}

    // Layer effects, for the document's idle step: whether the spread and
    // all its objects have their effect pictures; one due object's effects
    // rendered (the object, or null when none was due or none rendered);
    // every object's effects dropped, and with `rearm` due again now.
    virtual bool IsEffectsDone() const { return true; }
    virtual CObject* RunDueEffects(int /*resolution*/) { return nullptr; }
    virtual void ResetEffects(bool /*rearm*/) {}

    // Text wrap changed: with an object (the selection of the changed
    // objects), the frames that its objects on this spread concern flow
    // again; without, every frame of the spread does.
    virtual void UpdateTextWrapFor(CObject* /*selection*/) {}

    // The site page the spread publishes as: its stored output file name,
    // title and page name (each empty when not set).
    virtual std::wstring GetSitePageFileName() const { return {}; }
    virtual void SetSitePageFileName(const std::wstring& /*name*/) {}
    virtual std::wstring GetSitePageTitle() const { return {}; }
    virtual void SetSitePageTitle(const std::wstring& /*title*/) {}
    virtual std::wstring GetSitePageName() const { return {}; }
    virtual void SetSitePageName(const std::wstring& /*name*/) {}
};
