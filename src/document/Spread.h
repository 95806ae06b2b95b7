#pragma once
// A spread of pages and the root of an object tree: its children are layers.
// It knows its document, which the objects below reach through it.
#include "objects/DrawObject.h"

class Layer;

class Spread : public DrawObject {
    VT_DECLARE_SERIAL(Spread)

public:
    Spread() = default;
    Spread(const Spread& other);
    ~Spread() override;

    DrawObject* Duplicate() const override { return new Spread(*this); }
    DrawObject* GetSpread() override { return this; }
    KendrelDoc* GetDocument() override { return m_document; }
    // Joins the document's object trees (and leaves the previous one's).
    void SetDocument(KendrelDoc* document);
    bool IsSpreadOrLayer() const override { return true; }
    bool IsMasterSpread() const override { return m_isMaster; }
    void SetMasterSpread(bool on) { m_isMaster = on; }
    int Accept(VisitorObject* visitor) override;

    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    // The first layer; null when the spread has none.
    Layer* GetFirstLayer() const;

private:
    KendrelDoc* m_document = nullptr; // not owned
    bool m_isMaster = false;
    int m_index = 0;
};
