// What a built program holds, as objdump (GNU binutils) shows it: for the
// tests that show a build is the variant its name says (its instructions,
// its static storage), whichever way the build was set up.
#pragma once
#include <optional>
#include <string>
#include <vector>

// objdump's output for exe with options ("-d", "-h"); nullopt when objdump
// cannot be run here (a test then skips, saying so) or fails on exe.
std::optional<std::string> objdump(const std::string& options, const std::string& exe);

// The disassembly of exe's code without addresses and raw bytes, one
// instruction a line, and without the header that names the file, so that
// two builds of the same code give the same text.
std::optional<std::string> disassembly(const std::string& exe);

// The instructions of a disassembly whose mnemonic (or, after a prefix such
// as rep, the mnemonic that follows) is one of names, or begins with one of
// them when byPrefix.
int countInstructions(const std::string& disassembly, const std::vector<std::string>& names, bool byPrefix = false);

// The instructions of a disassembly with an operand that names a register
// of this kind ("%ymm": the 256-bit vector registers of AVX).
int countInstructionsOn(const std::string& disassembly, const std::string& registers);

// The bytes of static storage that exe's sections take without being stored
// in the file (.bss and the like: zero-filled arrays such as a reading
// buffer); nullopt as for objdump.
std::optional<long long> zeroFilledBytes(const std::string& exe);
