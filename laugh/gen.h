// Input generators for laugh.
#pragma once
#include "testsupport/rng.h"

#include <string>

// A small random word: mostly "a" and "h" with some other letters, or (one
// time in three) up to 200 characters that mostly alternate: stretches of
// random lengths (a break one time in 2 to 40), so that they start and end
// at every offset of the reader's eight-byte blocks and cross several of
// them, and cross the ends of a 64-byte reading buffer.
inline std::string smallLaughWord(Rng& rng)
{
    static const char letters[] = "aaahhhxAH";
    if (rng.chance(1, 3)) {
        std::string word(rng.between(0, 200), 'a');
        int breakOdds = int(rng.between(2, 40));
        for (size_t i = 0; i < word.size(); i++) {
            char alternate = i > 0 && word[i - 1] == 'a' ? 'h' : 'a';
            word[i] = rng.chance(1, breakOdds) ? letters[rng.between(0, sizeof letters - 2)] : alternate;
        }
        return word;
    }
    std::string word(rng.between(0, 12), 'a');
    for (char& c : word) c = letters[rng.between(0, sizeof letters - 2)];
    return word;
}

// The input for a word: its length, then the word, with varying white space.
inline std::string laughInput(const std::string& word, Rng& rng)
{
    static const char* const gaps[] = {" ", "\n", "  \t", "\r\n"};
    return std::to_string(word.size()) + gaps[rng.between(0, 3)] + word + (rng.chance(1, 2) ? "\n" : "");
}

// A long word over "a" and "h" with an occasional other letter (about one in
// every 1000 characters) and occasional equal neighbours.
inline std::string largeLaughWord(Rng& rng, long long length)
{
    std::string word(length, 'a');
    char previous = 'h';
    for (char& c : word) {
        uint64_t r = rng.next() % 1000;
        c = r == 0 ? 'x' : r == 1 ? previous : (previous == 'a' ? 'h' : 'a');
        previous = c;
    }
    return word;
}
