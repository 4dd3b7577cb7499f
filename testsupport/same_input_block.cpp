// same_input_block FILE...: the part of each solver between the lines
// "// ---- input: the same in every solver ----" and "// ---- end of input ----"
// must be byte for byte the same in every file. Prints which files differ and
// their first differing line, and exits 1; exits 0 when all agree.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

static const std::string beginMarker = "// ---- input: the same in every solver ----";
static const std::string endMarker = "// ---- end of input ----";

struct Block {
    std::vector<std::string> lines;
    int firstLine = 0; // the line number of the begin marker
};

// The block of one file, markers included; false when it has no whole block.
static bool readBlock(const std::string& path, Block& block, std::string& problem)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot read it";
        return false;
    }
    std::string line;
    bool inside = false;
    for (int number = 1; std::getline(in, line); number++) {
        if (!inside && line == beginMarker) {
            if (block.firstLine) {
                problem = "a second begin marker on line " + std::to_string(number);
                return false;
            }
            inside = true;
            block.firstLine = number;
        }
        if (inside) block.lines.push_back(line);
        if (inside && line == endMarker) inside = false;
    }
    if (!block.firstLine) problem = "no line \"" + beginMarker + "\"";
    else if (inside) problem = "no line \"" + endMarker + "\" after line " + std::to_string(block.firstLine);
    return problem.empty();
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: same_input_block FILE FILE...\n");
        return 2;
    }
    std::vector<Block> blocks(size_t(argc - 1));
    bool ok = true;
    for (int i = 1; i < argc; i++) {
        std::string problem;
        if (!readBlock(argv[i], blocks[size_t(i - 1)], problem)) {
            printf("%s: %s\n", argv[i], problem.c_str());
            ok = false;
        }
    }
    if (!ok) return 1;
    const Block& first = blocks[0];
    for (int i = 2; i < argc; i++) {
        const Block& other = blocks[size_t(i - 1)];
        size_t k = 0;
        while (k < first.lines.size() && k < other.lines.size() && first.lines[k] == other.lines[k]) k++;
        if (k == first.lines.size() && k == other.lines.size()) continue;
        ok = false;
        auto shown = [&](const Block& b) {
            return k < b.lines.size() ? "\"" + b.lines[k] + "\"" : std::string("(the block has ended)");
        };
        printf("the input blocks differ: %s line %d %s\n    and %s line %d %s\n", argv[1], first.firstLine + int(k),
               shown(first).c_str(), argv[i], other.firstLine + int(k), shown(other).c_str());
    }
    if (ok) printf("the input block is the same in all %d files (%zu lines)\n", argc - 1, first.lines.size());
    return ok ? 0 : 1;
}
