#include "testsupport/binary.h"

#include <cstdio>
#include <sstream>
#include <sys/wait.h>

namespace {

// One word for /bin/sh.
std::string quote(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

std::optional<std::string> objdump(const std::string& options, const std::string& exe)
{
    FILE* pipe = popen(("objdump " + options + " " + quote(exe) + " 2>/dev/null").c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string text;
    char chunk[1 << 16];
    for (size_t got; (got = fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, got);
    int status = pclose(pipe);
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

std::optional<std::string> disassembly(const std::string& exe)
{
    std::optional<std::string> text = objdump("-d --no-show-raw-insn --no-addresses", exe);
    if (!text) return std::nullopt;
    std::istringstream lines(*text);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.find(exe) == std::string::npos) kept += line + "\n";
    return kept;
}

namespace {

// The instruction lines of a disassembly: those that begin with a tab (the
// others name a function or the section).
template <class Visit> void forEachInstruction(const std::string& disassembly, Visit visit)
{
    std::istringstream lines(disassembly);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("\t")) visit(line);
}

} // namespace

int countInstructions(const std::string& disassembly, const std::vector<std::string>& names, bool byPrefix)
{
    int count = 0;
    forEachInstruction(disassembly, [&](const std::string& line) {
        // The words before the first operand: prefixes and the mnemonic.
        std::istringstream words(line);
        auto operand = [](const std::string& word) { return word.find_first_of("%,$(") != std::string::npos; };
        for (std::string word; words >> word && !operand(word);) {
            bool named = false;
            for (const std::string& name : names) named |= byPrefix ? word.starts_with(name) : word == name;
            if (named) {
                count++;
                break;
            }
        }
    });
    return count;
}

int countInstructionsOn(const std::string& disassembly, const std::string& registers)
{
    int count = 0;
    forEachInstruction(disassembly,
                       [&](const std::string& line) { count += line.find(registers) != std::string::npos; });
    return count;
}

std::optional<long long> zeroFilledBytes(const std::string& exe)
{
    // objdump -h: a line "Idx Name Size VMA LMA File-off Algn" per section,
    // then a line of its flags, which lack CONTENTS for a zero-filled one.
    std::optional<std::string> text = objdump("-h", exe);
    if (!text) return std::nullopt;
    std::istringstream lines(*text);
    long long bytes = 0;
    std::string header;
    for (std::string line; std::getline(lines, line); header = line) {
        if (line.find("ALLOC") == std::string::npos || line.find("CONTENTS") != std::string::npos) continue;
        std::istringstream fields(header);
        std::string index, name, size;
        if (fields >> index >> name >> size) bytes += std::stoll(size, nullptr, 16);
    }
    return bytes;
}
