#pragma once
// Registers the web action classes (creation by class name when a document's
// actions are read). Called once at start-up.

void RegisterWebActionClasses();
