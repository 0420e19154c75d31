// Builds the shipped content databases: lobwick_content --content DIR --out DIR NAME...
#include "ContentBuilder.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string content, out;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--content" && i + 1 < argc)
            content = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else
            names.push_back(a);
    }
    if (content.empty() || out.empty() || names.empty()) {
        std::fprintf(stderr, "usage: lobwick_content --content DIR --out DIR NAME...\n");
        return 2;
    }
    lobwick::tools::ContentBuilder builder(content, out);
    int failed = 0;
    for (const auto& name : names) {
        if (builder.build(name)) continue;
        ++failed;
        for (const auto& e : builder.errors())
            std::fprintf(stderr, "content error: %s\n", e.c_str());
    }
    return failed ? 1 : 0;
}
