// Compiled with the flags of the interface's tests, so that they can all
// reuse the precompiled header built for it.
