// Orvane's entry point (the command line and frame loop come with the engine's app module).
int main() { return 0; }
