#pragma once
// The copy engine: deep copies of objects within one document or from one
// document into another. Each object is copied by its class's duplicate
// operation through its own visit slot, and its children by this visitor's
// own recursion, so that every copy hangs under the copy of its parent.
// Connector links are re-made between the copies; copies that leave their
// document take the target document's resources and master pages; copies
// share no changeable state with their sources.
#include "platform/common/OCGuid.h"
#include "visitors/Visitor.h"

#include <memory>
#include <unordered_map>
#include <vector>

class ResourceManager;

class CloneVisitor : public Visitor {
public:
    CloneVisitor(bool embedResources, bool remapTextStyles);
    ~CloneVisitor() override;

    // The first target set stays: setting another one is a programming error.
    void SetTargetDocument(KendrelDoc* document);
    void SetSourceDocument(KendrelDoc* document);
    KendrelDoc* GetTargetDocument() const { return m_target; }
    KendrelDoc* GetSourceDocument() const { return m_source; }
    // The target document's resource table: copies from another document
    // take its equivalents of the resources they name. Unless one is set
    // first, setting the target document takes that document's own table.
    void SetTargetResources(ResourceManager* resources) { m_targetResources = resources; }

    // The deep copy of one object, not inserted anywhere; null for a null
    // object or one that ShouldClone refuses.
    std::unique_ptr<DrawObject> CloneObject(DrawObject* source);
    // Clears the destination and fills it with copies of the source's
    // objects, in order. The caller inserts the copies into the document.
    void CloneSelection(Selection& destination, const Selection& source, bool applyAncestorTransform);

    virtual bool ShouldClone(DrawObject* source);
    // Called last for every copy.
    virtual void OnCloned(DrawObject* clone, DrawObject* source);

    void SetCloneMasterPages(bool on) { m_cloneMasterPages = on; }
    void SetResourceFormat(const OCGuid& format) { m_resourceFormat = format; }
    // Master spreads copied while copying layers; the caller takes them over.
    std::vector<std::unique_ptr<DrawObject>> TakeNewMasterSpreads() { return std::move(m_newMasterSpreads); }

    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitLayer(Visited<Layer> layer) override;

    // Places a free-standing copy where its source shows on the spread: the
    // transforms of an enclosing group or inner spread are applied to it.
    static void ApplyAncestorTransform(DrawObject& copy, const DrawObject& source);

private:
    DrawObject* CloneOne(DrawObject* source);
    void AttachClone(DrawObject* copy, DrawObject* source, bool withChildren);
    void RelinkConnectors(DrawObject* copy, DrawObject* source);
    void MoveResources(DrawObject* copy);
    Spread* ResolveMaster(Spread* item, std::unordered_map<Spread*, Spread*>& resolved);
    Spread* FindTargetMaster(Spread* item) const;
    bool CrossesDocuments() const { return m_source && m_target && m_source != m_target; }

    KendrelDoc* m_target = nullptr;
    KendrelDoc* m_source = nullptr;
    ResourceManager* m_targetResources = nullptr;
    DrawObject* m_firstClone = nullptr;
    DrawObject* m_currentParent = nullptr;
    // Sources with connector links and their copies, over the visitor's life.
    std::unordered_map<DrawObject*, DrawObject*> m_objectMap;
    std::vector<std::unique_ptr<DrawObject>> m_newMasterSpreads;
    OCGuid m_resourceFormat;
    bool m_embedResources;
    bool m_remapTextStyles;
    bool m_cloneMasterPages = false;
};
