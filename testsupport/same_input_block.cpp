// same_input_block ROOT FILE...: the part of each solver between the lines
// "// ---- input: the same in every solver ----" and "// ---- end of input ----"
// must be byte for byte the same in every file. The FILEs must carry it; so
// must every other C++ source in a folder of ROOT that has the first marker
// as a line (a new program that carries the block is checked without being
// named here). Prints which files differ and their first differing line, and
// the command that copies the block, and exits 1; exits 0 when all agree.
#include <algorithm>
#include <cstdio>
#include <filesystem>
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

// The C++ sources one folder below root (build folders and dot folders
// skipped) that hold the begin marker as a line of their own.
static std::vector<std::string> carriers(const std::string& root)
{
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    for (const auto& folder : fs::directory_iterator(root)) {
        std::string name = folder.path().filename().string();
        if (!folder.is_directory() || name.starts_with(".") || name.starts_with("build")) continue;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            std::string ext = file.path().extension().string();
            if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(file.path(), std::ios::binary);
            for (std::string line; std::getline(in, line);)
                if (line == beginMarker) {
                    found.push_back(file.path().string());
                    break;
                }
        }
    }
    return found;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: same_input_block ROOT FILE...\n");
        return 2;
    }
    namespace fs = std::filesystem;
    std::vector<std::string> files(argv + 2, argv + argc);
    for (const std::string& found : carriers(argv[1])) {
        bool named = std::any_of(files.begin(), files.end(), [&](const std::string& f) {
            std::error_code ec;
            return fs::equivalent(f, found, ec);
        });
        if (!named) files.push_back(found);
    }
    std::vector<Block> blocks(files.size());
    bool ok = true;
    for (size_t i = 0; i < files.size(); i++) {
        std::string problem;
        if (!readBlock(files[i], blocks[i], problem)) {
            printf("%s: %s\n", files[i].c_str(), problem.c_str());
            ok = false;
        }
    }
    if (!ok) return 1;
    const Block& first = blocks[0];
    for (size_t i = 1; i < files.size(); i++) {
        const Block& other = blocks[i];
        size_t k = 0;
        while (k < first.lines.size() && k < other.lines.size() && first.lines[k] == other.lines[k]) k++;
        if (k == first.lines.size() && k == other.lines.size()) continue;
        ok = false;
        auto shown = [&](const Block& b) {
            return k < b.lines.size() ? "\"" + b.lines[k] + "\"" : std::string("(the block has ended)");
        };
        printf("the input blocks differ: %s line %d %s\n    and %s line %d %s\n", files[0].c_str(),
               first.firstLine + int(k), shown(first).c_str(), files[i].c_str(), other.firstLine + int(k),
               shown(other).c_str());
    }
    if (!ok) {
        printf("edit the block in one file, then copy it to the others with: tools/sync-input-block <task>\n");
        return 1;
    }
    printf("the input block is the same in all %zu files (%zu lines)\n", files.size(), first.lines.size());
    return 0;
}
