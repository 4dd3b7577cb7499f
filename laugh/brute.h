// Brute force for laugh, straight from the definition: try every stretch.
#pragma once
#include <string>

// Rescans each stretch from scratch, so the time grows with the cube of the word's length and
// suits only short words.
inline int bruteLaugh(const std::string& word)
{
    int best = 0;
    for (size_t begin = 0; begin < word.size(); begin++)
        for (size_t end = begin; end < word.size(); end++) {
            bool alternating = true;
            for (size_t i = begin; i <= end; i++) {
                if (word[i] != 'a' && word[i] != 'h') alternating = false;
                // A stretch's first character has no neighbour inside it; "ahha" gives 2, from
                // "ah" or "ha".
                if (i > begin && word[i] == word[i - 1]) alternating = false;
            }
            if (alternating && int(end - begin + 1) > best) best = int(end - begin + 1);
        }
    // Still 0 when the word is empty or has no 'a' or 'h'.
    return best;
}
