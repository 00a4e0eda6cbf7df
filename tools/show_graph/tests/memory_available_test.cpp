/*
 * Checks how the memory a run may take is worked out from what the system reports. The parsers are
 * given literal texts in the form of /proc and control group files, so their results don't depend
 * on the machine. memory_group_files() turns a process's groups and mounts into file names,
 * group_room() reads those files through a callback that a map stands behind, and usable_of()
 * takes the least of the figures found. A figure that can't be had is std::nullopt throughout,
 * which is not the same as 0. The last test alone asks the real system, so it asserts no more than
 * a result above zero.
 */
#include "plan/memory_available.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The cap handed to usable_of(): the answer when no figure is known, and the bound on figures that
// lie above it.
constexpr uint64_t kMost = 1'000'000'000'000;

TEST(UsableOf, TakesTheLeastOfTheFiguresKnown) {
  struct Case {
    const char* name;
    memory_figures figures;
    uint64_t usable;
  };
  // The figures stand in order: the machine's available memory, the address space left, the data
  // left, the control group's room. An unknown one is passed over, while a known 0 wins: {5000, 0}
  // gives 0, not 5000.
  const std::vector<Case> cases = {
      {"nothing known", {}, kMost},
      {"the memory available", {5000, std::nullopt, std::nullopt, std::nullopt}, 5000},
      {"an address space limit below it", {5000, 3000, std::nullopt, std::nullopt}, 3000},
      {"a data limit below both", {5000, 3000, 2000, std::nullopt}, 2000},
      {"a control group below all", {5000, 3000, 2000, 1000}, 1000},
      {"a limit reached", {5000, 0, std::nullopt, std::nullopt}, 0},
      {"all above the most", {2 * kMost, 2 * kMost, 2 * kMost, 2 * kMost}, kMost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(usable_of(c.figures, kMost), c.usable);
  }
}

TEST(RoomUnder, IsTheLimitLessItsUseAndNoneOnceReached) {
  EXPECT_EQ(room_under(3000, 1000), 2000U);
  EXPECT_EQ(room_under(3000, 3000), 0U);
  // The figures are unsigned: a plain 3000 - 4000 would wrap round to a huge room, so a use beyond
  // the limit has to give 0.
  EXPECT_EQ(room_under(3000, 4000), 0U);
}

TEST(MeminfoAvailable, ReadsTheAvailableLine) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<uint64_t> bytes;
  };
  // A kB here is 1024 bytes. The first product, 24674541568, doesn't fit in 32 bits, hence the
  // uint64_t. The line may come first or last and may lack its line end, but its name has to match
  // up to the colon, and "12x" gives no figure rather than 12.
  const std::vector<Case> cases = {
      {"Linux's", "MemTotal:       24682080 kB\nMemFree:        20104932 kB\nMemAvailable:   24096232 kB\n",
       uint64_t{24096232} * 1024},
      {"first line", "MemAvailable: 1 kB\n", 1024},
      {"no line end", "MemTotal: 8 kB\nMemAvailable: 4 kB", 4096},
      {"without the line (before Linux 3.14)", "MemTotal: 8 kB\nMemFree: 4 kB\n", std::nullopt},
      {"a number that is not one", "MemAvailable: 12x kB\n", std::nullopt},
      {"a name that only begins alike", "MemAvailableX: 12 kB\n", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(meminfo_available(c.text), c.bytes);
  }
}

TEST(StatmPages, ReadsEachField) {
  // Seven fields, counted from 0: field 5 is 123, and field 7 is one past the last.
  const std::string statm = "765 433 405 5 0 123 0\n";
  EXPECT_EQ(statm_pages(statm, 0), 765U);
  EXPECT_EQ(statm_pages(statm, 5), 123U);
  EXPECT_EQ(statm_pages(statm, 7), std::nullopt);
  EXPECT_EQ(statm_pages("", 0), std::nullopt);
}

TEST(LimitValue, ReadsANumberAndNoLimitForMax) {
  EXPECT_EQ(limit_value("536870912\n"), 536870912U);
  // 2^63 less 4096 still fits in a uint64_t, so it is returned as a number and not taken for "no
  // limit".
  EXPECT_EQ(limit_value("9223372036854771712\n"), 9223372036854771712U);
  EXPECT_EQ(limit_value("max\n"), std::nullopt);
  EXPECT_EQ(limit_value(""), std::nullopt);
  // Too large for a uint64_t: the result is no value, neither a wrapped nor a clamped number.
  EXPECT_EQ(limit_value("99999999999999999999999\n"), std::nullopt);
}

TEST(StatValue, ReadsTheLineOfItsKey) {
  const std::string stat = "anon 1000\nfile 9000\nactive_file 4000\ninactive_file 5000\n";
  EXPECT_EQ(stat_value(stat, "inactive_file"), 5000U);
  EXPECT_EQ(stat_value(stat, "file"), 9000U);
  // The text has a line for the end of this key but none for the whole of it, so the answer is
  // none and not 5000.
  EXPECT_EQ(stat_value(stat, "total_inactive_file"), std::nullopt);
}

// Mounts as /proc/self/mountinfo lists them.
const std::string kVersion2Mounts =
    "22 1 0:21 / / rw,relatime - overlay overlay rw\n"
    "31 22 0:28 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime shared:9 - cgroup2 cgroup2 rw,nsdelegate\n";
// Each version 1 controller has a mount of its own, named among the options at the end of the
// line; the tmpfs only holds the folders. A version 2 mount stands beside them.
const std::string kVersion1Mounts =
    "31 22 0:28 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
    "32 31 0:29 / /sys/fs/cgroup/cpu rw,relatime - cgroup cgroup rw,cpu\n"
    "35 31 0:32 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n"
    "41 31 0:38 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";
// A container that sees its own group as the mount's root.
const std::string kContainerMounts = "600 500 0:40 /docker/1f /sys/fs/cgroup ro - cgroup2 cgroup rw\n";
// mountinfo writes a blank in a path as the octal escape \040, which has to be decoded before the
// path can be opened.
const std::string kSpaceMounts = "31 22 0:28 / /mnt/mes\\040groupes rw - cgroup2 cgroup2 rw\n";

TEST(MemoryGroupFiles, FindsTheGroupAndThoseThatHoldIt) {
  struct Case {
    const char* name;
    std::string cgroup;
    std::string mountinfo;
    std::vector<std::string> limits;
  };
  // The group's own file comes first, then one for each group above it up to the mount's root,
  // since each may set a limit. The mount's root is taken off the group's path: with /docker/1f
  // mounted, /docker/1f/job becomes /job under /sys/fs/cgroup, and /autre, which isn't below that
  // root, gives no file.
  const std::vector<Case> cases = {
      {"version 2",
       "0::/user.slice/run.scope\n",
       kVersion2Mounts,
       {"/sys/fs/cgroup/user.slice/run.scope/memory.max", "/sys/fs/cgroup/user.slice/memory.max",
        "/sys/fs/cgroup/memory.max"}},
      {"version 2 at the root", "0::/\n", kVersion2Mounts, {"/sys/fs/cgroup/memory.max"}},
      {"version 1 beside an empty version 2",
       "9:name=systemd:/\n4:memory:/process_api/d4\n1:cpu:/\n0::/\n",
       kVersion1Mounts,
       {"/sys/fs/cgroup/memory/process_api/d4/memory.limit_in_bytes",
        "/sys/fs/cgroup/memory/process_api/memory.limit_in_bytes", "/sys/fs/cgroup/memory/memory.limit_in_bytes",
        "/sys/fs/cgroup/unified/memory.max"}},
      {"version 1 with the memory among others",
       "3:cpu,memory:/a\n",
       kVersion1Mounts,
       {"/sys/fs/cgroup/memory/a/memory.limit_in_bytes", "/sys/fs/cgroup/memory/memory.limit_in_bytes"}},
      {"a container's own group", "0::/docker/1f\n", kContainerMounts, {"/sys/fs/cgroup/memory.max"}},
      {"a group below a container's",
       "0::/docker/1f/job\n",
       kContainerMounts,
       {"/sys/fs/cgroup/job/memory.max", "/sys/fs/cgroup/memory.max"}},
      {"a group outside the mount", "0::/autre\n", kContainerMounts, {}},
      {"a mount point with a blank",
       "0::/a\n",
       kSpaceMounts,
       {"/mnt/mes groupes/a/memory.max", "/mnt/mes groupes/memory.max"}},
      {"no group mounted", "0::/a\n", "22 1 0:21 / / rw - overlay overlay rw\n", {}},
      {"no group", "", kVersion2Mounts, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> limits;
    // Only the limit files are compared here; the test below covers the usage and stat files and
    // the version flag.
    for (const group_files& g : memory_group_files(c.cgroup, c.mountinfo)) limits.push_back(g.limit);
    EXPECT_EQ(limits, c.limits);
  }
}

TEST(MemoryGroupFiles, NamesTheUsageAndStatFilesBesideTheLimit) {
  const std::vector<group_files> v2 = memory_group_files("0::/\n", kVersion2Mounts);
  ASSERT_EQ(v2.size(), 1U);
  EXPECT_EQ(v2[0].usage, "/sys/fs/cgroup/memory.current");
  EXPECT_EQ(v2[0].stat, "/sys/fs/cgroup/memory.stat");
  EXPECT_FALSE(v2[0].version1);
  // With no "0::" line, the version 2 mount of this table adds nothing, so one group is expected.
  const std::vector<group_files> v1 = memory_group_files("4:memory:/\n", kVersion1Mounts);
  ASSERT_EQ(v1.size(), 1U);
  EXPECT_EQ(v1[0].usage, "/sys/fs/cgroup/memory/memory.usage_in_bytes");
  EXPECT_TRUE(v1[0].version1);
}

TEST(GroupRoom, IsTheLeastRoomOfTheGroupsWithALimit) {
  using files = std::map<std::string, std::string>;
  // These paths need not exist: they are only keys into the texts of each case.
  const group_files inner{"i/memory.max", "i/memory.current", "i/memory.stat", false};
  const group_files outer{"o/memory.max", "o/memory.current", "o/memory.stat", false};
  const group_files old{"v/memory.limit_in_bytes", "v/memory.usage_in_bytes", "v/memory.stat", true};
  struct Case {
    const char* name;
    std::vector<group_files> groups;
    files texts;
    std::optional<uint64_t> room;
  };
  // The room is the limit less the use, where inactive file pages don't count as used: 2000 -
  // (1800 - 1000) = 1200. Version 1 takes total_inactive_file for this; its inactive_file of 10
  // would give 210. With two limits the lesser room wins: 1500 inside and 200 outside give 200.
  // Without a usage file the whole limit is the room.
  const std::vector<Case> cases = {
      {"no limit", {inner, outer}, {{"i/memory.max", "max\n"}, {"i/memory.current", "500\n"}}, std::nullopt},
      {"its own limit", {inner, outer}, {{"i/memory.max", "2000\n"}, {"i/memory.current", "500\n"}}, 1500},
      {"the outer one tighter",
       {inner, outer},
       {{"i/memory.max", "2000\n"},
        {"i/memory.current", "500\n"},
        {"o/memory.max", "3000\n"},
        {"o/memory.current", "2800\n"}},
       200},
      {"inactive file pages reclaimed",
       {inner},
       {{"i/memory.max", "2000\n"}, {"i/memory.current", "1800\n"}, {"i/memory.stat", "inactive_file 1000\n"}},
       1200},
      {"version 1's whole count of them",
       {old},
       {{"v/memory.limit_in_bytes", "2000\n"},
        {"v/memory.usage_in_bytes", "1800\n"},
        {"v/memory.stat", "inactive_file 10\ntotal_inactive_file 1000\n"}},
       1200},
      {"a limit passed", {inner}, {{"i/memory.max", "2000\n"}, {"i/memory.current", "2100\n"}}, 0},
      {"no usage file", {inner}, {{"i/memory.max", "2000\n"}}, 2000},
      {"no file at all", {inner, outer}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A file that the case doesn't list reads as std::nullopt, as one that can't be read would.
    const auto read = [&c](const std::string& file) -> std::optional<std::string> {
      const auto found = c.texts.find(file);
      if (found == c.texts.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(group_room(c.groups, read), c.room);
  }
}

// The figures of the machine that runs the test: whatever they are, the
// usable memory is some.
TEST(CurrentMemoryFigures, LeaveThisProcessSomeMemory) { EXPECT_GT(usable_of(current_memory_figures(), kMost), 0U); }

}  // namespace
