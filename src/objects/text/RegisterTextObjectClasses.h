#pragma once
// Registers the text-holding page-object classes (and the page hint) by
// name, for archives and property bags. Called once at start-up.
void RegisterTextObjectClasses();
