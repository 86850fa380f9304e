// Anchor of the program library, so it exists before its first window does.
