#pragma once
// The choices of writing an HTML id for an object, its rows and its cells,
// exchanged with the object on do, undo and redo.
#include "commands/DocumentCmd.h"

#include <cstdint>

class DrawObject;

class EditHtmlAttributesCmd : public DocumentCmd {
public:
    enum Kind : int { kNone = 0, kWriteIds = 3 };
    EditHtmlAttributesCmd() = default;
    // The undo menu names the dialog's step, not this one.
    std::wstring GetDescription(int) const override { return {}; }

    void SetWriteIds(DrawObject* object, int32_t forObject, int32_t forRows, int32_t forCells);

    void Do() override { Apply(); }
    void Undo() override { Apply(); }
    void Redo() override { Apply(); }

private:
    void Apply();

    int m_kind = kNone;
    DrawObject* m_object = nullptr; // not owned
    int32_t m_forObject = 0;
    int32_t m_forRows = 0;
    int32_t m_forCells = 0;
};
