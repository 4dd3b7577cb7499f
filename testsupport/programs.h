// Where each registered task's programs are built (task_registry.h, which
// CMake writes): for the tests and the benchmark driver, which run every
// task. A target that includes this is built after the programs
// (use_task_programs in CMakeLists.txt).
#pragma once
#include "testsupport/tasks.h"

#include <stdexcept>
#include <string>
#include <string_view>

struct TaskPrograms {
    const char* task;
    const char* solver;
    const char* generator;  // <task>_gen
    const char* smallBuffer; // <task>_smallbuffer; nullptr when the tests are not built
    const char* plainBits;   // <task>_plainbits (-DPLAIN_BITS); nullptr when the tests are not built
};

inline constexpr TaskPrograms taskPrograms[] = {TASK_PROGRAM_ROWS};

// The programs of the task named task; throws when it is not registered.
inline const TaskPrograms& programsOf(std::string_view task)
{
    for (const TaskPrograms& programs : taskPrograms)
        if (task == programs.task) return programs;
    throw std::invalid_argument("no registered task \"" + std::string(task) + "\" (tasks.txt)");
}
