// Process-wide flags and tunables, and the logging and analytics helpers every subsystem calls.
