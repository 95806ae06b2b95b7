#pragma once
// Registers the serialisable classes of navigation-bar page lists (creation
// by class name for property bags). Called once at start-up.

void RegisterNavTreeClasses();
