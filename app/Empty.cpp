// Keeps the game library non-empty until the subsystems have sources.
