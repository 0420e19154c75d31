#include <cstdio>

#include "CommandLine.h"

int main(int argc, char** argv) {
    lobwick::CommandLine cl;
    if (auto code = cl.parse(argc, argv)) return *code;
    std::printf("%s\n", lobwick::versionString().c_str());
    return 0;
}
