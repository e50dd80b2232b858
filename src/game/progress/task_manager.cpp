/*
 * Keeps three tracks of one shape, each with a current task, its progress and the progress before
 * the last win. `Init` picks up the stored place on each track, a win advances all three, and the
 * setup methods move a finished track to its next entry. Changes to a task or its progress end in
 * `Store`, so `PlayerData` follows the tracks. Rewards are not paid by finishing a task;
 * `ReceiveReward` has to be called for them.
 */
#include "game/progress/task_manager.h"

#include <iterator>

#include "engine/core/log.h"
#include "game/board/controller_level.h"
#include "game/data/player_data.h"
#include "game/progress/rewards.h"

namespace game {
namespace {

// Returns a copy, because the list passed in may be a temporary filtered by type.
template <class Task>
Task FirstOf(const std::vector<Task>& tasks) {
    return tasks.empty() ? Task() : tasks.front();
}

template <class Task>
Task NextAfter(const std::vector<Task>& tasks, const Task& finished) {
    // With ids 1, 2 and 3, the one after 2 is 3, and after 3 comes 1 again. An id that is not
    // found also gives the first, and an empty list a blank task.
    const Task* found = FindById(tasks, finished.id);
    return found && found != &tasks.back() ? *std::next(found) : FirstOf(tasks);
}

}  // namespace

template <class Task>
void TaskManager::Track<Task>::Resume(const std::vector<Task>& tasks, int storedId, int storedProgress) {
    const Task* stored = FindById(tasks, storedId);
    if (!stored) Log::Warning("The stored task or chest {} is not in its table; taking the first", storedId);
    task = stored ? *stored : FirstOf(tasks);
    progress = 0;
    // Goes through `Advance` so that a stored progress above the goal is cut down to it, which
    // also holds when another task has taken over. `lastProgress` is left alone.
    Advance(storedProgress);
}

template <class Task>
void TaskManager::Track<Task>::Advance(int amount) {
    // From 8 of 10, an amount of 5 stops at 10. The saturating sum keeps a huge amount from
    // wrapping round to a negative number, and a blank task with goal 0 stays at 0.
    progress = std::max(0, std::min(SaturatingAdd(progress, amount), Goal()));
}

void TaskManager::Init(const TaskDataWrapper& taskDataWrapper, const ChestDataWrapper& chestDataWrapper) {
    taskDataList_ = taskDataWrapper.TaskDataList;
    chestDataList_ = chestDataWrapper.ChestDataList;
    const PlayerData& player = *PlayerData::Instance();
    type1_.Resume(GetListTaskByType(EnumTaskType::ClearBlocks), player.CurrentType1TaskID(),
                  player.CurrentType1TaskProgress());
    type2_.Resume(GetListTaskByType(EnumTaskType::PassLevels), player.CurrentType2TaskID(),
                  player.CurrentType2TaskProgress());
    chest_.Resume(chestDataList_, player.CurrentChestTaskID(), player.CurrentChestTaskProgress());
    // Writes back what was really taken up, including a replaced id or a progress that was cut.
    Store();
}

void TaskManager::Store() const {
    PlayerData& player = *PlayerData::Instance();
    // A table that failed to load must not cost the player a place on its tracks.
    if (!taskDataList_.empty()) {
        player.SetCurrentType1TaskID(type1_.task.id);
        player.SetCurrentType1TaskProgress(type1_.progress);
        player.SetCurrentType2TaskID(type2_.task.id);
        player.SetCurrentType2TaskProgress(type2_.progress);
    }
    if (!chestDataList_.empty()) {
        player.SetCurrentChestTaskID(chest_.task.id);
        player.SetCurrentChestTaskProgress(chest_.progress);
    }
}

void TaskManager::UpdateTaskProgressWin() {
    // All three are noted before any track advances, so that the last and the current progress
    // differ by just this win and a bar can fill from one to the other.
    type1_.lastProgress = type1_.progress;
    type2_.lastProgress = type2_.progress;
    chest_.lastProgress = chest_.progress;
    const ControllerLevel& level = *ControllerLevel::Instance();
    UpdateType1TaskProgress(level.TotalBlocksCount());
    UpdateType2TaskProgress(1);
    UpdateChestTaskProgress(level.StarNum());
}

void TaskManager::UpdateType1TaskProgress(int amount) {
    type1_.Advance(amount);
    Store();
}

void TaskManager::UpdateType2TaskProgress(int amount) {
    type2_.Advance(amount);
    Store();
}

void TaskManager::UpdateChestTaskProgress(int amount) {
    chest_.Advance(amount);
    Store();
}

void TaskManager::ReceiveReward(EnumRewType type, int amount) {
    PlayerData::Instance()->AddAmount(type, amount);
}

const TaskData& TaskManager::SetupNewTask(const TaskData& finishedTask) {
    Track<TaskData>& track = finishedTask.type == EnumTaskType::PassLevels ? type2_ : type1_;
    // `finishedTask` may be a reference to this very `track.task`, as the getters hand out. The
    // next task is worked out in full before the assignment; after it, `finishedTask` may already
    // be the new one and must not be read as the old.
    track.task = FindNextTaskData(finishedTask);
    track.progress = 0;
    Store();
    return track.task;
}

const ChestData& TaskManager::SetupNewChestTask(const ChestData& finishedTask) {
    chest_.task = FindNextChestTaskData(finishedTask);
    chest_.progress = 0;
    Store();
    // Refers to the live track, so a later setup changes what the caller sees; copy it to keep it.
    return chest_.task;
}

TaskData TaskManager::FindNextTaskData(const TaskData& finishedTask) const {
    return NextAfter(GetListTaskByType(finishedTask.type), finishedTask);
}

ChestData TaskManager::FindNextChestTaskData(const ChestData& finishedTask) const {
    return NextAfter(chestDataList_, finishedTask);
}

std::vector<TaskData> TaskManager::GetListTaskByType(EnumTaskType type) const {
    std::vector<TaskData> tasks = taskDataList_;
    // Filters a copy, keeping the order of the table, on which the order of the tasks in a track
    // rests.
    std::erase_if(tasks, [type](const TaskData& task) { return task.type != type; });
    return tasks;
}

EnumRewType TaskManager::GetRewardType(const TaskData& taskData) {
    return ReadTaskReward(taskData.rew).rewType;
}

int TaskManager::GetRewardAmount(const TaskData& taskData) {
    return ReadTaskReward(taskData.rew).amount;
}

std::string_view TaskManager::GetTaskDesc(const TaskData& taskData) {
    if (taskData.type == EnumTaskType::ClearBlocks) return StaticText::TYPE_1_TASK_DESC;
    if (taskData.type == EnumTaskType::PassLevels) return StaticText::TYPE_2_TASK_DESC;
    return {};
}

std::vector<RewardData> TaskManager::GetChestRewardDatas(const ChestData& chestData) {
    return ReadRewards(chestData.rew);
}

// Null for a type that has no track, which the two progress getters turn into 0.
const TaskManager::Track<TaskData>* TaskManager::TrackOf(const TaskData& task) const {
    if (task.type == EnumTaskType::ClearBlocks) return &type1_;
    return task.type == EnumTaskType::PassLevels ? &type2_ : nullptr;
}

int TaskManager::GetLastTaskProgress(const TaskData& taskData) const {
    const auto* track = TrackOf(taskData);
    return track ? track->lastProgress : 0;
}

int TaskManager::GetCurrentTaskProgress(const TaskData& taskData) const {
    const auto* track = TrackOf(taskData);
    return track ? track->progress : 0;
}

float TaskManager::Share(int progress, int goal) {
    // Both sides are made floats first, as 15 of 20 would be 0 in whole numbers and not 0.75. A
    // blank task has goal 0 and shows an empty bar instead of dividing by zero.
    return goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 0;
}

}  // namespace game
