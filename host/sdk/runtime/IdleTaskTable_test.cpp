/*
 * Tests the idle task table with tasks whose run is a lambda of the test. The tests install tasks,
 * move the virtual clock with SetNow and count what each RunPass ran, so no real time passes. They
 * cover due times, a task that reinstalls itself while it runs, and a task removed by an earlier
 * one in the same pass. The table is shared by the process, so the fixture clears it around each
 * test.
 */
#include "host/sdk/runtime/IdleTaskTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A plain task whose run does what the test says and answers what it says.
class ScriptedTask : public IIdleTask {
 public:
  explicit ScriptedTask(std::function<uint32()> run) : run_(std::move(run)) {}
  INxUnknown* QueryInterface(const NxIID&) override { return nullptr; }
  // Reference counting does nothing, as the tasks are locals of the test body.
  void AddRef() override {}
  void Release() override {}
  uint32 RunTask() override { return run_(); }
  void InstallTask(uint32 delay) override { IdleTaskTable::Install(this, delay); }
  void UninstallTask() override { IdleTaskTable::Uninstall(this); }
  const char* GetTaskName() override { return "Scripted"; }

 private:
  std::function<uint32()> run_;
};

class IdleTaskTableTest : public testing::Test {
 protected:
  void SetUp() override { IdleTaskTable::Clear(); }
  // Tasks still installed are already destroyed here; Clear only drops their pointers and does not
  // call them.
  void TearDown() override { IdleTaskTable::Clear(); }
};

TEST_F(IdleTaskTableTest, TasksRunWhenDueAndAsTheirAnswersSay) {
  std::vector<uint64> times;
  int runs = 0;
  ScriptedTask task([&] {
    times.push_back(IdleTaskTable::Now());
    // Runs 1 and 2 ask for another run 2000 ms later; run 3 ends the task.
    return ++runs < 3 ? 2000u : kIdleTaskDone;
  });
  task.InstallTask(kIdleTaskNextPass);
  EXPECT_EQ(IdleTaskTable::RunPass(), 1u) << "due at the next pass";
  EXPECT_EQ(IdleTaskTable::RunPass(), 0u) << "then not before 2000 ms";
  IdleTaskTable::SetNow(1999);
  EXPECT_EQ(IdleTaskTable::RunPass(), 0u);
  uint64 due = 0;
  ASSERT_TRUE(IdleTaskTable::NextDue(&due));
  EXPECT_EQ(due, 2000u);
  IdleTaskTable::SetNow(2000);
  EXPECT_EQ(IdleTaskTable::RunPass(), 1u);
  // The second run at 2000 made the task due at 4000; it runs once at 4500, however late the clock
  // arrives.
  IdleTaskTable::SetNow(4500);
  EXPECT_EQ(IdleTaskTable::RunPass(), 1u);
  EXPECT_FALSE(IdleTaskTable::IsInstalled(&task)) << "kIdleTaskDone ends it";
  EXPECT_EQ(times, (std::vector<uint64>{0, 2000, 4500}));
  IdleTaskTable::SetNow(100);
  EXPECT_EQ(IdleTaskTable::Now(), 4500u) << "the clock never goes back";
}

TEST_F(IdleTaskTableTest, AnInstallationMadeDuringTheRunWinsOverItsAnswer) {
  // Uninstalls itself, then installs itself anew (as a follow-up would), and answers "done".
  ScriptedTask* self = nullptr;
  ScriptedTask task([&] {
    self->UninstallTask();
    // The new entry has a new serial, so RunPass does not apply the "done" answer to it.
    self->InstallTask(kIdleTaskNextPass);
    return kIdleTaskDone;
  });
  self = &task;
  task.InstallTask(kIdleTaskNextPass);
  EXPECT_EQ(IdleTaskTable::RunPass(), 1u);
  EXPECT_TRUE(IdleTaskTable::IsInstalled(&task));
  EXPECT_EQ(IdleTaskTable::RunPass(), 1u) << "and it runs at the next pass";
}

TEST_F(IdleTaskTableTest, ATaskUninstalledByAnEarlierOneInThePassDoesNotRun) {
  int secondRuns = 0;
  ScriptedTask second([&] {
    ++secondRuns;
    return kIdleTaskDone;
  });
  ScriptedTask first([&] {
    second.UninstallTask();
    return kIdleTaskDone;
  });
  first.InstallTask(kIdleTaskNextPass);
  second.InstallTask(kIdleTaskNextPass);
  // Both tasks were due when the pass began, but the second is looked up again and not found, so
  // one run is counted.
  EXPECT_EQ(IdleTaskTable::RunPass(), 1u);
  EXPECT_EQ(secondRuns, 0);
  EXPECT_EQ(IdleTaskTable::InstalledCount(), 0u);
}

}  // namespace
