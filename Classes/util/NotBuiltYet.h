#pragma once

/// Stands for a call into a class that does not exist yet.
void notBuiltYet(const char* className);
