#pragma once
// One query to the device as a row: the command, the character that ends its reply, how long the
// serial path waits for the reply, how many bytes the parallel path reads. Each row stands beside
// the code that owns the exchange; PortLayer::Query takes it.
#include <cstdint>
#include <string_view>

namespace taskhelm {

struct ExchangeRow {
  std::string_view command = {};  // empty in a row whose command is built at each use (see For)
  char terminator = '\r';
  int32_t timeoutMs = 0;  // serial path
  int32_t lptLength = 0;  // parallel path: room for the reply, not a wait

  // The row for a command built from values: an axis, registers, typed numbers. The command must
  // outlive the query.
  constexpr ExchangeRow For(std::string_view built) const {
    ExchangeRow row = *this;
    row.command = built;
    return row;
  }
};

}  // namespace taskhelm
