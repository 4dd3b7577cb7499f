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

int countLines(const std::string& text, const std::regex& pattern)
{
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += std::regex_search(line, pattern);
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
