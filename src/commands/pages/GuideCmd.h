#pragma once
// Moves, adds or deletes one ruler guide of a layer.
#include "commands/DocumentCmd.h"

#include <cstdint>

class Layer;

class GuideCmd : public DocumentCmd {
public:
    enum Kind : int { kMove = 0, kAdd = 1, kDelete = 2 };

    GuideCmd(int kind, int index, int32_t newPosition, int32_t oldPosition, bool vertical, Layer* layer);
    std::wstring GetDescription(int) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;
    void SetViewFlag(uint8_t flag) { m_viewFlag = flag; }
    uint8_t GetViewFlag() const { return m_viewFlag; }

private:
    void Apply(int hint);
    void Hint(int hint);

    int m_kind;
    int m_index;
    int32_t m_newPosition;
    int32_t m_oldPosition;
    bool m_vertical;
    Layer* m_layer; // not owned
    uint8_t m_viewFlag = 0;
    bool m_added = false; // an add found no guide at its position
};
