// The tasks as tasks.txt lists them, one row each (task_registry.h, which
// CMake writes from it): the name, the form of an answer and what a run
// writes to stderr besides its error line. Every C++ file that needs the
// tasks takes them from here.
#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What <task>.out holds after a run that answers.
enum class AnswerForm {
    integer, // one line of an integer
    natural, // one line of an integer that is not negative
    seating, // NO, or YES and a line of 0s and 1s separated by single blanks
};

// What a run writes to stderr besides its one error line.
enum class StderrLine {
    none,
    fourIntegers, // first a line of four integers, before the answer or a report of it
};

struct TaskInfo {
    const char* name;
    AnswerForm answer;
    StderrLine stderrLine;
};

#include "task_registry.h"

inline constexpr TaskInfo registeredTasks[] = {TASK_REGISTRY_ROWS};

// The row of the task named name; nullptr when there is none.
inline const TaskInfo* findTask(std::string_view name)
{
    for (const TaskInfo& task : registeredTasks)
        if (name == task.name) return &task;
    return nullptr;
}

// The names of the registered tasks, in the registry's order.
inline std::vector<std::string> taskNames()
{
    std::vector<std::string> names;
    for (const TaskInfo& task : registeredTasks) names.push_back(task.name);
    return names;
}

// A task shows as its name: a test over the tasks (testing::ValuesIn of
// registeredTasks) ends its name in it.
inline void PrintTo(const TaskInfo& task, std::ostream* out) { *out << task.name; }
