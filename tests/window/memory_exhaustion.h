#pragma once
// Memory that really runs out, for the test of a critical error with nothing left to allocate.

namespace console::testing {

// Holds the process's address space a little above what it uses now, then keeps every block it
// can get, of every size down to the allocator's smallest (each size has free blocks of its
// own), until none is left. Ends the process if the limit cannot be set: without it the blocks
// would take the whole machine's memory.
void exhaust_memory();

}  // namespace console::testing
