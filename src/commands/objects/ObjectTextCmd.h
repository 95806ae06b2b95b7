#pragma once
// Gives every selected object a new text; successive commands merge, so
// typing a word leaves one undo step that gives back the text from before.
#include "commands/SelectionCmd.h"

#include <string>
#include <vector>

class ObjectTextCmd : public SelectionCmd {
public:
    explicit ObjectTextCmd(std::wstring text) : m_text(std::move(text)) {}
    const char* GetRuntimeClassName() const { return "ObjectTextCmd"; }
    std::wstring GetDescription(int) const override { return L"Update object text"; }
    bool CanMerge(const OCCmd* other) const override;
    void Merge(OCCmd* other) override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    void Give(const std::vector<std::wstring>* perObject);

    std::wstring m_text;
    std::vector<std::wstring> m_oldTexts; // selection order
};
