// Builds and checks the shipped content databases:
//   lobwick_content --content DIR --out DIR NAME...
// NAME is credits, players, config or strings. Exit status 1 on a content error, 2 on bad usage.
#include "ContentBuilder.h"

#include "data/config/AppConfig.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    CLI::App app{"Builds and checks the shipped content databases"};
    std::string content, out;
    std::vector<std::string> names;
    app.add_option("--content", content, "folder of the content sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "folder the databases are written to")->required();
    app.add_option("names", names, "content sets to build")
        ->required()
        ->check(CLI::IsMember(lobwick::tools::ContentBuilder::names()));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }
    lobwick::tools::ContentBuilder builder(content, out,
                                           std::string(lobwick::data::AppConfig::configPassPhrase));
    int failed = 0;
    for (const auto& name : names) {
        if (builder.build(name)) continue;
        ++failed;
        for (const auto& e : builder.errors())
            std::fprintf(stderr, "content error: %s\n", e.c_str());
    }
    return failed ? 1 : 0;
}
