#pragma once
// The site document's model side: its spreads (page spreads, master spreads,
// typed spreads and the theme-graphic manager), its page model, update hints
// to the views, the document lock, the counters behind generated object names
// and the registry of HTML ids in use.
#include "document/core/HtmlIdRegistry.h"
#include "document/core/SpreadArray.h"
#include "platform/classlib/CObject.h"
#include "platform/common/OCCriticalSection.h"
#include "platform/common/OCRecursiveLock.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CKD6Progress;
class DrawObject;
class IDocModel;
class IPropSession;
class IHintHandler;
class ISpread;
class Spread;

class KendrelDoc : public CObject {
    VT_DECLARE_DYNAMIC(KendrelDoc)

public:
    // Hints the object tree sends.
    enum Hint : int {
        HINT_OBJECT_INSERTED = 79,
        HINT_OBJECT_REMOVING = 80,
        HINT_SPREAD_REMOVING = 61,
        HINT_SPREAD_RECT = 10, // a SpreadRect to redraw
    };

    // Typed-spread kinds: pasteboards of the studio modes, two general
    // spreads and the logo spread.
    enum TypedSpreadKind : int {
        TYPED_PASTEBOARD = 0,
        TYPED_GENERAL_1 = 1,
        TYPED_GENERAL_2 = 2,
        TYPED_LOGO = 3,
        TYPED_BUTTON_STUDIO_PASTEBOARD = 4,
        TYPED_DRAW_STUDIO_PASTEBOARD = 5,
    };

    // kind: 0 ordinary, 3 theme/design work, 4 wizard companion, 7 asset-pack
    // work document; 2 has no site. Creates the multiple-page model when its
    // class is registered.
    explicit KendrelDoc(int kind = 0);
    KendrelDoc(const KendrelDoc&) = delete;
    KendrelDoc& operator=(const KendrelDoc&) = delete;
    ~KendrelDoc() override;

    int GetDocumentKind() const { return m_kind; }
    // 1 for a site (every document once loaded); pages are then named by
    // their titles rather than their numbers.
    int GetPublicationType() const { return m_publicationType; }
    void SetPublicationType(int type) { m_publicationType = type; }

    // Page spreads and master spreads, by 0-based index; null out of range.
    // Inserting takes ownership; -1 inserts at the end.
    int GetSpreadCount() const { return m_spreads.GetSize(); }
    Spread* GetSpread(int index) const { return m_spreads.GetSpread(index); }
    void InsertSpread(ISpread* spread, int index = -1);
    int GetMasterSpreadCount() const { return m_masterSpreads.GetSize(); }
    Spread* GetMasterSpread(int index) const { return m_masterSpreads.GetSpread(index); }
    void InsertMasterSpread(ISpread* spread, int index = -1);
    int IndexOfSpread(const Spread* spread, bool master) const;
    int IndexOfMasterSpread(const Spread* spread) const { return m_masterSpreads.IndexOf(spread); }
    // The spread that holds a document page; null without a page model.
    Spread* GetSpreadFromModel(int pageIndex) const;
    // The document index of the page an object lies on; -1 when none.
    int GetPageOfObject(DrawObject* object) const;

    // Every spread gets hint 61, then each leaves the document (its objects
    // are told), then all are deleted.
    void RemoveAllSpreads();
    // Hint 61 for each spread of the range, which is then taken out of the
    // list undeleted (the caller owns it). A range past the end does nothing.
    void RemoveSpreads(int start, int count);
    // Each master leaves the document, then all are deleted.
    void RemoveAllMasterSpreads();
    void RemoveMasterSpreads(int start, int count);

    // The typed spread of a kind; created (under the document lock) only when
    // create is set and the kind is 0 to 5 and its class is registered.
    Spread* GetTypedSpread(int kind, bool create);
    // The pasteboard of the studio mode (1 draw studio, 2 button studio,
    // otherwise normal editing), created when missing.
    Spread* GetModeSpread();
    int GetStudioMode() const { return m_studioMode; }
    void SetStudioMode(int mode) { m_studioMode = mode; }

    // Hidden spreads of the document, made on the first request with create
    // (when their classes are registered): two work spreads for previews and
    // exported objects outside the page list, and the studios' spreads.
    Spread* GetWorkSpread(bool create);
    Spread* GetSecondWorkSpread(bool create);
    Spread* GetDrawStudioSpread(bool create);
    Spread* GetButtonStudioSpread(bool create);

    // The theme-graphic manager (a spread), owned; null until the theme
    // graphics hand one over.
    Spread* GetThemeGraphicMgr() const;
    void SetThemeGraphicMgr(std::unique_ptr<ISpread> manager);

    // The page model; null when none could be made.
    IDocModel* GetDocModel() const { return m_docModel.get(); }
    void SetDocModel(std::unique_ptr<IDocModel> model);

    // Handlers are not owned; each must be removed before it dies.
    void AddHintHandler(IHintHandler* handler);
    void RemoveHintHandler(IHintHandler* handler);
    // Sends the hint to every handler but the sender, in the order they were added.
    void OnHint(int hint, CObject* object, IHintHandler* sender = nullptr);

    // The document lock: recursive, taken through a scoped guard.
    OCCriticalSection& GetLock() { return m_lock; }
    using Lock = OCRecursiveLock;

    // The roots of the document's object trees (its spreads), not owned; the
    // tree walks that keep object names unique start from them.
    void AddTreeRoot(CObject* root);
    void RemoveTreeRoot(CObject* root);
    const std::vector<CObject*>& GetTreeRoots() const { return m_roots; }

    // Name counters: the next number for a base name, 1 the first time.
    int GetNextNameNumber(const std::wstring& baseName);

    // HTML ids (see HtmlIdRegistry). A fresh id is the prefix followed by the
    // prefix's next number; registering an id an object brings (with the
    // prefix of the object's own kind) moves the counter it matches exactly.
    std::wstring AssignNewHtmlId(const std::wstring& prefix);
    void RegisterHtmlId(const std::wstring& id, const std::wstring& ownPrefix = {});
    HtmlIdRegistry& GetHtmlIdRegistry() { return m_htmlIdRegistry; }
    bool IsHtmlIdUsed(const std::wstring& id) const { return m_htmlIdRegistry.IsUsed(id); }

    // The long operation running on the document (open, save, export), not
    // owned; null when none. Object records step it once each, so a
    // document's progress follows its objects. Set it through
    // LongOperationScope, which puts the previous one back.
    CKD6Progress* GetCurrentLongOp() const { return m_currentLongOp; }
    void SetCurrentLongOp(CKD6Progress* operation) { m_currentLongOp = operation; }
    void StepCurrentLongOp();
    // Makes a property-bag read or write one of this document: records find
    // the document through the session, and each object the session reads
    // or writes steps the current long operation. The session must not
    // outlive the document.
    void AttachSession(IPropSession& session);

private:
    void SendSpreadRemoving(ISpread* spread);
    Spread* EnsureHiddenSpread(std::unique_ptr<ISpread>& slot, const char* className, bool create);

    int m_kind = 0;
    int m_publicationType = 1;
    int m_studioMode = 0;
    std::vector<IHintHandler*> m_hintHandlers;
    std::vector<CObject*> m_roots;
    OCCriticalSection m_lock;
    std::map<std::wstring, int> m_nameCounters;
    HtmlIdRegistry m_htmlIdRegistry;
    CKD6Progress* m_currentLongOp = nullptr;
    // After the tree roots: a spread leaving the document unregisters itself.
    SpreadArray m_spreads{this};
    SpreadArray m_masterSpreads{this};
    SpreadArray m_typedSpreads{this, true};
    std::unique_ptr<ISpread> m_themeGraphicMgr;
    std::unique_ptr<ISpread> m_workSpread;
    std::unique_ptr<ISpread> m_secondWorkSpread;
    std::unique_ptr<ISpread> m_drawStudioSpread;
    std::unique_ptr<ISpread> m_buttonStudioSpread;
    std::unique_ptr<IDocModel> m_docModel;
};
