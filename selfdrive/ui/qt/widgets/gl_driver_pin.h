#pragma once

// Keeps the loaded GL driver in memory to the end of the process. Mesa
// unloads it when the display closes, and leaks in an unloaded module cannot
// be attributed (or suppressed) by the leak checker.
void pin_gl_driver();
