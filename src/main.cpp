#include "app/CommandLine.h"
#include "app/Program.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // glibc gives every allocating thread a malloc arena of its own, and each keeps what its thread
    // freed: the pool's workers would hold ~20 MiB of freed art trees after a start. Four arenas
    // shared by all threads keep most of it reusable; two save a little more but slow a first
    // start by half, the workers queueing on the allocator's locks.
    mallopt(M_ARENA_MAX, 4);
    // Screens bake large pictures and free them when they go. glibc's sliding mmap threshold would
    // keep such blocks in the heap once one was freed, where the next screen's other sizes cannot
    // reuse them (~25 MiB held after world domination); a fixed threshold hands each back at once.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The heap is not padded (M_TOP_PAD): glibc carves a block from the heap's spare top before it
    // maps one, so a padded heap took the courts and the forfeit dialog from it, zeroed (so
    // resident) even when never drawn, and kept what was freed; ~15 MiB of a match's peak.
#endif
    lobwick::CommandLine cl;
    if (auto code = cl.parse(argc, argv)) return *code;
    return lobwick::runProgram(cl);
}
