#pragma once
// The ways a device reply arrives with its CR but without the numbers it should carry: the one
// table that every reply reader's tests run. Each fault turns the reply the device would give
// (without its CR) into the bytes that arrive instead; the simulated device still ends them with
// the CR.
#include <string>
#include <vector>

#include "sim/Device.h"
#include "sim/Faults.h"

namespace testing_support {

struct ReplyFault {
  const char* name;
  std::string (*garble)(const std::string& reply);
  bool keepsFirstValue = false;  // a reader of the first value alone still reads it
};

// The reply with its first value, or its last, replaced by `value`.
inline std::string WithFirstValue(const std::string& reply, const std::string& value) {
  const size_t comma = reply.find(',');
  return value + (comma == std::string::npos ? "" : reply.substr(comma));
}
inline std::string WithLastValue(const std::string& reply, const std::string& value) {
  const size_t comma = reply.rfind(',');
  return comma == std::string::npos ? value : reply.substr(0, comma + 1) + value;
}

inline const std::vector<ReplyFault>& ReplyFaults() {
  static const std::vector<ReplyFault> faults = {
      {"noise", [](const std::string&) { return std::string(sim::kGarbage); }},
      {"nothing", [](const std::string&) { return std::string(); }},
      {"noise in place of every value",
       [](const std::string& reply) {
         std::string noisy(sim::kGarbage);
         for (char c : reply)
           if (c == ',') noisy += "," + std::string(sim::kGarbage);
         return noisy;
       }},
      {"NULs", [](const std::string&) { return std::string(4, '\0'); }},
      {"a leading NUL", [](const std::string& reply) { return '\0' + reply; }},
      {"1 MB before the CR",
       [](const std::string&) {
         std::string flood;
         while (flood.size() < (size_t{1} << 20)) flood += sim::kGarbage;
         return flood;
       }},
      {"a lone comma", [](const std::string&) { return std::string(","); }},
      // The last value missing; a reply of one value leaves nothing.
      {"too few values",
       [](const std::string& reply) {
         const size_t last = reply.rfind(',');
         return last == std::string::npos ? std::string() : reply.substr(0, last);
       },
       true},
  };
  return faults;
}

// Replies as the device writes them, but with a number no single holds: a reader of singles can
// hold none of them, and takes the reply as unreadable.
inline const std::vector<ReplyFault>& BeyondSingleReplies() {
  static const std::vector<ReplyFault> faults = {
      {"the first value 1 and 40 zeros",
       [](const std::string& reply) { return WithFirstValue(reply, "1" + std::string(40, '0')); }},
      {"the last value -1 and 40 zeros",
       [](const std::string& reply) { return WithLastValue(reply, "-1" + std::string(40, '0')); },
       true},
  };
  return faults;
}

// ...and with a number a single holds but a 32-bit setting does not.
inline const std::vector<ReplyFault>& BeyondLongReplies() {
  static const std::vector<ReplyFault> faults = {
      {"the first value 2^31",
       [](const std::string& reply) { return WithFirstValue(reply, "2147483648"); }},
      {"the last value 9.2e18",
       [](const std::string& reply) { return WithLastValue(reply, "9223372036854775807"); },
       true},
  };
  return faults;
}

// What the device answers to a command now, without its CR and without its faults (asked of a
// copy, so the device itself records nothing).
inline std::string ReplyOf(sim::Device device, const std::string& command) {
  device.faults = {};
  device.TakeOutput();
  device.Receive(command);
  std::string reply = device.TakeOutput();
  if (!reply.empty() && reply.back() == '\r') reply.pop_back();
  return reply;
}

// Has the device answer `command` with the fault's garbling of its own reply.
inline void GarbleReply(sim::Device& device, const std::string& key, const std::string& command,
                        const ReplyFault& fault) {
  device.faults.replacedReplies[key] = fault.garble(ReplyOf(device, command));
}

}  // namespace testing_support
