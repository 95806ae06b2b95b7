#pragma once
// Registers the program's text classes: the serialisable ones, and the
// column under the engine's column name in the factory map. Once, at start-up.

void RegisterTextClasses();
