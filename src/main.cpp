#include "app/CommandLine.h"
#include "app/Program.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // glibc gives every allocating thread a malloc arena of its own, and each keeps what its thread
    // freed: the pool's workers would hold ~20 MiB of freed art trees after a start. Two arenas
    // shared by all threads keep that memory reusable.
    mallopt(M_ARENA_MAX, 2);
#endif
    lobwick::CommandLine cl;
    if (auto code = cl.parse(argc, argv)) return *code;
    return lobwick::runProgram(cl);
}
