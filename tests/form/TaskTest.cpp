// TTask and the wait for a callback on their own: when a task runs, what it
// hands over, and what each misuse does.
#include "form/Task.h"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace talvane {
namespace {

// A callback the test calls when it chooses, as a browser's dialog closes.
struct TLater {
    // Empty until a task given this TLater reaches its wait, so Call comes after Start.
    TWaitForCallback::TDone Done;
    // Done is emptied before the function runs, so a resumed task finds the member free and a
    // second Call has no callback left to repeat.
    void Call() { std::exchange(Done, {})(); }
};

TTask<int> Value(int value) {
    co_return value;
}

// The co_return is never reached, but it makes this a coroutine: the exception then stays in the
// task instead of striking whoever calls Throwing().
TTask<int> Throwing() {
    throw std::runtime_error("failed");
    co_return 0;
}

// Waits for the callback, called at once or held for later, then adds one.
TTask<int> AfterCallback(const TLifetime& owner, TLater* later, std::vector<std::string>& log) {
    // owner is read only up to the wait and may die during it; log is written again afterwards, so
    // it must outlive the task's last step.
    log.push_back("before");
    co_await TWaitForCallback(owner.Watch(), [later](TWaitForCallback::TDone done) {
        if (later)
            later->Done = std::move(done);
        else
            done();
    });
    log.push_back("after");
    // Awaiting the nested task starts it, and 1 + 41 gives the 42 the cases expect.
    co_return 1 + co_await Value(41);
}

// Waits for a callback that hands over a text, held where later is given.
TTask<std::string> AfterValue(const TLifetime& owner, TWaitForValue<std::string>::TDone* later) {
    std::string value = co_await TWaitForValue<std::string>(
        owner.Watch(), [later](TWaitForValue<std::string>::TDone done) {
            if (later)
                *later = std::move(done);
            else
                done("at once");
        });
    co_return value + "!";
}

// Taken by reference, so a case can start or empty inner first; inner must outlive the task
// returned here.
TTask<int> Awaiting(TTask<int>& inner) {
    co_return co_await inner;
}

struct TCase {
    const char* Name;
    std::function<void()> Check;
};

void PrintTo(const TCase& c, std::ostream* out) {
    *out << c.Name;
}

class TaskTest : public ::testing::TestWithParam<TCase> {};

TEST_P(TaskTest, Case) {
    GetParam().Check();
}

const TCase kCases[] = {
    {"a task runs only once started, to its end at once where nothing waits",
     [] {
         std::vector<std::string> log;
         TLifetime owner;
         TTask<int> task = AfterCallback(owner, nullptr, log);
         EXPECT_TRUE(log.empty());
         EXPECT_FALSE(task.Done());
         task.Start();
         EXPECT_TRUE(task.Done());
         EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
         EXPECT_EQ(task.Result(), 42);
     }},
    {"a task that waits goes on when the callback comes",
     [] {
         std::vector<std::string> log;
         TLifetime owner;
         TLater later;
         TTask<int> task = AfterCallback(owner, &later, log);
         task.Start();
         EXPECT_FALSE(task.Done());
         EXPECT_EQ(log, std::vector<std::string>{"before"});
         later.Call();
         EXPECT_TRUE(task.Done());
         EXPECT_EQ(task.Result(), 42);
     }},
    {"a callback after its owner is gone resumes nothing",
     [] {
         std::vector<std::string> log;
         TLater later;
         // owner dies as this lambda returns, while the suspended task is handed out alive. log
         // and later stand outside, since both are used after that.
         TTask<int> task = [&] {
             TLifetime owner;
             TTask<int> started = AfterCallback(owner, &later, log);
             started.Start();
             return started;
         }();
         later.Call();
         EXPECT_FALSE(task.Done());
         EXPECT_EQ(log, std::vector<std::string>{"before"});
     }},
    {"a second call of the callback does nothing",
     [] {
         std::vector<std::string> log;
         TLifetime owner;
         TLater later;
         TTask<int> task = AfterCallback(owner, &later, log);
         task.Start();
         // Copied before Call empties the member, so two callbacks lead to the same wait and the
         // second comes when the task has already ended.
         TWaitForCallback::TDone done = later.Done;
         later.Call();
         done();
         EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
     }},
    {"a callback's value is what the wait gives, at once or later, the first call's",
     [] {
         TLifetime owner;
         TTask<std::string> now = AfterValue(owner, nullptr);
         now.Start();
         EXPECT_EQ(now.Result(), "at once!");
         TWaitForValue<std::string>::TDone later;
         TTask<std::string> task = AfterValue(owner, &later);
         task.Start();
         EXPECT_FALSE(task.Done());
         TWaitForValue<std::string>::TDone again = later;
         later("later");
         again("too late");
         EXPECT_EQ(task.Result(), "later!");
     }},
    {"a callback's value after its owner is gone resumes nothing",
     [] {
         TWaitForValue<std::string>::TDone later;
         TTask<std::string> task = [&] {
             TLifetime owner;
             TTask<std::string> started = AfterValue(owner, &later);
             started.Start();
             return started;
         }();
         later("late");
         EXPECT_FALSE(task.Done());
     }},
    {"an exception ends the task and reaches whoever awaits it",
     [] {
         TTask<int> inner = Throwing();
         // inner is not started here: outer starts it by awaiting it. An end by exception counts
         // as done, and the exception shows only when Result is asked.
         TTask<int> outer = Awaiting(inner);
         outer.Start();
         EXPECT_TRUE(outer.Done());
         EXPECT_THROW(outer.Result(), std::runtime_error);
     }},
    {"awaiting a task done already hands its value over at once",
     [] {
         TTask<int> inner = Value(7);
         inner.Start();
         ASSERT_TRUE(inner.Done());
         // Ready means co_await does not suspend: outer takes the 7 in passing and ends within its
         // own Start.
         EXPECT_TRUE(inner.await_ready());
         TTask<int> outer = Awaiting(inner);
         outer.Start();
         EXPECT_EQ(outer.Result(), 7);
     }},
    {"awaiting or starting a task moved from is an error",
     [] {
         TTask<int> inner = Value(7);
         TTask<int> taken = std::move(inner);
         // A task moved from counts as done, yet has nothing to start and no result to give.
         EXPECT_TRUE(inner.Done());
         EXPECT_THROW(inner.Start(), std::logic_error);
         EXPECT_THROW(inner.Result(), std::logic_error);
         TTask<int> outer = Awaiting(inner);
         // Start does not throw here: the error arises inside outer's body, is kept there and
         // comes out of outer.Result.
         outer.Start();
         EXPECT_THROW(outer.Result(), std::logic_error);
     }},
    {"a result before the end, a second start, a value taken twice are errors",
     [] {
         TLifetime owner;
         TLater later;
         std::vector<std::string> log;
         TTask<int> task = AfterCallback(owner, &later, log);
         EXPECT_THROW(task.Result(), std::logic_error);
         task.Start();
         EXPECT_THROW(task.Start(), std::logic_error);
         later.Call();
         // Result hands the value over rather than showing it, so the next call has none left.
         EXPECT_EQ(task.Result(), 42);
         EXPECT_THROW(task.Result(), std::logic_error);
     }},
};

// Each case named by its sentence, in the words a test name may hold.
std::string TestName(const ::testing::TestParamInfo<TCase>& info) {
    // GoogleTest takes only letters, digits and underscores here, and names must differ within the
    // suite. Other characters are dropped and the next word gets a capital: "once started, to"
    // becomes "OnceStartedTo".
    std::string name;
    bool wordStart = true;
    for (const char* c = info.param.Name; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name +=
                wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Tasks, TaskTest, ::testing::ValuesIn(kCases), TestName);

} // namespace
} // namespace talvane
