#pragma once
// Registers the serialisable classes of the attribute library (links,
// borders, web export settings, object styles and the records they hold) for
// creation by class name. Called once at start-up; calling again is harmless.
void RegisterAttributeClasses();
