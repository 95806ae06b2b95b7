#pragma once
// Compares two saved documents and, when they differ, shows where.
#include "CommandTestDoc.h"

#include <gtest/gtest.h>

#include <functional>

namespace vt::test {

inline ::testing::AssertionResult SameSaved(const std::string& now, const std::string& expected)
{
    if (now == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << FirstDifference(now, expected);
}

// After a command's first run: undoes and redoes it twice; the saved site
// must be the one before or after each time and the checks hold. `step`
// also runs right after each undo and each redo, before anything else looks.
inline void UndoRedoTwice(CmdDoc& d, const std::string& before, const std::string& after,
                          const std::function<void()>& checkDone, const std::function<void()>& checkUndone,
                          const std::function<void()>& step = {})
{
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(d.Stack().Undo());
        if (step)
            step();
        EXPECT_TRUE(SameSaved(d.Saved(), before)) << "undo, round " << round;
        checkUndone();
        ASSERT_TRUE(d.Stack().Redo());
        if (step)
            step();
        EXPECT_TRUE(SameSaved(d.Saved(), after)) << "redo, round " << round;
        checkDone();
    }
}

} // namespace vt::test
