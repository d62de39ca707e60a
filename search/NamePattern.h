#pragma once
// Sorvane's file-name pattern language. 1 when name matches pattern, else 0.
// One forward pass, no allocation; safe on any thread.
int MatchNamePattern(const char* name, const char* pattern);
