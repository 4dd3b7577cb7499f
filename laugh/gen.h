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

// The shapes of the test set, each a word of lowercase letters (the input is
// then "n", and the word on a line of its own when n > 0).

// piece, count times over.
inline std::string repeatedWord(const std::string& piece, long long count)
{
    std::string word;
    word.reserve(size_t(count) * piece.size());
    for (long long i = 0; i < count; i++) word += piece;
    return word;
}

// length letters, each drawn from letters (a letter given twice is drawn
// twice as often).
inline std::string randomWord(Rng& rng, long long length, const std::string& letters)
{
    std::string word(size_t(length), 'a');
    for (char& c : word) c = letters[size_t(rng.between(0, int64_t(letters.size()) - 1))];
    return word;
}

// Alternating a/h stretches of random lengths from 1 to longest, one after
// another, each after a break: an equal pair (the stretch starts with the
// letter that ended the one before) or one to three letters other than a and
// h. The last `last` letters (when last > 0) are one stretch of exactly that
// length: the one before it ends at an other letter or an equal pair. The
// answer is the greater of last and the longest stretch before it.
inline std::string stretchesWord(Rng& rng, long long length, long long longest, long long last)
{
    static const char others[] = "bcdefgijklmnopqrstuvwxyz";
    const size_t body = size_t(length - last);
    std::string word;
    word.reserve(size_t(length));
    char next = rng.chance(1, 2) ? 'a' : 'h'; // the first letter of the next stretch
    while (word.size() < body) {
        long long stretch = rng.between(1, longest);
        for (long long i = 0; i < stretch && word.size() < body; i++) {
            word += next;
            next = next == 'a' ? 'h' : 'a';
        }
        if (rng.chance(1, 2)) {
            next = word.back(); // an equal pair
        } else {
            for (int64_t k = rng.between(1, 3); k > 0 && word.size() < body; k--)
                word += others[rng.between(0, sizeof others - 2)];
            next = rng.chance(1, 2) ? 'a' : 'h';
        }
    }
    if (last > 0) {
        if (!word.empty() && word.back() != 'a' && word.back() != 'h') next = rng.chance(1, 2) ? 'a' : 'h';
        else if (!word.empty() && rng.chance(1, 2)) word.back() = others[rng.between(0, sizeof others - 2)];
        else if (!word.empty()) next = word.back();
        for (long long i = 0; i < last; i++) {
            word += next;
            next = next == 'a' ? 'h' : 'a';
        }
    }
    return word;
}
