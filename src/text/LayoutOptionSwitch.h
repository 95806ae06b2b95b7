#pragma once
// Switches a display option of every layout of every story of a root (field
// names, index marks, formatting marks), and has the layouts whose option
// changed compose again (in the stories the option shows in).

namespace Story {
class CRoot;
class CStory;
} // namespace Story

// `affected` tells which stories show the option (null: every story).
void SwitchLayoutOption(Story::CRoot& root, int option, bool on, bool (*affected)(Story::CStory&) = nullptr);
