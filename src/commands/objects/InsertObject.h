#pragma once
// Puts one new object into the document: appended to a layer (mode 0), or
// as the first or last child of a target, or directly before or after it.
// While its insertion is undone the command owns the object.
#include "commands/DocumentCmd.h"

#include <memory>

class DrawObject;
class KendrelDoc;
class Layer;
class TreeConnection;

class InsertObject : public DocumentCmd {
public:
    enum Mode : int {
        kAppendToLayer = 0,
        kIntoPlaceholder = 1, // text placeholders place their own objects
        kFirstChild = 2,
        kLastChild = 3,
        kBefore = 4,
        kAfter = 5,
    };

    InsertObject(DrawObject* object, Layer* layer, bool hint18 = true);
    InsertObject(DrawObject* object, DrawObject* target, int mode, bool hint18 = true);
    ~InsertObject() override;

    std::wstring GetDescription(int) const override { return L"Insert Object"; }
    void SetSendHint18(bool on) { m_hint18 = on; }
    void Do() override;
    void Undo() override;
    void Redo() override;
    DrawObject* GetObject() const { return m_object; }

private:
    bool Place();
    void Hint(int hint) const;

    DrawObject* m_object;            // owned while m_record is held
    DrawObject* m_target = nullptr;  // not owned
    Layer* m_layer = nullptr;        // not owned
    std::unique_ptr<TreeConnection> m_record;
    KendrelDoc* m_document = nullptr;
    bool m_hint18 = true;
    int m_mode;
    bool m_placed = false;
};
