#pragma once
// Registers the serialisable classes of the object library (creation by
// class name for archives and property bags). Called once at start-up.

void RegisterObjectClasses();
