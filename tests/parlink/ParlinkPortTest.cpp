// The parallel-port library against a pty standing in for the port. The waits here are the
// library's own time-outs, set to a few tens of milliseconds.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Parlink.h"
#include "tests/parlink/PtyDevice.h"
#include "tests/support/CaseName.h"

namespace {

using parlinktest::PtyDevice;
using parlinktest::ScopedEnv;

// Fills the parts of a destination a call must not write, so any stray byte, such as an extra NUL,
// shows up as a mismatch.
constexpr char kGuard = '~';

class ParlinkPort : public ::testing::Test {
 protected:
  // One library object for the whole program, kept in a function-local static; TearDown closes the
  // port so each case starts closed.
  static platform::ParlinkLibrary& Lib() {
    static platform::ParlinkLibrary lib;
    return lib;
  }

  // Every case needs a working pty and the loaded library; ASSERT stops the case at once if either
  // fails.
  void SetUp() override {
    ASSERT_TRUE(pty.Ready());
    ASSERT_TRUE(Lib().EnsureLoaded()) << Lib().Error().detail;
  }
  // Closing a port that is already closed just returns 0, so this also holds when a case closed
  // the port itself.
  void TearDown() override { Lib().CloseLPT(); }

  // Opens LPT1 with a read that waits readConstant ms for a first byte and readInterval for the
  // next, and writes bounded by writeConstant (0: unbounded).
  void Open(long readInterval = 20, long readConstant = 2000, long writeConstant = 0) {
    // OpenLPT reports success as 1; the second and fourth time-out arguments stay 0 here, the
    // second being the read multiplier that ParlinkReadWait varies.
    ASSERT_EQ(Lib().OpenLPT(1), 1) << Lib().LastError();
    ASSERT_EQ(Lib().SetLPTto(readInterval, 0, readConstant, 0, writeConstant), 1);
  }

  // Declared before lpt1 because lpt1's initializer reads pty.SlavePath(), and members initialise
  // in declaration order.
  PtyDevice pty;
  // Points LPT1 at the pty through PARLINK_LPT1; the missing-device case uses PARLINK_LPT2 the
  // same way to steer OpenLPT(2).
  ScopedEnv lpt1{"PARLINK_LPT1", pty.SlavePath()};
};

// ---- Reading ----

struct ReadCase {
  // arriving is what the pty sends before the read, length the count passed to ReadLPT, and result
  // its expected return.
  std::string arriving;
  long length;
  long result;
  std::string dest;  // the first bytes of the destination afterwards; the guard fills the rest
};

// gtest uses this overload to print a case's value, for example in failure output.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.arriving.size() << " bytes arriving for " << c.length;
}

class ParlinkRead : public ParlinkPort, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ParlinkRead, CopiesAtMostLengthBytesAndCountsAllThatCame) {
  const ReadCase& c = GetParam();
  Open();
  pty.Send(c.arriving);
  // Sixteen spare guard bytes past length catch any write beyond it, such as a NUL placed at index
  // length.
  std::string buf(static_cast<size_t>(c.length) + 16, kGuard);
  // The result counts every byte that arrived for this read, not only those copied: ten bytes into
  // a length of 4 returns 10 but copies just "0123".
  EXPECT_EQ(Lib().ReadLPT(buf.data(), c.length), c.result);
  std::string expected = c.dest + std::string(buf.size() - c.dest.size(), kGuard);
  EXPECT_EQ(buf, expected);
}

// In the 200-byte row the 127-byte cap leaves the count below length, so the trailing-NUL rule
// applies and the NUL lands at index 127.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParlinkRead,
    ::testing::Values(
        ReadCase{"0123456789", 4, 10, "0123"},             // the rest does not fit
        ReadCase{"7\r", 4, 2, std::string("7\r\0", 3)},    // fewer than length: a NUL follows
        ReadCase{"abc", 3, 3, "abc"},                      // exactly length: no NUL
        ReadCase{std::string(200, 'x'), 200, 127,          // one read takes at most 127 bytes
                 std::string(127, 'x') + '\0'}),
    testing_support::PrintedCaseName());

TEST_F(ParlinkPort, ReadLeavesWhatDidNotFitInOneReadForTheNext) {
  Open();
  // 130 bytes arrive: the first read stops at 127, the other 3 wait for the second read, and since
  // 3 < 128 it NUL-terminates them, which lets EXPECT_STREQ read buf.
  pty.Send(std::string(127, 'a') + "bcd");
  char buf[128];
  EXPECT_EQ(Lib().ReadLPT(buf, sizeof buf), 127);
  EXPECT_EQ(Lib().ReadLPT(buf, sizeof buf), 3);
  EXPECT_STREQ(buf, "bcd");
}

TEST_F(ParlinkPort, AGapLongerThanTheReadIntervalEndsTheRead) {
  // Interval 20 ms against a 5000 ms constant: the read ends about 20 ms after "B" instead of
  // waiting out the constant, and the 2500 ms bound tells the two apart.
  Open(20, 5000);
  pty.Send("AB");
  char buf[8];
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Lib().ReadLPT(buf, 8), 2);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

TEST_F(ParlinkPort, NothingArrivingReturnsMinusLengthAfterTheReadTimeOut) {
  // With nothing sent the read waits out the 30 ms constant, returns minus the length, sets
  // LastError to 1121 and leaves every byte of buf as it was.
  Open(1, 30);
  std::string buf(8, kGuard);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Lib().ReadLPT(buf.data(), 8), -8);
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_GE(elapsed, std::chrono::milliseconds(30));
  EXPECT_LT(elapsed, std::chrono::milliseconds(1000));
  EXPECT_EQ(Lib().LastError(), 1121);
  EXPECT_EQ(buf, std::string(8, kGuard));
}

// How long a read waits under each part of the time-out record: the total is the multiplier per
// byte of the 127-byte receive buffer plus the constant; a read interval of 0 limits nothing.
struct ReadWaitCase {
  const char* name;
  std::string arriving;
  long readInterval, readMultiplier, readConstant;
  long result;
  int atLeastMs;
};

void PrintTo(const ReadWaitCase& c, std::ostream* os) { *os << c.name; }

class ParlinkReadWait : public ParlinkPort, public ::testing::WithParamInterface<ReadWaitCase> {};

TEST_P(ParlinkReadWait, WaitsWhatTheRecordSays) {
  const ReadWaitCase& c = GetParam();
  // Opens directly rather than through Open so all three read fields come from the case.
  ASSERT_EQ(Lib().OpenLPT(1), 1);
  ASSERT_EQ(Lib().SetLPTto(c.readInterval, c.readMultiplier, c.readConstant, 0, 0), 1);
  pty.Send(c.arriving);
  if (!c.arriving.empty()) {
    // The bytes must be waiting before the read starts, or an empty record would miss them.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Bounded to two seconds, so a lost byte fails the read's result check instead of hanging the
    // case.
    while (Lib().BytesInBuffer(1) < static_cast<long>(c.arriving.size()) &&
           std::chrono::steady_clock::now() < until)
      std::this_thread::yield();
  }
  char buf[8];
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Lib().ReadLPT(buf, 8), c.result);
  auto elapsed = std::chrono::steady_clock::now() - start;
  // The upper bound adds 2000 ms on purpose, a wide margin for scheduling delays.
  EXPECT_GE(elapsed, std::chrono::milliseconds(c.atLeastMs));
  EXPECT_LT(elapsed, std::chrono::milliseconds(c.atLeastMs + 2000));
}

// "multiplier" waits 127 ms, 1 ms per byte of the 127-byte buffer plus 0; an all-zero record
// returns at once with what waits (2) or -8; "no interval" waits the full 150 ms even though AB is
// already there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParlinkReadWait,
    ::testing::Values(ReadWaitCase{"constant", "", 1, 0, 40, -8, 40},
                      ReadWaitCase{"multiplier", "", 1, 1, 0, -8, 127},
                      ReadWaitCase{"empty record", "", 0, 0, 0, -8, 0},
                      ReadWaitCase{"empty record takes what waits", "AB", 0, 0, 0, 2, 0},
                      ReadWaitCase{"no interval", "AB", 0, 0, 150, 2, 150}),
    [](const ::testing::TestParamInfo<ReadWaitCase>& info) {
      // Spaces become underscores because gtest accepts only letters, digits and underscores in
      // parameter names.
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

// ---- Writing ----

TEST_F(ParlinkPort, WrittenBytesArriveUnchanged) {
  Open();
  // CR, LF, NUL, 0xFF and ESC are included to show none of them is translated or dropped on the
  // way.
  const std::string data("!IC@\r\n\0\xff\x1b", 9);
  EXPECT_EQ(Lib().WriteLPT(data.data(), static_cast<long>(data.size())), 9);
  EXPECT_EQ(Lib().LastError(), 0);
  EXPECT_EQ(pty.Receive(data.size()), data);
}

TEST_F(ParlinkPort, WriteTimeOutEndsAWriteNobodyTakesWithTheCountThatWentOut) {
  // A 30 ms write constant and 1 MiB that nothing drains: the write stops partway, returns the
  // count that went out and sets LastError to 1121.
  Open(1, 10, 30);
  const std::string data(1 << 20, 'w');
  long written = Lib().WriteLPT(data.data(), static_cast<long>(data.size()));
  EXPECT_EQ(Lib().LastError(), 1121);
  ASSERT_GT(written, 0);
  ASSERT_LT(written, static_cast<long>(data.size()));
  const auto count = static_cast<size_t>(written);
  // Asking for one byte more than the count and getting exactly count shows that nothing beyond
  // the reported count went out.
  EXPECT_EQ(pty.Receive(count + 1, 200).size(), count);
}

// ---- Query ----

TEST_F(ParlinkPort, QueryReturnsTheReplyToTheCommand) {
  Open();
  // The device answers only the exact command, so a wrong command leaves QueryLPT to wait out its
  // time-out and the checks fail.
  std::thread device([this] {
    if (pty.Receive(4) == "!IC@") pty.Send("25\r");
  });
  std::string reply(8, kGuard);
  long n = Lib().QueryLPT("!IC@", reply.data(), 8);
  device.join();
  EXPECT_EQ(n, 3);
  // Three reply bytes fit in 8, so a NUL follows them and the last four bytes keep the guard.
  EXPECT_EQ(reply, std::string("25\r\0", 4) + std::string(4, kGuard));
}

struct SilentQueryCase {
  const char* command;
  long length;
  std::string reply;  // what the reply buffer starts with afterwards
};

void PrintTo(const SilentQueryCase& c, std::ostream* os) { *os << c.command << " for " << c.length; }

class ParlinkSilentQuery : public ParlinkPort,
                           public ::testing::WithParamInterface<SilentQueryCase> {};

TEST_P(ParlinkSilentQuery, CopiesTheCommandIntoTheReplyAsFarAsItFits) {
  const SilentQueryCase& c = GetParam();
  Open(1, 10);
  std::string reply(static_cast<size_t>(c.length) + 8, kGuard);
  // With no reply the result is minus the length, and the command is copied into the reply:
  // NUL-terminated when it fits (length 8), cut to length bytes otherwise (length 3 gives "!DD",
  // no NUL); it is still sent to the pty.
  EXPECT_EQ(Lib().QueryLPT(c.command, reply.data(), c.length), -c.length);
  EXPECT_EQ(reply, c.reply + std::string(reply.size() - c.reply.size(), kGuard));
  EXPECT_EQ(pty.Receive(std::strlen(c.command)), c.command);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParlinkSilentQuery,
                         ::testing::Values(SilentQueryCase{"!IC@", 8, std::string("!IC@\0", 5)},
                                           SilentQueryCase{"!DD@", 3, "!DD"}),
    testing_support::PrintedCaseName());

TEST_F(ParlinkPort, SilentQueryWithTheCommandInsideTheReplyBufferCopiesItWhole) {
  Open(1, 10);
  char buffer[12] = {};
  std::memcpy(buffer + 2, "!IC@", 5);  // the caller built the command in its reply buffer
  // The command starts two bytes into the reply buffer; it still ends up whole at buffer[0], and
  // -12 is minus the buffer size.
  EXPECT_EQ(Lib().QueryLPT(buffer + 2, buffer, sizeof buffer), -12);
  EXPECT_STREQ(buffer, "!IC@");
  EXPECT_EQ(pty.Receive(4), "!IC@");
}

// ---- Open, close and the state machine ----

TEST_F(ParlinkPort, PortNumbersOutsideOneToFourChangeNothing) {
  // Out-of-range numbers return 0 and change nothing: while closed, writes still give -2, and once
  // open, 0 and 5 do not close it.
  for (short port : {0, 5, -1, 32767}) {
    SCOPED_TRACE(port);
    EXPECT_EQ(Lib().OpenLPT(port), 0);
    EXPECT_EQ(Lib().WriteLPT("x", 1), -2);  // still closed
  }
  Open();
  for (short port : {0, 5}) {
    EXPECT_EQ(Lib().OpenLPT(port), 0);
    EXPECT_EQ(Lib().WriteLPT("y", 1), 1);  // still open
  }
  EXPECT_EQ(pty.Receive(2), "yy");
}

TEST_F(ParlinkPort, WithoutAnOpenPortEveryCallReportsIt) {
  char buf[4];
  // Closed-port results differ by call: SetLPTto and CloseLPT give 0, ReadLPT, WriteLPT and
  // BytesInBuffer -2, and QueryLPT -1.
  EXPECT_EQ(Lib().SetLPTto(1, 1, 1, 0, 0), 0);
  EXPECT_EQ(Lib().ReadLPT(buf, 4), -2);
  EXPECT_EQ(Lib().WriteLPT("x", 1), -2);
  EXPECT_EQ(Lib().BytesInBuffer(1), -2);
  EXPECT_EQ(Lib().QueryLPT("!IC@", buf, 4), -1);
  EXPECT_EQ(Lib().CloseLPT(), 0);
}

TEST_F(ParlinkPort, CloseTwiceThenTheSamePortOpensAgain) {
  Open();
  // The first close of an open port returns nonzero and a second returns 0; neither blocks
  // reopening the same port.
  EXPECT_NE(Lib().CloseLPT(), 0);
  EXPECT_EQ(Lib().CloseLPT(), 0);
  EXPECT_EQ(Lib().OpenLPT(1), 1);
}

TEST_F(ParlinkPort, AnotherProcessCannotOpenTheOpenPort) {
  int go[2];
  int result[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(result), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child waits for a byte on the go pipe, so it tries only after the parent has opened LPT1,
  // and reports OpenLPT's result and LastError through the result pipe.
  if (child == 0) {
    char byte;
    if (read(go[0], &byte, 1) != 1) _exit(2);
    // The child forked before the parent opened, so its copy of the library has no port open; its
    // -2 and 5 come from the parent holding the port.
    int answer[2] = {Lib().OpenLPT(1), Lib().LastError()};
    // _exit ends the child without running atexit handlers or static destructors, so the forked
    // copy of the test program does no teardown of its own.
    _exit(write(result[1], answer, sizeof answer) == sizeof answer ? 0 : 3);
  }
  close(go[0]);
  close(result[1]);
  short opened = Lib().OpenLPT(1);
  ASSERT_EQ(write(go[1], "g", 1), 1);
  int answer[2] = {0, 0};
  ssize_t got = read(result[0], answer, sizeof answer);
  int status = 0;
  waitpid(child, &status, 0);
  close(go[1]);
  close(result[0]);
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(got, static_cast<ssize_t>(sizeof answer));
  EXPECT_EQ(answer[0], -2);
  EXPECT_EQ(answer[1], 5);
}

TEST_F(ParlinkPort, OpeningAgainWhileOpenFailsAndKeepsTheOpenPort) {
  Open();
  // A second open in the same process gives -2 with LastError 5, and the port already open keeps
  // working for the write that follows.
  EXPECT_EQ(Lib().OpenLPT(1), -2);
  EXPECT_EQ(Lib().LastError(), 5);
  EXPECT_EQ(Lib().WriteLPT("k", 1), 1);
  EXPECT_EQ(pty.Receive(1), "k");
  EXPECT_NE(Lib().CloseLPT(), 0);
}

// A port adapter has no modem lines to wait for, and the device sends no XON/XOFF: whatever flow
// control the port's previous user left on, the library holds the line without it.
TEST_F(ParlinkPort, OpeningTakesEveryFlowControlOffTheLine) {
  // Every flow-control flag is switched on first, so the later check shows OpenLPT clearing each
  // of them.
  ASSERT_TRUE(pty.SetAllFlowControl());
  ASSERT_EQ(pty.FlowControl(), "crtscts ixon ixoff ixany");
  Open();
  EXPECT_EQ(pty.FlowControl(), "-crtscts -ixon -ixoff -ixany");
  // A byte written afterwards still arrives, with no handshake to wait on.
  EXPECT_EQ(Lib().WriteLPT("k", 1), 1);
  EXPECT_EQ(pty.Receive(1), "k");
}

TEST_F(ParlinkPort, AMissingDeviceIsNotReady) {
  ScopedEnv lpt2("PARLINK_LPT2", "/nonexistent/parport");
  // A path that does not exist makes OpenLPT(2) return -2 with LastError 21 and leaves the port
  // closed.
  EXPECT_EQ(Lib().OpenLPT(2), -2);
  EXPECT_EQ(Lib().LastError(), 21);
  EXPECT_EQ(Lib().WriteLPT("x", 1), -2);
}

// A port name that is a typo for a document, or a pipe, is not a port: it stays untouched.
TEST_F(ParlinkPort, WhatIsNotADeviceIsNotReadyAndStaysUntouched) {
  // mkdtemp makes a private folder to hold a regular file and a FIFO as non-device port paths.
  char pattern[] = "/tmp/parlink-notdevice-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  const std::string document = folder + "/letter.txt", pipe = folder + "/pipe";
  std::FILE* letter = std::fopen(document.c_str(), "wb");
  ASSERT_NE(letter, nullptr);
  std::fputs("Dear", letter);
  std::fclose(letter);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Both paths are refused with -2 and 21, and the write that follows fails as on a closed port.
  for (const std::string& path : {document, pipe}) {
    SCOPED_TRACE(path);
    ScopedEnv lpt2("PARLINK_LPT2", path);
    EXPECT_EQ(Lib().OpenLPT(2), -2);
    EXPECT_EQ(Lib().LastError(), 21);
    EXPECT_EQ(Lib().WriteLPT("!IC@", 4), -2);
  }
  char text[8] = {};
  letter = std::fopen(document.c_str(), "rb");
  ASSERT_NE(letter, nullptr);
  // Reading back exactly the four bytes "Dear" shows the file was neither truncated nor written
  // to.
  EXPECT_EQ(std::fread(text, 1, sizeof text, letter), 4u);
  std::fclose(letter);
  EXPECT_STREQ(text, "Dear");
  std::remove(document.c_str());
  std::remove(pipe.c_str());
  rmdir(folder.c_str());
}

TEST_F(ParlinkPort, BytesInBufferCountsWaitingInput) {
  Open();
  pty.Send("12345");
  // The pty hands bytes over asynchronously: wait, bounded, until they are there.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (Lib().BytesInBuffer(1) < 5 && std::chrono::steady_clock::now() < until)
    std::this_thread::yield();
  EXPECT_EQ(Lib().BytesInBuffer(1), 5);
  // Argument 2 is accepted as well; only 0, 3 and -1 are rejected in these cases, and its count is
  // checked only to be non-negative.
  EXPECT_GE(Lib().BytesInBuffer(2), 0);
  char buf[8];
  EXPECT_EQ(Lib().ReadLPT(buf, 8), 5);
  // Once the read has taken the five bytes, the count falls back to 0.
  EXPECT_EQ(Lib().BytesInBuffer(1), 0);
}

// ---- Bad arguments: a failure result, never a crash, nothing sent ----

TEST_F(ParlinkPort, BadArgumentsGiveTheFailureResult) {
  // Short time-outs keep any call that did wait from slowing the case down.
  Open(1, 10);
  char buf[4];
  struct Case {
    const char* name;
    std::function<long()> call;
    long result;
  };
  // Each call has its own failure code: ReadLPT and BytesInBuffer -3, WriteLPT and QueryLPT -1,
  // while a null write of length 0 counts as writing nothing and returns 0.
  const std::vector<Case> cases = {
      {"ReadLPT null dest", [&] { return Lib().ReadLPT(nullptr, 4); }, -3},
      {"ReadLPT length 0", [&] { return Lib().ReadLPT(buf, 0); }, -3},
      {"ReadLPT negative length", [&] { return Lib().ReadLPT(buf, -5); }, -3},
      {"WriteLPT null data", [&] { return Lib().WriteLPT(nullptr, 4); }, -1},
      {"WriteLPT negative length", [&] { return Lib().WriteLPT("abc", -1); }, -1},
      {"WriteLPT nothing", [&] { return Lib().WriteLPT(nullptr, 0); }, 0},
      {"QueryLPT null command", [&] { return Lib().QueryLPT(nullptr, buf, 4); }, -1},
      {"QueryLPT null reply", [&] { return Lib().QueryLPT("!IC@", nullptr, 4); }, -1},
      {"QueryLPT length 0", [&] { return Lib().QueryLPT("!IC@", buf, 0); }, -1},
      {"QueryLPT negative length", [&] { return Lib().QueryLPT("!IC@", buf, -4); }, -1},
      {"QueryLPT empty command", [&] { return Lib().QueryLPT("", buf, 4); }, -1},
      {"BytesInBuffer 0", [&] { return Lib().BytesInBuffer(0); }, -3},
      {"BytesInBuffer 3", [&] { return Lib().BytesInBuffer(3); }, -3},
      {"BytesInBuffer -1", [&] { return Lib().BytesInBuffer(-1); }, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), c.result);
  }
  // An empty Pending result shows that no rejected call sent a byte to the pty.
  EXPECT_EQ(pty.Pending(), "");
}

TEST_F(ParlinkPort, ALengthWiderThanThirtyTwoBitsReadsWithinRange) {
  Open();
  pty.Send("ok");
  char buf[8];
  // LONG_MAX as length still returns the 2 bytes that came and NUL-terminates them, so STREQ finds
  // "ok".
  EXPECT_EQ(Lib().ReadLPT(buf, LONG_MAX), 2);
  EXPECT_STREQ(buf, "ok");
}

TEST_F(ParlinkPort, ReturnIntReturnsItsArgument) {
  // Each value, including the ends of the short range, comes back unchanged.
  for (short v : {0, 1, -1, 32767, -32768}) EXPECT_EQ(Lib().ReturnInt(v), v);
}

}  // namespace
