#pragma once

// Registers the pictures compiled into the program (resource root ":/").
// The interface is a static library, so its resources are registered by
// hand; calling this more than once is harmless.
void initResources();
