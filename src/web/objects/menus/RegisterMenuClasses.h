#pragma once
// Registers the serialisable classes of the pop-up menu records (creation by
// class name for property bags). Called once at start-up.

void RegisterMenuClasses();
