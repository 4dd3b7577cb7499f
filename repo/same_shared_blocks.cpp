// same_shared_blocks ROOT FILE...: every shared block is the same, byte for
// byte, in every file that carries it. A shared block runs from a line
// "// ---- NAME: the same in every ... ----" to the line "// ---- end of NAME ----":
// the input block ("input"), the bit and memory helpers ("helpers"), and the
// others. The FILEs must carry the input block; every C++ source in a folder
// of ROOT that has a begin marker as a line is checked too (a new program
// that carries a block is checked without being named here). Prints which
// files differ and their first differing line, and the command that copies a
// block, and exits 1; exits 0 when every block agrees in all its files.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// Whether line is a begin marker, "// ---- NAME: the same in every ... ----"
// with NAME of lower-case letters, digits and blanks; sets name.
static bool isBeginMarker(const std::string& line, std::string& name)
{
    const std::string head = "// ---- ", middle = ": the same in every ", tail = " ----";
    size_t at = line.find(middle);
    if (line.compare(0, head.size(), head) != 0 || at == std::string::npos || at <= head.size() ||
        line.size() < at + middle.size() + tail.size() || line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    name = line.substr(head.size(), at - head.size());
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ')) return false;
    return name[0] >= 'a' && name[0] <= 'z';
}
static std::string endMarker(const std::string& name) { return "// ---- end of " + name + " ----"; }

struct Block {
    std::vector<std::string> lines;
    int firstLine = 0; // the line number of the begin marker
};

// The blocks of one file by name, markers included; false (with the problem)
// when a block is not whole or comes twice.
static bool readBlocks(const std::string& path, std::map<std::string, Block>& blocks, std::string& problem)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot read it";
        return false;
    }
    std::string line, inside, name; // inside: the name of the block being read
    for (int number = 1; std::getline(in, line); number++) {
        if (inside.empty() && isBeginMarker(line, name)) {
            inside = name;
            if (blocks.count(inside)) {
                problem = "a second begin marker of the block \"" + inside + "\" on line " + std::to_string(number);
                return false;
            }
            blocks[inside].firstLine = number;
        }
        if (!inside.empty()) blocks[inside].lines.push_back(line);
        if (!inside.empty() && line == endMarker(inside)) inside.clear();
    }
    if (!inside.empty())
        problem = "no line \"" + endMarker(inside) + "\" after line " + std::to_string(blocks[inside].firstLine);
    return problem.empty();
}

// The C++ sources one folder below root (build folders and dot folders
// skipped) that hold a begin marker as a line of their own.
static std::vector<std::string> carriers(const std::string& root)
{
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    for (const auto& folder : fs::directory_iterator(root)) {
        std::string name = folder.path().filename().string();
        if (!folder.is_directory() || name.rfind(".", 0) == 0 || name.rfind("build", 0) == 0) continue;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            std::string ext = file.path().extension().string();
            if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(file.path(), std::ios::binary);
            std::string name;
            for (std::string line; std::getline(in, line);)
                if (isBeginMarker(line, name)) {
                    found.push_back(file.path().string());
                    break;
                }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: same_shared_blocks ROOT FILE...\n");
        return 2;
    }
    namespace fs = std::filesystem;
    std::vector<std::string> files(argv + 2, argv + argc);
    const size_t named = files.size();
    for (const std::string& found : carriers(argv[1])) {
        bool listed = std::any_of(files.begin(), files.end(), [&](const std::string& f) {
            std::error_code ec;
            return fs::equivalent(f, found, ec);
        });
        if (!listed) files.push_back(found);
    }
    std::vector<std::map<std::string, Block>> blocks(files.size());
    bool ok = true;
    for (size_t i = 0; i < files.size(); i++) {
        std::string problem;
        if (!readBlocks(files[i], blocks[i], problem)) {
            printf("%s: %s\n", files[i].c_str(), problem.c_str());
            ok = false;
        } else if (i < named && !blocks[i].count("input")) {
            printf("%s: no input block (no line \"// ---- input: the same in every solver ----\")\n",
                   files[i].c_str());
            ok = false;
        }
    }
    if (!ok) return 1;

    // Each block's first carrier is the one that the others are compared with.
    std::map<std::string, size_t> firstOf;
    std::map<std::string, size_t> carried;
    for (size_t i = 0; i < files.size(); i++)
        for (const auto& [name, block] : blocks[i]) {
            carried[name]++;
            if (!firstOf.count(name)) {
                firstOf[name] = i;
                continue;
            }
            const Block& first = blocks[firstOf[name]].at(name);
            size_t k = 0;
            while (k < first.lines.size() && k < block.lines.size() && first.lines[k] == block.lines[k]) k++;
            if (k == first.lines.size() && k == block.lines.size()) continue;
            ok = false;
            auto shown = [&](const Block& b) {
                return k < b.lines.size() ? "\"" + b.lines[k] + "\"" : std::string("(the block has ended)");
            };
            printf("the %s blocks differ: %s line %d %s\n    and %s line %d %s\n", name.c_str(),
                   files[firstOf[name]].c_str(), first.firstLine + int(k), shown(first).c_str(), files[i].c_str(),
                   block.firstLine + int(k), shown(block).c_str());
        }
    if (!ok) {
        printf("edit the block in one file, then copy it to the others with: tools/sync-blocks <task>|<file>\n");
        return 1;
    }
    for (const auto& [name, count] : carried)
        printf("the %s block is the same in all %zu files that carry it (%zu lines)\n", name.c_str(), count,
               blocks[firstOf[name]].at(name).lines.size());
    return 0;
}
