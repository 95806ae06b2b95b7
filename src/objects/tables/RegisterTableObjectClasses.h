#pragma once
// The table object's classes and those of the table engine that records name.
void RegisterTableObjectClasses();
