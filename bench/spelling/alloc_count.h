#pragma once

#include <cstddef>

// How many times the replaced global operator new (and new[]) has been called.
extern std::size_t OperatorNewCalls;
