#pragma once
// Registers the text engine's serialisable classes (once, at start-up).

namespace Story {
void RegisterStoryClasses();
}
