#pragma once
// A document's auto-correct: the engine with its rules, whose corrections of
// one typed character become one undo step of the document (the host takes
// the step), and whose word checks ask the document's spell checker.

#include "platform/story/AutoCorrectEngine.h"
#include "platform/story/CCmdGroup.h"

#include <functional>

class SpellChecker;

class AutoCorrector : public Story::AutoCorrectEngine {
public:
    // Takes each finished step (a done command) for the document's undo stack.
    using StepSink = std::function<void(Story::CCmd*)>;

    AutoCorrector(StepSink sink, SpellChecker* spellChecker);

    void RunCommand(Story::CCmd* command, Story::CSelection* selection) override;
    void EndCommandSession() override;
    bool IsWordValid(const std::wstring& word, const std::wstring& language) override;

    // The replacement list in the user's folder ("AutoCorrect.txt"), read at
    // start-up and written at exit.
    static void LoadAutoCorrectSettings();
    static void SaveAutoCorrectSettings();

private:
    StepSink m_sink;
    SpellChecker* m_spellChecker;
    Kernel::CPtr<Story::CCmdGroup> m_group;
};
