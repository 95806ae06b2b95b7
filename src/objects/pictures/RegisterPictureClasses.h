#pragma once
// Registers the picture classes and the resources only they show, and adds
// their rows to the table of which picture shows which resource (once, at
// start-up; a second call adds nothing).
void RegisterPictureClasses();
