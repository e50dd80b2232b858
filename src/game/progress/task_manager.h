#pragma once

/// Runs the two task tracks and the star chest, and credits every reward of the game.

#include <string_view>
#include <vector>

#include "game/data/tables.h"
#include "game/flow/singleton.h"

namespace game {

struct StaticText {
    /// {0} stands for the task's condition.
    static constexpr std::string_view TYPE_1_TASK_DESC = "Clear {0} blocks";
    static constexpr std::string_view TYPE_2_TASK_DESC = "Pass {0} levels";
};

/// Type 1 is the track that counts cleared blocks, type 2 the one that counts passed levels. A track whose table is
/// empty has a blank task that is never finished.
class TaskManager final : public Singleton<TaskManager> {
public:
    /// A stored id that is not in its table is logged, and its track goes on with the first of its kind.
    void Init(const TaskDataWrapper& taskDataWrapper, const ChestDataWrapper& chestDataWrapper);

    /// Counts the level just won on all three tracks.
    void UpdateTaskProgressWin();
    /// Progress stops at the goal.
    void UpdateType1TaskProgress(int amount);
    void UpdateType2TaskProgress(int amount);
    void UpdateChestTaskProgress(int amount);

    static void ReceiveReward(EnumRewType type, int amount);

    /// Makes the next one of the track current, with no progress, and returns it.
    const TaskData& SetupNewTask(const TaskData& finishedTask);
    const ChestData& SetupNewChestTask(const ChestData& finishedTask);
    /// The one after it in the table; the first after the last.
    [[nodiscard]] TaskData FindNextTaskData(const TaskData& finishedTask) const;
    [[nodiscard]] ChestData FindNextChestTaskData(const ChestData& finishedTask) const;
    [[nodiscard]] std::vector<TaskData> GetListTaskByType(EnumTaskType type) const;
    [[nodiscard]] const TaskData* GetTaskByID(int taskID) const { return FindById(taskDataList_, taskID); }
    [[nodiscard]] const ChestData* GetChestByID(int chestID) const { return FindById(chestDataList_, chestID); }

    [[nodiscard]] static EnumRewType GetRewardType(const TaskData& taskData);
    [[nodiscard]] static int GetRewardAmount(const TaskData& taskData);
    /// One of the formats of `StaticText`; empty for an unknown type.
    [[nodiscard]] static std::string_view GetTaskDesc(const TaskData& taskData);
    [[nodiscard]] static std::vector<RewardData> GetChestRewardDatas(const ChestData& chestData);

    /// The progress of the task's track before the last win, and now.
    [[nodiscard]] int GetLastTaskProgress(const TaskData& taskData) const;
    [[nodiscard]] int GetCurrentTaskProgress(const TaskData& taskData) const;

    [[nodiscard]] const TaskData& GetCurrenType1Task() const { return type1_.task; }
    [[nodiscard]] const TaskData& GetCurrenType2Task() const { return type2_.task; }
    [[nodiscard]] const ChestData& GetCurrenChestTask() const { return chest_.task; }
    [[nodiscard]] int GetType1TaskProgress() const { return type1_.progress; }
    [[nodiscard]] int GetType2TaskProgress() const { return type2_.progress; }
    [[nodiscard]] int GetChestTaskProgress() const { return chest_.progress; }
    [[nodiscard]] int GetLastType1TaskProgress() const { return type1_.lastProgress; }
    [[nodiscard]] int GetLastType2TaskProgress() const { return type2_.lastProgress; }
    [[nodiscard]] int GetLastChestTaskProgress() const { return chest_.lastProgress; }
    [[nodiscard]] bool IsFinishType1Task() const { return type1_.IsFinished(); }
    [[nodiscard]] bool IsFinishType2Task() const { return type2_.IsFinished(); }
    [[nodiscard]] bool IsFinishChestTask() const { return chest_.IsFinished(); }

    /// From 0 to 1, as a bar shows it.
    [[nodiscard]] float GetType1TaskProgressPercent() const { return Share(type1_.progress, type1_.Goal()); }
    [[nodiscard]] float GetType2TaskProgressPercent() const { return Share(type2_.progress, type2_.Goal()); }
    [[nodiscard]] float GetChestTaskProgressPercent() const { return Share(chest_.progress, chest_.Goal()); }
    [[nodiscard]] static float Share(int progress, int goal);

private:
    template <class Task>
    struct Track {
        [[nodiscard]] int Goal() const { return GoalOf(task); }
        [[nodiscard]] bool IsFinished() const { return Goal() > 0 && progress == Goal(); }
        void Resume(const std::vector<Task>& tasks, int storedId, int storedProgress);
        void Advance(int amount);

        Task task;
        int progress = 0;
        int lastProgress = 0;
    };

    [[nodiscard]] static int GoalOf(const TaskData& task) { return task.condition; }
    [[nodiscard]] static int GoalOf(const ChestData& chest) { return chest.cNum; }
    [[nodiscard]] const Track<TaskData>* TrackOf(const TaskData& task) const;
    void Store() const;

    std::vector<TaskData> taskDataList_;
    std::vector<ChestData> chestDataList_;
    Track<TaskData> type1_;
    Track<TaskData> type2_;
    Track<ChestData> chest_;
};

}  // namespace game
