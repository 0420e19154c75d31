#include "app/CommandLine.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    lobwick::CommandLine cl;
    if (auto code = cl.parse(argc, argv)) return *code;
    return lobwick::runProgram(cl);
}
